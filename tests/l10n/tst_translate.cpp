// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include <QLibraryInfo>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>

#include "catalog/search_and_filter/type_filter_options.h"
#include "l10n/translate.h"
#include "l10n/translate_delegate.h"

using kiosk::Locale;
using kiosk::Translate;

namespace {

// For names known to parse only, as the optional is dereferenced unchecked.
Locale localeOf(const QString &name)
{
    return *Locale::fromString(name);
}

// Makes `language` current on the singleton, through the same loading path the program uses.
void useLanguage(const QString &language)
{
    Translate::instance()->setLanguage(kiosk::lookupTranslate(localeOf(language)));
}

// Calls a text with parameters the way QML does, through the meta-object.
QString invokeText(const QMetaMethod &method, const QStringList &arguments)
{
    QString result;
    Translate *t = Translate::instance();
    // Stays false for a number of arguments that has no case below, so that path ends in the
    // warning too.
    bool ok = false;
    // The argument macros are fixed at compile time, so each number of parameters needs its own
    // case. A text with three parameters would need another one here; until then its result is
    // empty and the callers' checks fail.
    switch (arguments.size()) {
    case 1:
        // A direct connection runs the method before invoke() returns, which is what makes the
        // return value available; a queued call could not deliver one.
        ok = method.invoke(t, Qt::DirectConnection, Q_RETURN_ARG(QString, result), Q_ARG(QString, arguments[0]));
        break;
    case 2:
        ok = method.invoke(t, Qt::DirectConnection, Q_RETURN_ARG(QString, result), Q_ARG(QString, arguments[0]),
                           Q_ARG(QString, arguments[1]));
        break;
    default:
        break;
    }
    // Only a warning, because the QVERIFY macros return without a value and cannot be used in a
    // function that returns a string. The empty result makes the caller's own check fail, and the
    // warning says why.
    if (!ok)
        qWarning() << "could not invoke" << method.methodSignature();
    return result;
}

// A text with parameters among the functions generated from the table.
QMetaMethod textMethod(const char *name)
{
    const QMetaObject &mo = Translate::staticMetaObject;
    for (int i = kiosk::TranslateBindings::staticMetaObject.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.name() == name && m.returnType() == QMetaType::QString)
            return m;
    }
    return {};
}

} // namespace

