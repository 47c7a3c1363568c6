/*
 * Checks the pure functions of PokerRules with tables of inputs and expected results: evaluate()
 * turns card codes into a hand code and label, cardValueSum() adds up ranks, and
 * sliderRaiseAmount() turns a slider position and a bet into an amount. No scene or socket is
 * involved, so one more row is all it takes to cover a new case. A card code is two suit letters
 * followed by the rank, as in rp10.
 */
#include "cardtables/poker/PokerRules.h"
#include "core/config/Configuration.h"

#include <QtTest>

using namespace cardtables;
using Config = core::Configuration;

// The player's own hand label and code, the room list's short amounts and the slider raise.
class TestPokerRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void handOfTheCards_data() {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("pocket kings") << QStringList{"rpk", "BLK"} << Config::pair << "PAIR";
        QTest::newRow("two hole cards") << QStringList{"rp2", "blk"} << Config::highCARD << "HIGH CARD";
        QTest::newRow("three fives") << QStringList{"rp5", "bl5", "rs5", "bp9", "rpk"} << Config::threeOFKIND
                                     << "THREE OF KIND";
        // Three fives also make three of a kind; the hand has to count as the higher full house.
        QTest::newRow("full house") << QStringList{"rp5", "bl5", "rs5", "bp9", "rp9"} << Config::fullHOUSE
                                    << "FULL HOUSE";
        QTest::newRow("mixed straight")
            << QStringList{"rp2", "bl3", "rs4", "bp5", "rp6"} << Config::straight << "STRAIGHT";
        // The cards are out of order, so evaluate() can't rely on a sorted hand to find 8 to q.
        QTest::newRow("straight flush")
            << QStringList{"rp9", "rp10", "rpj", "rpq", "rp8"} << Config::straightFLUSH << "STRAIGHT FLUSH";
        QTest::newRow("royal flush keeps the label")
            << QStringList{"rp10", "rpj", "rpq", "rpk", "rpa"} << Config::royalFLUSH << "";
        QTest::newRow("four of a kind")
            << QStringList{"rp7", "bl7", "rs7", "bp7", "rpk"} << Config::fourOFAKIND << "FOUR OF A KIND";
        QTest::newRow("flush") << QStringList{"bl2", "bl7", "bl9", "blj", "blk"} << Config::flush << "FLUSH";
        QTest::newRow("two pair before trips")
            << QStringList{"rp4", "bl4", "rs8", "bp8", "rpq"} << Config::twoPAIR << "TWO PAIR";
        // 2 to 6 are in a row, yet with the sixth card the result is a high card: evaluate()
        // doesn't look for the best five of a larger hand.
        QTest::newRow("six cards, not a straight")
            << QStringList{"rp2", "bl3", "rs4", "bp5", "rp6", "blk"} << Config::highCARD << "HIGH CARD";
        QTest::newRow("codes with _ and capitals") << QStringList{"RP_A", "BL_A"} << Config::pair << "PAIR";
    }
    void handOfTheCards() {
        QFETCH(QStringList, cards);
        QFETCH(int, code);
        QFETCH(QString, label);
        const std::optional<PokerRules::HandRank> hand = PokerRules::evaluate(cards);
        QVERIFY(hand);
        QCOMPARE(hand->code, code);
        QCOMPARE(hand->label, label);
    }

    void unknownRankGivesNoHand() {
        // The expected warning has to be announced before the call that prints it, and the test
        // fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "Invalid card rank: x");
        QVERIFY(!PokerRules::evaluate({"rpk", "rpx"}));
        QVERIFY(!PokerRules::evaluate({}));
        // k counts 13 and a counts 14, which makes 27; the unknown x adds nothing.
        QCOMPARE(PokerRules::cardValueSum({"rpk", "rpx", "bla"}), 27);
    }

    // The raise is a whole percent of the own bet, to the cent; a float once sent 1234567.88 for a bet of
    // 1234567.89.
    void sliderRaise_data() {
        QTest::addColumn<float>("slider");
        QTest::addColumn<QString>("bet");
        QTest::addColumn<QString>("raise");
        QTest::newRow("half way") << 50.0f << "100"
                                  << "150";
        QTest::newRow("at the start") << 0.0f << "60"
                                      << "60";
        // 33.4 counts as 33 percent: 12.35 * 1.33 = 16.4255, rounded to 16.43. With 33.4 percent
        // it would be 16.47.
        QTest::newRow("a whole percent") << 33.4f << "12.35"
                                         << "16.43";
        QTest::newRow("half a cent up") << 50.0f << "0.25"
                                        << "0.38";
        QTest::newRow("every digit at the start") << 0.0f << "1234567.89"
                                                  << "1234567.89";
        QTest::newRow("every digit at the end") << 100.0f << "1234567.89"
                                                << "2469135.78";
        // The slider is held to 100 percent, so 140 still only doubles the bet.
        QTest::newRow("past the end") << 140.0f << "10"
                                      << "20";
    }
    void sliderRaise() {
        QFETCH(float, slider);
        QFETCH(QString, bet);
        QFETCH(QString, raise);
        QCOMPARE(PokerRules::sliderRaiseAmount(slider, *engine::Money::parse(bet)).toText(), raise);
    }
};

QTEST_GUILESS_MAIN(TestPokerRules)
#include "tst_PokerRules.moc"
