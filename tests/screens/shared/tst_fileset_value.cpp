#include "screens/shared/fileset_value.h"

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
};

QTEST_GUILESS_MAIN(TestFilesetValue)
#include "tst_fileset_value.moc"
