/*
 * Guards the exactness of roulette money in two stages. The static_asserts stop the build as soon
 * as a listed field changes its type. The test class then parses JSON replies at run time and
 * compares the resulting amounts to the cent, including replies whose balance is missing or
 * unreadable.
 */
#include "roulette/BetSpace.h"
#include "roulette/RouletteRecords.h"
#include "roulette/TapRules.h"

#include <QRegularExpression>
#include <QTest>

#include <type_traits>

using engine::Money;
using namespace roulette;

// The data table stores its cells by meta-type, so this type is declared for addColumn and QFETCH
// to carry it.
Q_DECLARE_METATYPE(std::optional<Money>)

// Every amount of the roulette records is an exact Money, never a binary float; a reply's balance may be
// missing, so it is an optional one.
template <class Member> constexpr bool isAmount = std::is_same_v<Member, Money>;
template <class Member> constexpr bool isBalance = std::is_same_v<Member, std::optional<Money>>;
static_assert(isAmount<decltype(RouletteBotUser::coin)>);
static_assert(isAmount<decltype(RouletteLastWinning::winning_amount)> &&
              isAmount<decltype(RouletteLastWinning::user_amount)> &&
              isAmount<decltype(RouletteLastWinning::comission_amount)> &&
              isAmount<decltype(RouletteLastWinning::total_amount)> &&
              isAmount<decltype(RouletteLastWinning::admin_profit)>);
static_assert(isAmount<decltype(RouletteRootObject::tiger_amount)> &&
              isAmount<decltype(RouletteRootObject::snake_amount)> &&
              isAmount<decltype(RouletteRootObject::shark_amount)> &&
              isAmount<decltype(RouletteRootObject::fox_amount)> &&
              isAmount<decltype(RouletteRootObject::cheetah_amount)> &&
              isAmount<decltype(RouletteRootObject::bear_amount)> &&
              isAmount<decltype(RouletteRootObject::whale_amount)> &&
              isAmount<decltype(RouletteRootObject::lion_amount)>);
// A plain Money fails this check: it could not tell a reply without a wallet from a balance of
// zero.
static_assert(isBalance<decltype(RoulettePutBetResponse::wallet)>);
static_assert(isAmount<decltype(BetData::amount)> && isAmount<decltype(BetData::winning_amount)> &&
              isAmount<decltype(BetData::user_amount)> && isAmount<decltype(BetData::comission_amount)> &&
              isAmount<decltype(BetData::minus_unutilized_wallet)> &&
              isAmount<decltype(BetData::minus_winning_wallet)> &&
              isAmount<decltype(BetData::minus_bonus_wallet)>);
static_assert(isAmount<decltype(RouletteBetResponse::amount)> &&
              isBalance<decltype(RouletteBetResponse::wallet)>);
static_assert(isAmount<decltype(RouletteBetResult::win_amount)> &&
              isAmount<decltype(RouletteBetResult::bet_amount)> &&
              isAmount<decltype(RouletteBetResult::diff_amount)>);
// The tap rules' state and the chips on the cloth are held to the same type, so a stake stays
// exact after it leaves the records.
static_assert(isAmount<decltype(TapState::stakeOnSpace)> && isAmount<decltype(TapState::balance)>);
static_assert(isAmount<decltype(BetSpace::total_bet)> && isAmount<decltype(ChipStack::stake)>);

class TestAmounts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The logged column marks the rows whose parsing must warn. Expected values are given in
    // cents: "1234567.89" is 123456789.
    void replyBalances_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<std::optional<Money>>("wallet");
        QTest::addColumn<bool>("logged");
        QTest::newRow("text") << R"({"wallet": "1234567.89", "code": 200})"
                              << std::optional<Money>(Money::fromCents(123456789)) << false;
        QTest::newRow("number") << R"({"wallet": 12345.75, "code": 200})"
                                << std::optional<Money>(Money::fromCents(1234575)) << false;
        // An absent key and an explicit null both give an empty optional, and neither row expects
        // a warning.
        QTest::newRow("missing") << R"({"code": 200})" << std::optional<Money>() << false;
        QTest::newRow("null") << R"({"wallet": null, "code": 200})" << std::optional<Money>() << false;
        // Unreadable text empties only the wallet: the reply as a whole still parses and keeps its
        // code of 200, but a warning is expected.
        QTest::newRow("not an amount")
            << R"({"wallet": "n/a", "code": 200})" << std::optional<Money>() << true;
    }
    void replyBalances() {
        QFETCH(QString, reply);
        QFETCH(std::optional<Money>, wallet);
        QFETCH(bool, logged);
        // This has to come before the parse. It also makes the warning compulsory, since Qt Test
        // fails a test whose ignored message never arrives.
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("wallet"));
        const std::optional<RoulettePutBetResponse> read =
            records::parse<RoulettePutBetResponse>(reply.toStdString());
        // QVERIFY leaves the function on failure, so the lines below never dereference an empty
        // optional.
        QVERIFY(read);
        QCOMPARE(read->wallet, wallet);
        QCOMPARE(read->code, 200);
    }

    // The repeat reply's stakes, as text or numbers, add up to the cent.
    void repeatedStakesSumExactly() {
        // One stake is text and the other a JSON number. In binary doubles 0.1 + 0.2 gives
        // 0.30000000000000004, which would not equal 0.30.
        const std::optional<RouletteBetResponse> read = records::parse<RouletteBetResponse>(
            R"({"bet": [{"bet": "17", "amount": "0.10"}, {"bet": "44", "amount": 0.20}],
                "amount": "0.30", "wallet": "99.70", "code": 200})");
        QVERIFY(read);
        Money sum;
        for (const BetData& bet : read->bet)
            sum += bet.amount;
        QCOMPARE(sum, read->amount);
        // toText drops the trailing zero, so 30 cents read "0.3" and not "0.30".
        QCOMPARE(sum.toText(), QStringLiteral("0.3"));
    }
};

QTEST_GUILESS_MAIN(TestAmounts)
#include "tst_Amounts.moc"
