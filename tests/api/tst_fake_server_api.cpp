// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The screens' tests lean on the fake daemon API answering a reload as it answered the first
// fetch; a fake that gives its data away once would make every reload test lie.

#include <QtTest>

#include "support/fake_server_api.h"
#include "support/task_observer.h"

using namespace kiosk;
using namespace kiosk::test;

class TestFakeServerApi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyReadAnswersAlike()
    {
        FakeServerApi api;
        FilesetModel editor;
        editor.filesetRevisionId = 7;
        editor.title = QStringLiteral("Editor");
        api.setFilesets({editor});
        UiSettingsModel settings = defaultUiSettings();
        settings.kioskAppName = QStringLiteral("Campus Apps");
        api.setUiSettings(settings);

        for (int read = 1; read <= 2; ++read) {
            const auto list = observe(api.getFilesetsList({}));
            const auto ui = observe(api.getUiSettings());
            QTRY_VERIFY(list->finished && ui->finished);
            QVERIFY2(list->value && list->value->size() == 1, qPrintable(QString::number(read)));
            QCOMPARE(list->value->first().title, QStringLiteral("Editor"));
            QCOMPARE(ui->value->kioskAppName, QStringLiteral("Campus Apps"));
        }
    }
};

QTEST_GUILESS_MAIN(TestFakeServerApi)
#include "tst_fake_server_api.moc"
