#include <QtTest>
class TestWithdraw : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestWithdraw)
#include "tst_Withdraw.moc"
