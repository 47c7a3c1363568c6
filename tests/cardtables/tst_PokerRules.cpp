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
        QTest::newRow("full house") << QStringList{"rp5", "bl5", "rs5", "bp9", "rp9"} << Config::fullHOUSE
                                    << "FULL HOUSE";
        QTest::newRow("mixed straight")
            << QStringList{"rp2", "bl3", "rs4", "bp5", "rp6"} << Config::straight << "STRAIGHT";
        QTest::newRow("straight flush")
            << QStringList{"rp9", "rp10", "rpj", "rpq", "rp8"} << Config::straightFLUSH << "STRAIGHT FLUSH";
        QTest::newRow("royal flush keeps the label")
            << QStringList{"rp10", "rpj", "rpq", "rpk", "rpa"} << Config::royalFLUSH << "";
        QTest::newRow("four of a kind")
            << QStringList{"rp7", "bl7", "rs7", "bp7", "rpk"} << Config::fourOFAKIND << "FOUR OF A KIND";
        QTest::newRow("flush") << QStringList{"bl2", "bl7", "bl9", "blj", "blk"} << Config::flush << "FLUSH";
        QTest::newRow("two pair before trips")
            << QStringList{"rp4", "bl4", "rs8", "bp8", "rpq"} << Config::twoPAIR << "TWO PAIR";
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
        QTest::ignoreMessage(QtWarningMsg, "Invalid card rank: x");
        QVERIFY(!PokerRules::evaluate({"rpk", "rpx"}));
        QVERIFY(!PokerRules::evaluate({}));
        QCOMPARE(PokerRules::cardValueSum({"rpk", "rpx", "bla"}), 27);
    }

    void shortAmount_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("below a thousand") << "999"
                                          << "999";
        QTest::newRow("2500") << "2500"
                              << "2.5k";
        QTest::newRow("2000") << "2000"
                              << "2.0k";
        QTest::newRow("25000") << "25000"
                               << "25k";
        QTest::newRow("12500") << "12500"
                               << "12.5k";
        QTest::newRow("not a number") << "n/a"
                                      << "n/a";
    }
    void shortAmount() {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(PokerRules::shortAmount(value), shown);
    }

    void sliderRaise() {
        QCOMPARE(PokerRules::sliderRaiseAmount(50, 100), 150.0);
        QCOMPARE(PokerRules::sliderRaiseAmount(0, 60), 60.0);
        QCOMPARE(PokerRules::amountText(150.0), QStringLiteral("150"));
        QCOMPARE(PokerRules::amountText(37.5), QStringLiteral("37.50"));
    }
};

QTEST_GUILESS_MAIN(TestPokerRules)
#include "tst_PokerRules.moc"
