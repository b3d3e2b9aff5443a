// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "l10n/language_codes.h"
#include "l10n/translate.h"
#include "l10n/translate_delegate.h"

using kiosk::Locale;

class TestLocaleResolution : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The system's preferred locale (empty: none) -> the resolved locale -> the language of
    // the texts loaded for it.
    void resolve_data()
    {
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QString>("installButton");

        QTest::newRow("Austrian German drops the country") << "de_AT" << "de" << "Installieren";
        QTest::newRow("Canadian French") << "fr_CA" << "fr" << "Installer";
        QTest::newRow("Italian falls back to English") << "it_IT" << "en" << "Install";
        QTest::newRow("US English") << "en_US" << "en" << "Install";
        // The script survives because it is part of the result, while the region is not:
        // de_Latn_DE loses DE and becomes de_Latn, which still loads the German texts.
        QTest::newRow("script kept, country dropped") << "de_Latn_DE" << "de_Latn" << "Installieren";
        QTest::newRow("language tag with script") << "de-Latn-DE" << "de_Latn" << "Installieren";
        QTest::newRow("script without country") << "fr-Latn" << "fr_Latn" << "Installer";
        QTest::newRow("unsupported language with script") << "sr_Cyrl_RS" << "en" << "Install";
        QTest::newRow("no preferred locale") << "" << "en" << "Install";
        QTest::newRow("C locale names no language") << "C" << "en" << "Install";
        QTest::newRow("POSIX locale") << "POSIX" << "en" << "Install";
        QTest::newRow("POSIX name with codeset") << "de_DE.UTF-8" << "de" << "Installieren";
        QTest::newRow("POSIX name with modifier") << "fr_FR@euro" << "fr" << "Installer";
        QTest::newRow("upper-case language") << "DE_at" << "de" << "Installieren";
        QTest::newRow("country-like three letters are not a script") << "de_AT_x" << "de" << "Installieren";
        // Here iw is the old code for he (see normalizeLanguageCode_data). Neither is a supported
        // language, so the result is the English fallback.
        QTest::newRow("deprecated code of an unsupported language") << "iw_IL" << "en" << "Install";
        QTest::newRow("numeric region") << "fr_419" << "fr" << "Installer";
    }
    void resolve()
    {
        QFETCH(QString, preferred);
        QFETCH(QString, resolved);
        QFETCH(QString, installButton);

        // The optional is passed on unchecked because the callback accepts a missing locale too
        // and still has to return one that can be loaded.
        const std::optional<Locale> locale = Locale::fromString(preferred);
        const Locale result = kiosk::localeResolutionCallback(locale, kiosk::supportedLocales());
        QCOMPARE(result.toString(), resolved);

        const kiosk::TranslateDelegate delegate;
        QVERIFY(delegate.isSupported(result));
        const auto texts = delegate.load(result);
        // Supported languages have two-letter codes, so the first two characters of the resolved
        // name are the language: de_Latn gives de.
        QCOMPARE(texts->localeName(), resolved.left(2));
        QCOMPARE(texts->installButton(), installButton);
    }

    void supportedLocalesInOrder()
    {
        QStringList names;
        for (const Locale &l : kiosk::supportedLocales())
            names << l.toString();
        // Compares the whole list, so adding a language or changing the order fails here until the
        // expected list is changed too.
        QCOMPARE(names, (QStringList{"de", "en", "fr"}));
    }

    void normalizeLanguageCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("Hebrew") << "iw" << "he";
        QTest::newRow("Indonesian") << "in" << "id";
        QTest::newRow("Moldavian") << "mo" << "ro";
        QTest::newRow("Yiddish") << "ji" << "yi";
        QTest::newRow("Javanese") << "jw" << "jv";
        // Replacements are not limited to two-letter codes: three letters may become three others,
        // or two as in the next row.
        QTest::newRow("three-letter merged code") << "drh" << "khk";
        QTest::newRow("three-letter to two-letter") << "adp" << "dz";
        QTest::newRow("current code stays") << "he" << "he";
        QTest::newRow("German stays") << "de" << "de";
        QTest::newRow("unknown stays") << "xx" << "xx";
    }
    void normalizeLanguageCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, normalized);
        QCOMPARE(kiosk::normalizeLanguageCode(code), normalized);
    }

    void isSupported_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("supported");
        QTest::newRow("de") << "de" << true;
        // Only the language decides: the supported list holds plain en, yet en_GB counts as
        // supported.
        QTest::newRow("en_GB") << "en_GB" << true;
        QTest::newRow("fr_Latn_FR") << "fr_Latn_FR" << true;
        QTest::newRow("it") << "it" << false;
        QTest::newRow("he from iw") << "iw" << false;
        QTest::newRow("deu is not a tag for German") << "deu" << false;
    }
    void isSupported()
    {
        QFETCH(QString, locale);
        QFETCH(bool, supported);
        // The optional is dereferenced without a check, so each row needs a name that fromString
        // accepts. Names it rejects belong in malformedNamesGiveNoLocale_data.
        QCOMPARE(kiosk::TranslateDelegate().isSupported(*Locale::fromString(locale)), supported);
    }

    void lookupOfUnsupportedLocaleFails()
    {
        try {
            kiosk::lookupTranslate(*Locale::fromString(QStringLiteral("it_IT")));
            // Reached only when nothing was thrown; without it, a lookup that quietly succeeded
            // would pass the test.
            QFAIL("no error for an unsupported locale");
        } catch (const kiosk::UnsupportedLocaleError &error) {
            const QString text = error.toString();
            QVERIFY2(text.startsWith(
                         QStringLiteral("Translate.delegate failed to load unsupported locale \"it_IT\". ")),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("localization generator")));
            QCOMPARE(QString::fromUtf8(error.what()), text);
        }
    }

    void malformedNamesGiveNoLocale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blank") << "   ";
        // These rows fix the rule that a name has to begin with a language of at least two
        // letters: d is too short, 12 has no letters, and _DE has nothing before the separator.
        QTest::newRow("one letter") << "d";
        QTest::newRow("digits") << "12_DE";
        QTest::newRow("separator first") << "_DE";
    }
    void malformedNamesGiveNoLocale()
    {
        QFETCH(QString, name);
        QVERIFY(!Locale::fromString(name).has_value());
    }
};

// No window or font is needed, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestLocaleResolution)
#include "tst_locale_resolution.moc"
