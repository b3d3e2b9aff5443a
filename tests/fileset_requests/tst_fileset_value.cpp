// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/fileset_list_model.h"
#include "fileset_requests/fileset_value.h"

#include <QtTest>

#include <memory>

using namespace kiosk;

// The value a card keeps must not pin the parsed state its icon text came from: cards
// outlive many states, and each state is tens of megabytes.
class TestFilesetValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptValueDoesNotPinTheState_data()
    {
        QTest::addColumn<bool>("throughVariant");
        QTest::newRow("from the model") << false;
        QTest::newRow("from the list's variant") << true;
    }

    void keptValueDoesNotPinTheState()
    {
        QFETCH(bool, throughVariant);
        auto state = std::make_shared<QByteArray>(QByteArrayLiteral("{\"icon\":\"iVBORw0KGgo=\"}"));
        const std::weak_ptr<QByteArray> watch = state;

        FilesetModel model;
        model.filesetRevisionId = 12;
        model.title = QStringLiteral("Editor");
        model.icon = SharedBytes::slice(state, QByteArrayView(*state).sliced(9, 12));
        QVERIFY(model.icon->isSlice());

        const FilesetValue value = throughVariant ? FilesetValue::fromVariant(QVariant::fromValue(model))
                                                  : FilesetValue(model);
        model = FilesetModel();
        state.reset();

        QVERIFY(watch.expired());
        QVERIFY(value.isValid());
        QCOMPARE(value.model().icon->view(), QByteArrayView("iVBORw0KGgo="));
        QCOMPARE(value.title(), QStringLiteral("Editor"));
    }

    // A delegate keeps the list's "fileset" value while its row is unchanged, so that value
    // must not pin the state either once the list has moved on.
    void listValueDoesNotPinTheState()
    {
        auto state = std::make_shared<QByteArray>(QByteArrayLiteral("{\"icon\":\"iVBORw0KGgo=\"}"));
        const std::weak_ptr<QByteArray> watch = state;
        FilesetModel row;
        row.filesetRevisionId = 3;
        row.icon = SharedBytes::slice(state, QByteArrayView(*state).sliced(9, 12));

        FilesetListModel list;
        list.setFilesets({row});
        row = FilesetModel();
        state.reset();
        QVERIFY(!watch.expired()); // the list itself shares the current state
        const QVariant held = list.data(list.index(0), FilesetListModel::FilesetRole);
        const QVariant page = list.filesetAt(0);
        list.setFilesets({});

        QVERIFY(watch.expired());
        QCOMPARE(held.value<FilesetModel>().icon->view(), QByteArrayView("iVBORw0KGgo="));
        QCOMPARE(page.value<FilesetModel>().filesetRevisionId, 3);
    }
};

QTEST_GUILESS_MAIN(TestFilesetValue)
#include "tst_fileset_value.moc"
