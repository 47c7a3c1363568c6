/*
 * Checks a seeded generator against fixed numbers and bounds. Each test builds its own generator
 * from a fixed seed, so repeated runs draw the same values and the statistical checks give the
 * same answer each time. Data rows supply the limits for the range test.
 */
#include "slotkit/RandomMT.h"

#include <QtTest>

// The kit's Mersenne Twister: its sequence from the default seed, reseeding, and the ranges and dice drawn
// from it.
class TestRandomMT : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDefaultSeedGivesTheKnownSequence() {
        slotkit::RandomMT random;
        const QList<quint32> expected{3510405877u, 4290933890u, 2191955339u, 564929546u, 152112058u};
        QList<quint32> drawn;
        for (int i = 0; i < 5; ++i)
            drawn << random.RandomInt();
        QCOMPARE(drawn, expected);
    }

    void reseedingRepeatsAndAnEvenSeedActsAsOdd() {
        // 1234 and 1235 differ only in the lowest bit, so the two generators must agree draw for
        // draw.
        slotkit::RandomMT a(1234);
        slotkit::RandomMT b(1235);
        QList<quint32> first;
        // Past the first reload of the state.
        for (int i = 0; i < 700; ++i) {
            first << a.RandomInt();
            QCOMPARE(b.RandomInt(), first.back());
        }
        a.SeedMT(1234);
        for (int i = 0; i < 700; ++i)
            QCOMPARE(a.RandomInt(), first[i]);
    }

    void rangesStayInside_data() {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::newRow("dice") << 1 << 6;
        QTest::newRow("one value") << 7 << 7;
        QTest::newRow("negative") << -5 << 5;
        QTest::newRow("the whole 32-bit range")
            << std::numeric_limits<int>::min() << std::numeric_limits<int>::max();
        QTest::newRow("reversed: the low end") << 9 << 8;
    }
    void rangesStayInside() {
        QFETCH(int, lo);
        QFETCH(int, hi);
        slotkit::RandomMT random(99);
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.RandomRange(lo, hi);
            // For the reversed row max(9, 8) is 9, so the value must be exactly lo.
            QVERIFY(value >= lo && value <= std::max(lo, hi));
            seen << value;
        }
        // Widened to 64 bits because the full-range row would overflow int. Only the row from -5
        // to 5 spans 10, and its 2000 draws must hit all 11 values.
        if (qint64(hi) - lo == 10)
            QCOMPARE(seen.size(), 11);
    }

    void diceSumTheirRolls() {
        slotkit::RandomMT random(5);
        for (int i = 0; i < 500; ++i) {
            const int three = random.D6(3);
            QVERIFY(three >= 3 && three <= 18);
            const int one = random.D20();
            QVERIFY(one >= 1 && one <= 20);
        }
        QCOMPARE(random.RollDice(6, 0), 0);
        int heads = 0;
        for (int i = 0; i < 1000; ++i)
            heads += random.HeadsOrTails() ? 1 : 0;
        // A fair coin gives about 500 heads with a deviation near 16, so the limits lie about six
        // deviations away.
        QVERIFY(heads > 400 && heads < 600);
    }
};

QTEST_GUILESS_MAIN(TestRandomMT)
#include "tst_RandomMT.moc"