class TestTranslate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also after a failed one.
    // Several tests begin by expecting English texts and would depend on the order of execution
    // without it.
    void cleanup() { useLanguage(QStringLiteral("en")); }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
    }

    // Every text of the table has its own wording in every language, with the placeholders
    // its parameters fill: each of %1 ... %n once or more, and nothing beyond. A text that
    // drops a parameter in one language is listed here, with the reason.
    void everyTextInEveryLanguage_data() { languages_data(); }
    void everyTextInEveryLanguage()
    {
        QFETCH(QString, language);
        // French says only that the installation failed, not of what.
        const QSet<QPair<QString, QString>> droppedTitle{{"fr", "appInstallationFailed"}};

        const auto texts = kiosk::lookupTranslate(localeOf(language));
        QCOMPARE(texts->localeName(), language);
        const kiosk::TranslateEn english;
        static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
        for (int i = 0; i < kiosk::textCount; ++i) {
            const auto id = kiosk::TextId(i);
            const QString key = QString::fromLatin1(kiosk::textKeys[i]);
            const QString wording = texts->text(id);
            QVERIFY2(!wording.trimmed().isEmpty(), qPrintable(key));

            QSet<int> used;
            for (const QRegularExpressionMatch &match : placeholder.globalMatch(wording))
                used.insert(match.captured(1).toInt());
            QSet<int> expected;
            for (int p = 1; p <= kiosk::textParameterCounts[i]; ++p)
                expected.insert(p);
            if (droppedTitle.contains({language, key}))
                expected.remove(1);
            QVERIFY2(used == expected, qPrintable(key + ": " + wording));
            // English has the same placeholders unless the exception is this language's.
            if (!droppedTitle.contains({language, key})) {
                QSet<int> inEnglish;
                for (const QRegularExpressionMatch &match : placeholder.globalMatch(english.text(id)))
                    inEnglish.insert(match.captured(1).toInt());
                QVERIFY2(used == inEnglish, qPrintable(key));
            }
        }
    }

    // What QML reaches agrees with the table: each text without parameters is a property of
    // the singleton that reads the current language's wording, each text with parameters a
    // function taking that many, and there is nothing else.
    void qmlSeesEveryText_data() { languages_data(); }
    void qmlSeesEveryText()
    {
        QFETCH(QString, language);
        useLanguage(language);
        Translate *t = Translate::instance();
        QCOMPARE(t->localeName(), language);
        const QMetaObject &mo = Translate::staticMetaObject;
        for (int i = 0; i < kiosk::textCount; ++i) {
            const char *key = kiosk::textKeys[i];
            const QString wording = t->current().text(kiosk::TextId(i));
            const int parameters = kiosk::textParameterCounts[i];
            if (parameters == 0) {
                const int index = mo.indexOfProperty(key);
                QVERIFY2(index >= 0, key);
                QVERIFY2(mo.property(index).hasNotifySignal(), key);
                QCOMPARE(mo.property(index).notifySignal().name(), QByteArray("languageChanged"));
                QCOMPARE(mo.property(index).read(t).toString(), wording);
            } else {
                const QMetaMethod method = textMethod(key);
                QVERIFY2(method.isValid(), key);
                QCOMPARE(method.parameterCount(), parameters);
            }
        }

        // Each text without parameters is a property (above), so equal counts leave no other.
        int properties = 0;
        for (int i = kiosk::TranslateBindings::staticMetaObject.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty p = mo.property(i);
            if (p.metaType() == QMetaType::fromType<QString>() && qstrcmp(p.name(), "localeName") != 0)
                ++properties;
        }
        QCOMPARE(properties, int(std::count(std::begin(kiosk::textParameterCounts),
                                             std::end(kiosk::textParameterCounts), 0)));
    }

    // A text with parameters, called the way QML calls it: each argument shows up once,
    // isolated, and no placeholder is left behind.
    void parameterTextsFillEveryArgument_data() { languages_data(); }
    void parameterTextsFillEveryArgument()
    {
        QFETCH(QString, language);
        useLanguage(language);
        for (int i = 0; i < kiosk::textCount; ++i) {
            if (kiosk::textParameterCounts[i] == 0)
                continue;
            const QMetaMethod m = textMethod(kiosk::textKeys[i]);
            if (m.parameterType(0) != QMetaType::QString)
                continue; // numbers: see exactTexts
            QStringList arguments;
            for (int a = 0; a < m.parameterCount(); ++a)
                arguments << QStringLiteral("\u27e8arg%1\u27e9").arg(a + 1);
            const QString value = invokeText(m, arguments);
            QVERIFY2(!value.contains(QRegularExpression(QStringLiteral("%\\d"))), m.name().constData());
            const bool dropsTitle = language == QLatin1String("fr") && m.name() == "appInstallationFailed";
            for (const QString &argument : std::as_const(arguments)) {
                if (!dropsTitle)
                    QVERIFY2(value.contains(argument), qPrintable(m.name() + ": " + value));
            }
        }
    }

    // The texts whose exact form is easy to lose: leading and trailing blanks, a parameter
    // that one language ignores, the same wording in two languages, and arguments that look
    // like placeholders themselves.
    void exactTexts_data()
    {
        QTest::addColumn<QString>("language");
        // A byte array, because property() and the search through the meta-object both take the
        // key as a plain C string.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");

        const QString tryLater = QStringLiteral(
            ". Bitte versuchen Sie es zu einem späteren Zeipunkt oder kontaktieren Sie ihren Administrator");
        QTest::newRow("de uninstall failed with error starts with a blank")
            << "de" << QByteArray("appUninstallationFailedWithError") << QStringList{"Firefox", "disk full"}
            << QString(" Deinstallation von Firefox fehlgeschlagen: disk full" + tryLater);
        QTest::newRow("de install failed with error puts the title first")
            << "de" << QByteArray("appInstallationFailedWithError") << QStringList{"Firefox", "E42"}
            << QString("Firefox Installation ist fehlgeschlagen mit folgendem Fehler: E42" + tryLater);
        QTest::newRow("fr install failed ignores the title")
            << "fr" << QByteArray("appInstallationFailed") << QStringList{"Firefox"}
            << "L'installation a échoué. Veuillez réessayer ou contacter votre administrateur";
        QTest::newRow("fr uninstall failed keeps the title")
            << "fr" << QByteArray("appUninstallationFailed") << QStringList{"Firefox"}
            << "La déinstallation de Firefox a échoué. Veuillez réessayer ou contacter votre administrateur";
        QTest::newRow("fr update scheduled puts the title inside")
            << "fr" << QByteArray("appUpdateInstallationSuccessful") << QStringList{"Firefox"}
            << "La mise à jour de Firefox a été programmée";
        QTest::newRow("en installed") << "en" << QByteArray("appInstallationSuccessful") << QStringList{"Firefox"}
                                      << "Firefox successfully installed";
        // Guards against filling in parameters one after the other. With the title inserted first,
        // a second pass for the error would also replace the %2 inside "Save 50%2 now" and give
        // "Save 50%1 now". Both arguments have to go in as they are.
        QTest::newRow("en argument with a placeholder is not expanded again")
            << "en" << QByteArray("appInstallationFailedWithError") << QStringList{"Save 50%2 now", "%1"}
            << "Installation of Save 50%2 now failed: %1. Please try again later or contact your Administrator";
        QTest::newRow("en uninstall question") << "en" << QByteArray("uninstallDialogContent") << QStringList{"Zoom"}
                                               << "Are you sure you want to uninstall Zoom?";
        // The list holds one element, so this row takes the method path; a list without elements
        // would look for a property instead.
        QTest::newRow("de version label keeps its trailing blank")
            << "de" << QByteArray("informationAppVersion") << QStringList{""} << "App Version: ";
        QTest::newRow("fr build number") << "fr" << QByteArray("informationBuildNumber") << QStringList{"1234"}
                                         << "Révision: 1234";
        QTest::newRow("de link failure") << "de" << QByteArray("couldNotLaunchUrl") << QStringList{"tel:123"}
                                         << "Konnte nicht gestartet werden tel:123";
        // No arguments marks a fixed text, which is read as a property.
        QTest::newRow("fr items label") << "fr" << QByteArray("itemsLabel") << QStringList{} << "Éléments :";
        QTest::newRow("de same wording as en") << "de" << QByteArray("typeUpdates") << QStringList{} << "Updates";
        QTest::newRow("de sharp s") << "de" << QByteArray("closeButton") << QStringList{} << "Schließen";
        QTest::newRow("fr apostrophe") << "fr" << QByteArray("goToAppStore") << QStringList{}
                                       << "Voir sur l'App Store";
        QTest::newRow("en long notice") << "en" << QByteArray("vppLicenceNotice") << QStringList{}
                                        << "You will not be able to download any books or apps requiring a licence "
                                           "until your registration is complete.";
    }
    void exactTexts()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, key);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        useLanguage(language);
        // The argument list alone decides how the text is reached. For a key that does not exist,
        // property() gives an invalid variant, hence an empty string, and the comparison fails.
        if (arguments.isEmpty()) {
            QCOMPARE(Translate::instance()->property(key.constData()).toString(), expected);
        } else {
            const QMetaMethod method = textMethod(key.constData());
            QVERIFY(method.isValid());
            QCOMPARE(invokeText(method, arguments), expected);
        }
    }

    void languageChangedOnlyOnSwitch()
    {
        Translate *t = Translate::instance();
        // Counts from here on, with English already current, so the switches below give exactly
        // one signal each.
        QSignalSpy spy(t, &Translate::languageChanged);
        QCOMPARE(t->installButton(), QStringLiteral("Install"));

        useLanguage(QStringLiteral("de"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(t->localeName(), QStringLiteral("de"));
        QCOMPARE(t->installButton(), QStringLiteral("Installieren"));

        // Loading the same language again makes a new object but changes no text.
        useLanguage(QStringLiteral("de"));
        // The signal depends on whether the language differs, not on whether the object does;
        // otherwise each reload would make all QML bindings run again for nothing.
        QCOMPARE(spy.count(), 1);

        // Unlike useLanguage(), this takes the system's locale and resolves it first: fr_CA
        // becomes fr, which is then loaded.
        t->applyPreferredLocale(localeOf(QStringLiteral("fr_CA")));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(t->resolvedLocale().toString(), QStringLiteral("fr"));
        QCOMPARE(t->installButton(), QStringLiteral("Installer"));

        // Without a preferred locale the fallback is English. That is a change from French, hence
        // the third signal.
        t->applyPreferredLocale(std::nullopt);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(t->localeName(), QStringLiteral("en"));
    }

    // Qt's own texts (standard buttons) switch with ours when Qt's catalogues are installed.
    void toolkitTextsFollowLanguage()
    {
        const QString qtCatalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qt_de.qm";
        if (!QFile::exists(qtCatalogue))
            QSKIP("Qt's own catalogues are not installed");
        // The starting point: English is the source text, so this shows that no other translation
        // is active before the switch.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        useLanguage(QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        useLanguage(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // The type drop-down asks for its labels each time, so one adapter serves every language.
    void filterLabelsFollowLanguage()
    {
        const kiosk::TranslateFilterLabels labels(*Translate::instance());
        QCOMPARE(kiosk::getTypeFilterOption(kiosk::FilesetType::book, labels).label, QStringLiteral("Books"));
        useLanguage(QStringLiteral("de"));
        QCOMPARE(kiosk::getTypeFilterOption(kiosk::FilesetType::book, labels).label, QStringLiteral("Bücher"));
        useLanguage(QStringLiteral("fr"));
        QCOMPARE(kiosk::getTypeFilterOption(kiosk::FilesetType::all, labels).label, QStringLiteral("Tous les types"));
    }

    // What screens rely on: a binding to a fixed text and one to a text with parameters
    // (reached through `texts`) both follow a change of language.
    void qmlBindingsRetranslate()
    {
        qmlRegisterSingletonType<Translate>("KioskL10nTest", 1, 0, "Translate",
                                            [](QQmlEngine *q, QJSEngine *j) { return Translate::create(q, j); });
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport KioskL10nTest\nQtObject {\n"
                          "  property string title: \"Zoom\"\n"
                          "  property string button: Translate.cancelButton\n"
                          "  property string dialog: Translate.texts.uninstallDialogTitle(title)\n"
                          "  property int count: 10000\n"
                          "  property string all: Translate.texts.installAllButton(count)\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("button").toString(), QStringLiteral("Cancel"));
        QCOMPARE(object->property("dialog").toString(), QStringLiteral("Uninstall Zoom"));
        QCOMPARE(object->property("all").toString(), QStringLiteral("Install All (10,000)"));

        useLanguage(QStringLiteral("de"));
        QCOMPARE(object->property("all").toString(), QStringLiteral("Alle installieren (10.000)"));
        useLanguage(QStringLiteral("fr"));
        QCOMPARE(object->property("button").toString(), QStringLiteral("Annuler"));
        QCOMPARE(object->property("dialog").toString(), QStringLiteral("Désinstaller Zoom"));
        object->setProperty("count", 3);
        QCOMPARE(object->property("all").toString(), QStringLiteral("Tout installer (3)"));

        object->setProperty("title", QStringLiteral("Teams"));
        QCOMPARE(object->property("dialog").toString(), QStringLiteral("Désinstaller Teams"));
        // The engine must not take the singleton with it.
        object.reset();
    }

    // A text a controller hands out, shown by a QML binding: each form in the language shown,
    // and again after a change of language with nothing but Translate notifying.
    void wordingsFollowTheLanguage_data()
    {
        QTest::addColumn<kiosk::Wording>("wording");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("key") << kiosk::Wording(kiosk::TextId::cancelButton) << "Cancel" << "Abbrechen";
        QTest::newRow("as it is") << kiosk::Wording::verbatim(QStringLiteral("Read more")) << "Read more" << "Read more";
        QTest::newRow("composed") << kiosk::Wording::composed([](const kiosk::TranslateTexts &texts) -> QString {
            return texts.resultsInCategory(QStringLiteral("Work")) + u' ' + texts.formatCount(10000);
        }) << "Results in Work 10,000" << "Ergebnisse in Work 10.000";
        QTest::newRow("none") << kiosk::Wording() << "" << "";
    }
    void wordingsFollowTheLanguage()
    {
        QFETCH(kiosk::Wording, wording);
        QFETCH(QString, english);
        QFETCH(QString, german);
        qmlRegisterSingletonType<Translate>("KioskWordingTest", 1, 0, "Translate",
                                            [](QQmlEngine *q, QJSEngine *j) { return Translate::create(q, j); });
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport KioskWordingTest\nQtObject {\n"
                          "  property var chosen\n"
                          "  property string shown: Translate.texts.wording(chosen)\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.createWithInitialProperties({{"chosen", QVariant::fromValue(wording)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("shown").toString(), english);
        QCOMPARE(wording.toString(), english);
        useLanguage(QStringLiteral("de"));
        QCOMPARE(object->property("shown").toString(), german);
        QCOMPARE(wording.in(kiosk::TranslateEn()), english);
        object.reset();
    }

    // Whether a controller notifies: composed wordings are the same when they read the same now.
    void wordingEquality()
    {
        using kiosk::Wording;
        const auto count = [](qint64 n) {
            return Wording::composed([n](const kiosk::TranslateTexts &texts) { return texts.formatCount(n); });
        };
        QVERIFY(count(3) == count(3));
        QVERIFY(!(count(3) == count(4)));
        QVERIFY(Wording(kiosk::TextId::cancelButton) == Wording(kiosk::TextId::cancelButton));
        QVERIFY(!(Wording(kiosk::TextId::cancelButton) == Wording::verbatim(QStringLiteral("Cancel"))));
        QVERIFY(!(Wording() == Wording::verbatim(QString())));
    }
};

// Creates the application object before the first slot runs; the QML engine needs one.
QTEST_MAIN(TestTranslate)
#include "tst_translate.moc"
