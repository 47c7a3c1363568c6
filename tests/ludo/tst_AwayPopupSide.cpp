#include "ludo/screen/CoockieMovementOffline.h"

#include <QtTest>

// Which side of a token its score view pops up on, by the seat's home and the score, at the edges of each
// home's right-hand stretch.
class TestAwayPopupSide : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void side_data() {
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("right");
        const struct {
            int home;
            int score;
            bool right;
        } cases[] = {
            {1, 8, false},  {1, 9, true},   {1, 13, true},  {1, 14, false}, {2, 0, true},
            {2, 1, false},  {2, 47, false}, {2, 48, true},  {2, 51, true},  {2, 52, false},
            {3, 34, false}, {3, 35, true},  {3, 39, true},  {3, 40, false}, {4, 21, false},
            {4, 22, true},  {4, 26, true},  {4, 27, false}, {0, 10, false}, {5, 0, false},
        };
        for (const auto& c : cases)
            QTest::addRow("home %d score %d", c.home, c.score) << c.home << c.score << c.right;
    }

    void side() {
        QFETCH(int, home);
        QFETCH(int, score);
        QFETCH(bool, right);
        QCOMPARE(ludo::CoockieMovementOffline::isRightSide(home, score), right);
    }
};

QTEST_GUILESS_MAIN(TestAwayPopupSide)
#include "tst_AwayPopupSide.moc"
