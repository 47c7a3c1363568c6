/*
 * Checks BetPerLine and Rtp against amounts worked out by hand. A table of bets and multiplier
 * sums feeds one check of the total win, and two plain tests cover the amount listed for a single
 * line and the comparison of ratios. The tests share no state.
 */
#include "MoneyText.h"

#include "slots/BetPerLine.h"
#include "slots/Rtp.h"

#include <QtTest>

using engine::Money;
using slots::BetPerLine;

// The exact line bet: lines win together, rounded once to the cent; and the exact rtp that keys the cache.
class TestBetPerLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesWinTogetherToTheCent_data() {
        QTest::addColumn<BetPerLine>("bet");
        QTest::addColumn<long long>("multiplierSum");
        QTest::addColumn<Money>("win");
        const BetPerLine tenOverNine(Money::fromWhole(10), 9);
        // 45 x 10 / 9 is exactly 50, though one line's bet of 1.111... has no exact decimal form.
        QTest::newRow("45 at 10/9 is 50") << tenOverNine << 45LL << amount("50");
        QTest::newRow("10 at 10/9 is 11.11") << tenOverNine << 10LL << amount("11.11");
        QTest::newRow("15 at 10/9 is 16.67") << tenOverNine << 15LL << amount("16.67");
        // 0.01 over 2 lines is 0.005, exactly half a cent.
        QTest::newRow("a half cent rounds up") << BetPerLine(amount("0.01"), 2) << 1LL << amount("0.01");
        // 0.0049995 would round to 0.005000 first and then to a cent: rounded once it is none.
        QTest::newRow("rounded once") << BetPerLine(amount("0.049995"), 10) << 1LL << Money();
        // Without lines the win is zero and nothing is divided by zero.
        QTest::newRow("no lines") << BetPerLine(Money::fromWhole(10), 0) << 5LL << Money();
        QTest::newRow("no bet") << BetPerLine(Money(), 9) << 5LL << Money();
        // The product of 10^18 is beyond the range of Money, so the win stops at a ceiling instead
        // of wrapping round.
        QTest::newRow("past any amount") << BetPerLine(Money::fromWhole(1000000000000), 1) << 1000000LL
                                         << Money::fromCents(922337203685477);
    }

    void linesWinTogetherToTheCent() {
        QFETCH(BetPerLine, bet);
        QFETCH(long long, multiplierSum);
        QTEST(bet.win(multiplierSum), "win");
    }

    void aLineListsItsOwnWorth() {
        // A single line is kept to six decimals. Nine such lines would add up to 50.000004, while
        // win(45) gives 50, so a total must come from the multiplier sum and not from listed
        // amounts.
        QCOMPARE(BetPerLine(Money::fromWhole(10), 9).lineAmount(5), amount("5.555556"));
        QCOMPARE(BetPerLine(Money::fromWhole(5), 2).lineAmount(5), amount("12.5"));
    }

    void equalRatiosAreOneRtp() {
        // Both are 5.8333..., reached from different bets: as cache keys they have to be one.
        QCOMPARE(slots::Rtp(amount("52.5"), Money::fromWhole(9)),
                 slots::Rtp(amount("105"), Money::fromWhole(18)));
        // One cent of target is enough to make a different key.
        QVERIFY(slots::Rtp(amount("50"), Money::fromWhole(9)) <
                slots::Rtp(amount("50.01"), Money::fromWhole(9)));
        // A zero bet has no ratio and gives the default Rtp, whatever the target.
        QCOMPARE(slots::Rtp(amount("5"), Money()), slots::Rtp());
        // isAtLeast includes the limit itself, 50 / 10 being 5; isAbove leaves it out, so 11 / 10
        // is not above 1.1.
        QVERIFY(slots::Rtp(amount("50"), Money::fromWhole(10)).isAtLeast(5));
        QVERIFY(!slots::Rtp(amount("49.99"), Money::fromWhole(10)).isAtLeast(5));
        QVERIFY(slots::Rtp(amount("11.11"), Money::fromWhole(10)).isAbove(1.1));
        QVERIFY(!slots::Rtp(amount("11"), Money::fromWhole(10)).isAbove(1.1));
    }
};

QTEST_GUILESS_MAIN(TestBetPerLine)
#include "tst_BetPerLine.moc"
