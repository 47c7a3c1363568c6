/*
 * Checks what the roulette table decides, with plain values in and verdicts out. Tap cases are
 * rows that each alter a copy of one bettable state and pass through TapRules::check, where the
 * verdict and the exact message are both compared. Reply codes are tried one by one. A single
 * RouletteRound is then fed several messages in turn, so its later checks depend on what the
 * earlier messages left behind.
 */
#include "roulette/RouletteCalls.h"
#include "roulette/RouletteRound.h"
#include "roulette/TapRules.h"

#include <QtTest>

using namespace roulette;
using engine::Money;
using Verdict = TapRules::Verdict;

// Lets Verdict be stored in a QVariant, which is how QtTest carries column values from taps_data
// to QFETCH.
Q_DECLARE_METATYPE(Verdict)

// What a tap on the table, a reply code and a status push decide, without a screen.
class TestTableRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void taps_data() {
        QTest::addColumn<TapState>("tap");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("message");
        // A chip of 10, nothing staked and a balance of 100. Each later row starts again from this
        // copy, so its verdict can be traced to the fields it changes.
        const TapState open{10, Money(), true, true, true, true, Money::fromWhole(100)};
        QTest::newRow("a bet") << open << Verdict::Bet << "";
        TapState t = open;
        t.balance = Money::fromWhole(10);
        QTest::newRow("a balance equal to the chip pays for it") << t << Verdict::Bet << "";
        t.balance = Money::fromCents(999);
        QTest::newRow("a lower balance is refused") << t << Verdict::Refused << "Insufficient Balance";
        t = open;
        t.chipValue = 500;
        // 2600 + 500 = 3100 breaks the limit, while 2500 + 500 = 3000 below just meets it. The
        // balance of 5000 keeps the balance rule out of both rows.
        t.stakeOnSpace = Money::fromWhole(2600);
        t.balance = Money::fromWhole(5000);
        QTest::newRow("beyond 3000 on a space")
            << t << Verdict::Refused << "Bet more than 3000 cannot be placed on a single number";
        t.stakeOnSpace = Money::fromWhole(2500);
        QTest::newRow("3000 on a space") << t << Verdict::Bet << "";
        t = open;
        t.roundKnown = false;
        t.bettingOpen = false;
        QTest::newRow("before the first status") << t << Verdict::Refused << "Please Wait For Timer Start";
        t = open;
        t.bettingOpen = false;
        QTest::newRow("after betting closed") << t << Verdict::Refused << "Please Wait For Timer Start";
        t = open;
        t.spaceResolves = false;
        QTest::newRow("a space that names no bet sends nothing") << t << Verdict::Silent << "";
        t = open;
        t.chipValue = 0;
        QTest::newRow("no chip") << t << Verdict::Refused << "Please select your amount";
        t = open;
        t.canBet = false;
        QTest::newRow("a panel in the way") << t << Verdict::Silent << "";
    }
    void taps() {
        QFETCH(TapState, tap);
        QFETCH(Verdict, verdict);
        QFETCH(QString, message);
        const TapRules::Outcome outcome = TapRules::check(tap);
        QCOMPARE(outcome.verdict, verdict);
        QCOMPARE(outcome.message, message);
    }

    void onlyCode200Books() {
        QVERIFY(RouletteCalls::accepted(200));
        // Other 2xx codes are in the list because success in the HTTP sense is not enough to book
        // a bet.
        for (int refused : {204, 226, 402, 201, 0, 500})
            QVERIFY2(!RouletteCalls::accepted(refused), qPrintable(QString::number(refused)));
    }

    void noRoundUntilAStatusCarriesOne() {
        RouletteRound round;
        QVERIFY(!round.hasRound());
        QVERIFY(!round.bettingOpen());
        QVERIFY(round.roundId().isEmpty());
        QVERIFY(round.accept(records::Json::parse(R"({"game_data": [], "code": 200})")));
        QVERIFY(!round.hasRound());
        QVERIFY(!round.bettingOpen());
        QVERIFY(round.current() == nullptr);

        // The socket carries the status as JSON text.
        const std::string status =
            R"({"game_data": [{"id": "77", "status": "0", "winning": "", "time_remaining": 20}],
                "last_winning": [{"winning": "-1"}, {"winning": "5"}]})";
        // Json(status) wraps the text in a JSON string value instead of parsing it, so accept has
        // to parse it. The messages built with Json::parse are already objects, and both forms
        // must work.
        QVERIFY(round.accept(records::Json(status)));
        QVERIFY(round.bettingOpen());
        QCOMPARE(round.roundId(), QString("77"));
        QCOMPARE(round.lastWinnings(), QStringList({"-1", "5"}));

        // What is not a status keeps the last one.
        QVERIFY(!round.accept(records::Json("not json")));
        QVERIFY(!round.accept(records::Json(42)));
        QCOMPARE(round.roundId(), QString("77"));

        // The same round closes with the string "-1" as its winning value, which must count as a
        // result and not as a missing one.
        QVERIFY(round.accept(
            records::Json::parse(R"({"game_data": [{"id": "77", "status": "1", "winning": "-1"}]})")));
        QVERIFY(round.resultOut());
        QCOMPARE(round.winning(), QString("-1"));
    }
};

QTEST_GUILESS_MAIN(TestTableRules)
#include "tst_TableRules.moc"
