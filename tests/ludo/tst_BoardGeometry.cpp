#include "ludo/LudoBoard.h"
#include "ludo/screen/BoardGeometry.h"
#include "ludo/screen/CellLayout.h"

#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace ludo;

namespace {

// Side by side, or corner to corner where the track turns round the centre.
bool neighbours(const QPointF& a, const QPointF& b) {
    return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())) == 1.0;
}

QString key(const QPointF& point) {
    return QString("%1,%2").arg(point.x()).arg(point.y());
}

} // namespace

// Where the board's cells are drawn, and how the tokens on one cell share it.
class TestBoardGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every path is a walk of neighbouring squares from its start cell through its home column to its own
    // home, and no two cells of the board share a square.
    void everyPathWalksNeighbouringSquares() {
        for (int corner = 0; corner < LudoBoard::maxSeats; ++corner) {
            for (int step = 1; step < LudoBoard::home; ++step) {
                const QPointF from = BoardGeometry::cellCentre(LudoBoard::cellOf(corner, step - 1));
                const QPointF to = BoardGeometry::cellCentre(LudoBoard::cellOf(corner, step));
                QVERIFY2(neighbours(from, to),
                         qPrintable(QString("corner %1 step %2").arg(corner).arg(step)));
            }
        }
        QSet<QString> squares;
        for (int cell = 0; cell < LudoBoard::trackLength + 4 * 5 + 4; ++cell)
            squares.insert(key(BoardGeometry::cellCentre(cell)));
        QCOMPARE(squares.size(), LudoBoard::trackLength + 4 * 5 + 4);
    }

    // The user's start cell is beside the bottom-left yard, the next corner's beside the top-left one.
    void cornersRunClockwiseFromTheUser() {
        QCOMPARE(BoardGeometry::cellCentre(LudoBoard::cellOf(0, 0)), QPointF(6.5, 13.5));
        QCOMPARE(BoardGeometry::cellCentre(LudoBoard::cellOf(1, 0)), QPointF(1.5, 6.5));
        QCOMPARE(BoardGeometry::yardCentre(0), QPointF(3, 12));
        QCOMPARE(BoardGeometry::yardCentre(1), QPointF(3, 3));
        QCOMPARE(BoardGeometry::yardCentre(2), QPointF(12, 3));
        QCOMPARE(BoardGeometry::turned(QPointF(6.5, 13.5), 4), QPointF(6.5, 13.5));
        for (int token = 0; token < LudoBoard::tokensPerSeat; ++token) {
            const QPointF spot = BoardGeometry::baseSpot(3, token);
            QVERIFY(spot.x() > 9 && spot.y() > 9);
        }
    }

    void tokensShareACell_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QPointF>>("offsets");
        QTest::addColumn<QList<int>>("orders");
        QTest::addColumn<float>("scale");
        QTest::newRow("one") << 1 << QList<QPointF>{{0, 0}} << QList<int>{301} << 1.0f;
        QTest::newRow("two") << 2 << QList<QPointF>{{-10, 0}, {10, 0}} << QList<int>{301, 302} << 0.8f;
        // The middle one above the right one and below the left one.
        QTest::newRow("three") << 3 << QList<QPointF>{{0, 0}, {-20, 0}, {20, 0}} << QList<int>{302, 303, 301}
                               << 0.7f;
        QTest::newRow("four") << 4 << QList<QPointF>{{-20, 0}, {-7, 0}, {7, 0}, {20, 0}}
                              << QList<int>{301, 302, 303, 304} << 0.6f;
        QTest::newRow("six") << 6 << QList<QPointF>{{-20, 0}, {-7, 0}, {7, 0}, {20, 0}, {-10, -5}, {10, -5}}
                             << QList<int>{301, 302, 303, 304, 305, 306} << 0.5f;
        QTest::newRow("seven") << 7 << QList<QPointF>{{-20, 0},  {-7, 0}, {7, 0},  {20, 0},
                                                      {-15, -5}, {0, -5}, {15, -5}}
                               << QList<int>{301, 302, 303, 304, 305, 306, 307} << 0.5f;
        QTest::newRow("eight stay as they stand") << 8 << QList<QPointF>{} << QList<int>{} << 0.0f;
    }

    void tokensShareACell() {
        QFETCH(int, count);
        QFETCH(QList<QPointF>, offsets);
        QFETCH(QList<int>, orders);
        QFETCH(float, scale);
        const std::vector<CellSlot> slots = cellLayout(count);
        QCOMPARE(int(slots.size()), int(offsets.size()));
        for (int i = 0; i < offsets.size(); ++i) {
            QCOMPARE(slots[i].offset, offsets[i]);
            QCOMPARE(slots[i].order, orders[i]);
            QCOMPARE(slots[i].scale, scale);
        }
    }
};

QTEST_APPLESS_MAIN(TestBoardGeometry)
#include "tst_BoardGeometry.moc"
