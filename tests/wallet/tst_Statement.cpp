#include <QtTest>
class TestStatement : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestStatement)
#include "tst_Statement.moc"
