// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// render-components OUTDIR [--primary #RRGGBB] [--only SCENE[,SCENE...]]
//
// Draws each shared component and the report dialogs to OUTDIR/<language>/<scene>.png in
// English, German and French, offscreen, so they can be looked at against their sizes and
// colours; --only draws just the scenes named. Run it with QT_QPA_PLATFORM=offscreen where
// there is no display.

#include "app/app_fonts.h"
#include "app/qml_module_import.h"
#include "app/qml_setup.h"
#include "l10n/translate.h"
#include "models/fileset_enums.h"
#include "scenes.h"
#include "themes/theme.h"
#include "ui/images/icon_image_store.h"
#include "ui/navigation/navigator.h"
#include "fileset_requests/reporting/report_fileset_status.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <optional>

using namespace kiosk;

namespace {

// Waits by running an event loop, so loading, animations and drawing go on meanwhile; a plain
// sleep would hold them up.
void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A sample fileset icon: a rounded square in the brand blue with a white bar.
QByteArray sampleIconBytes()
{
    QImage image(128, 128, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Filling it first keeps the area outside the rounded
    // corners transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromRgba(0xFFF06292));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(8, 8, 112, 112), 24, 24);
    painter.setBrush(Qt::white);
    // The bar is centred in the 128 pixels: 32 + 64 + 32 across and 56 + 16 + 56 down.
    painter.drawRoundedRect(QRectF(32, 56, 64, 16), 8, 8);
    // The painter has to let go of the image before it is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Tries each value from 0 up to the last one and compares its name exactly. This needs the values
// to be contiguous and the enumerator in the loop condition to stay the last; one added after it
// would not be found. An unknown name gives nullopt.
std::optional<FilesetStatus> statusNamed(const QString &name)
{
    for (int i = 0; i <= int(FilesetStatus::appStoreAssetNotDeviceAssignable); ++i) {
        if (filesetStatusName(FilesetStatus(i)) == name)
            return FilesetStatus(i);
    }
    return std::nullopt;
}

FilesetModel failedFileset(FilesetStatus outcome, int index)
{
    static const QStringList titles{QStringLiteral("Sketchnote Pro"), QStringLiteral("Lumen Reader")};
    FilesetModel fileset;
    fileset.filesetRevisionId = 1402 + index;
    fileset.title = titles.value(index % titles.size());
    fileset.icon = SharedBytes(sampleIconBytes().toBase64());
    fileset.statusModel = std::make_shared<FilesetRequest>();
    fileset.statusModel->updateStatus(FilesetStatus::notInstalled, std::nullopt);
    fileset.statusModel->requestInstallation();
    fileset.statusModel->updateStatus(outcome, std::nullopt);
    return fileset;
}

// Grabs the current picture of the view and writes it. Written paths go to standard output and
// failures to standard error, so the output can serve as a list of the files made.
bool save(QQuickView &view, const QString &path)
{
    const QImage image = view.grabWindow();
    if (image.isNull() || !image.save(path)) {
        QTextStream(stderr) << "could not write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << "\n";
    return true;
}

bool renderComponent(const render::Scene &scene, const QString &path, const QString &sampleIcon,
                     const QColor &brandColor)
{
    QQuickView view;
    prepareQmlEngine(*view.engine());
    view.engine()->rootContext()->setContextProperty(QStringLiteral("sampleIcon"), sampleIcon);
    view.setColor(QColor::fromRgba(0xFFFAFAFA));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(scene.size);
    const QString text = QStringLiteral("import Tessaro.Kiosk\nimport QtQuick\nimport QtQuick.Controls\n"
                                        "import QtQuick.Layouts\nItem {\n")
        + scene.qml + QStringLiteral("\n}\n");
    // The view keeps the component and the object and deletes them when it goes.
    auto *component = new QQmlComponent(view.engine(), &view);
    component->setData(text.toUtf8(), QUrl(QStringLiteral("qrc:/render/") + scene.name + u".qml"));
    QObject *object = component->create();
    if (!object) {
        QTextStream(stderr) << scene.name << ": " << component->errorString() << "\n";
        return false;
    }
    view.setContent(component->url(), component, object);
    view.show();
    settle(700);
    const bool saved = save(view, path);
    // A scene that changed the brand colour gives back the one chosen for the run, not the
    // default: every later scene is drawn in it too.
    Theme::instance()->setPrimaryColor(brandColor);
    settle(300);
    return saved;
}

// Draws report dialogs above a simple home page: the page goes to the navigator, the frame is
// loaded and shown, and then one failed fileset is reported for each status the scene names.
bool renderDialog(const render::Scene &scene, const QString &path)
{
    QQuickView view;
    prepareQmlEngine(*view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(scene.size);
    auto *home = new QQmlComponent(view.engine(), &view);
    home->setData("import QtQuick\nimport QtQuick.Controls\nRectangle { color: \"#FAFAFA\"; property var route;"
                 " Label { x: 24; y: 24; text: \"Tessaro Kiosk\"; font.pixelSize: 24 } }",
                 QUrl(QStringLiteral("qrc:/render/Home.qml")));
    // The navigator is shared by the whole program, while the home component is a child of this
    // view.
    Navigator::instance()->setHome(QVariant::fromValue(home));
    auto *frame = new QQmlComponent(view.engine(), &view);
    frame->setData("import Tessaro.Kiosk\nAppFrame {}", QUrl(QStringLiteral("qrc:/render/Frame.qml")));
    QObject *object = frame->create();
    if (!object) {
        QTextStream(stderr) << scene.name << ": " << frame->errorString() << "\n";
        return false;
    }
    view.setContent(frame->url(), frame, object);
    view.show();
    settle(200);
    int index = 0;
    // The names are separated by commas and are not trimmed, so a space after a comma would make
    // the next status unknown.
    for (const QString &name : scene.reportStatus.split(u',')) {
        const std::optional<FilesetStatus> status = statusNamed(name);
        if (!status) {
            QTextStream(stderr) << "unknown status " << name << "\n";
            return false;
        }
        ResultReporter::instance().reportFilesetStatus(failedFileset(*status, index++));
    }
    settle(800);
    const bool saved = save(view, path);
    // The home component dies with the view on return, so the navigator has to drop it before
    // that. The short wait lets remaining work run while the view still exists.
    Navigator::instance()->clear();
    settle(100);
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const auto usage = [] {
        QTextStream(stderr) << "usage: render-components OUTDIR [--primary #RRGGBB] [--only SCENE[,SCENE...]]\n";
        return 2;
    };
    if (arguments.size() < 2 || arguments.at(1).startsWith(u'-'))
        return usage();
    const QDir out(arguments.at(1));
    QColor brandColor = Theme::defaultPrimaryColor();
    QStringList only;
    for (qsizetype i = 2; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size())
            return usage();
        if (arguments.at(i) == u"--primary") {
            brandColor = QColor(arguments.at(i + 1));
            if (!brandColor.isValid()) {
                QTextStream(stderr) << "not a colour: " << arguments.at(i + 1) << "\n";
                return 2;
            }
        } else if (arguments.at(i) == u"--only") {
            only = arguments.at(i + 1).split(u',', Qt::SkipEmptyParts);
        } else {
            return usage();
        }
    }
    QStringList known;
    for (const render::Scene &scene : render::componentScenes() + render::dialogScenes())
        known << scene.name;
    for (const QString &name : only) {
        if (!known.contains(name)) {
            QTextStream(stderr) << "no scene named " << name << "; the scenes: " << known.join(u", ") << "\n";
            return 2;
        }
    }
    const auto wanted = [&only](const render::Scene &scene) { return only.isEmpty() || only.contains(scene.name); };
    Theme::instance()->setPrimaryColor(brandColor);

    setUpQuickControlsStyle();
    loadAppFonts();
    const QString sampleIcon = IconImageStore::shared().sourceFor(sampleIconBytes());

    bool ok = true;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}) {
        if (language == u"de")
            Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        else if (language == u"fr")
            Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        else
            Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        if (!out.mkpath(language)) {
            QTextStream(stderr) << "cannot make " << out.filePath(language) << "\n";
            return 1;
        }
        for (const render::Scene &scene : render::componentScenes()) {
            if (wanted(scene))
                ok = renderComponent(scene, out.filePath(language + u'/' + scene.name + u".png"), sampleIcon, brandColor)
                    && ok;
        }
        for (const render::Scene &scene : render::dialogScenes()) {
            if (wanted(scene))
                ok = renderDialog(scene, out.filePath(language + u'/' + scene.name + u".png")) && ok;
        }
    }
    return ok ? 0 : 1;
}
