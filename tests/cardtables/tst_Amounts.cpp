/*
 * Guards chip amounts against rounding on their way from a server reply to the tables. The
 * static_asserts work at compile time: they stop the build when one of the listed members changes
 * to another type, Money for amounts that are counted with and QString for those that travel as
 * text. The two tests work at run time: they parse sample replies with records::parse and compare
 * the resulting Money values to the cent. The samples write amounts both as JSON numbers and as
 * strings, since the parser has to give the exact value for either.
 */
#include "cardtables/poker/PokerGameSocketManager.h"
#include "cardtables/poker/PokerRecords.h"
#include "cardtables/poker/PokerRoomRow.h"
#include "cardtables/teenpatti/TeenPattiRecords.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"

#include <QTest>

#include <type_traits>

using engine::Money;
using namespace cardtables;

// Every amount of the teen patti and poker replies, and every amount the tables keep, is an exact Money,
// never a binary float; a payload carries its amount as the text the server reads.
template <class Member> constexpr bool isAmount = std::is_same_v<Member, Money>;
// The comparison is on the declared type and allows no conversion, so a member changed to double
// or int fails here even if an amount could be assigned to it.
template <class Member> constexpr bool isAmountText = std::is_same_v<Member, QString>;
static_assert(isAmountText<decltype(TPTableData::boot_value)> &&
              isAmountText<decltype(TabbleData::boot_value)>);
static_assert(isAmount<decltype(TPUserData::wallet)> && isAmount<decltype(TPGameUser::wallet)>);
static_assert(isAmount<decltype(TPGameResponse::table_amount)> && isAmount<decltype(TPGameLog::amount)>);
static_assert(isAmount<decltype(TPGameResponseData::table_amount)> &&
              isAmount<decltype(TPGameResponseData::game_amount)>);
static_assert(isAmount<decltype(TeenPattiTableData::boot_value)> &&
              isAmount<decltype(TeenPattiTableData::maximum_blind)> &&
              isAmount<decltype(TeenPattiTableData::chaal_limit)> &&
              isAmount<decltype(TeenPattiTableData::pot_limit)> &&
              isAmount<decltype(TeenPattiTableData::min_amount)>);
static_assert(isAmountText<decltype(PokerTableData::blind_1)> &&
              isAmountText<decltype(PokerStartGame::blind_1)> &&
              isAmountText<decltype(PokerUserChaalData::amount)> &&
              isAmountText<decltype(PokerUserChaalData::raise)>);
static_assert(isAmount<decltype(PokerTable::game_wallet)> && isAmount<decltype(PokerTable::wallet)> &&
              isAmount<decltype(PokerTable::master_boot_value)>);
static_assert(isAmount<decltype(PokerGameDataTableUser::game_wallet)> &&
              isAmount<decltype(PokerGameDataTableUser::wallet)> &&
              isAmount<decltype(PokerGameDataTableUser::master_boot_value)>);
static_assert(isAmount<decltype(PokerGameDataTableDetail::boot_value)> &&
              isAmount<decltype(PokerGameDataTableDetail::maximum_blind)> &&
              isAmount<decltype(PokerGameDataTableDetail::chaal_limit)> &&
              isAmount<decltype(PokerGameDataTableDetail::pot_limit)>);
static_assert(isAmount<decltype(PokerGameDataGameLog::amount)> &&
              isAmount<decltype(PokerGameDataGameLog::left_amount)>);
static_assert(isAmount<decltype(PokerGameDataGameUser::total_amount)> &&
              isAmount<decltype(PokerMiddleCard::pot_amount)>);
static_assert(isAmount<decltype(PokerGameData::table_amount)> &&
              isAmount<decltype(PokerGameData::game_amount)>);
static_assert(isAmount<decltype(PokerRoom::boot_value)> && isAmount<decltype(PokerRoom::blind_1)> &&
              isAmount<decltype(PokerRoom::blind_2)> && isAmount<decltype(PokerRoom::maximum_blind)> &&
              isAmount<decltype(PokerRoom::chaal_limit)> && isAmount<decltype(PokerRoom::pot_limit)>);
// These are not reply fields but values the two controllers and the room row hold on to. A float
// here would round an amount that had been parsed exactly.
static_assert(isAmount<decltype(TeenPattiSocketManager::amount)> &&
              isAmount<decltype(PokerGameSocketManager::slideramount)> &&
              isAmount<decltype(PokerRoomRow::blind_1)>);

class TestAmounts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The chaal amounts of a game's log, as text or numbers, add up to its pot of 1234567.89 exactly.
    void chaalsSumToThePot() {
        const std::optional<TPGameResponseData> status = records::parse<TPGameResponseData>(
            R"({"game_amount": 1234567.89, "table_amount": "12345.75",
                "game_log": [{"amount": "1234567.09"}, {"amount": 0.7}, {"amount": "0.10"}]})");
        QVERIFY(status);
        // The sum starts from a default Money, which therefore has to be zero: 1234567.09 + 0.70 +
        // 0.10 = 1234567.89. The 0.7 has no exact binary form, so a sum kept in floats could drift
        // from the pot.
        Money pot;
        for (const TPGameLog& chaal : status->game_log)
            pot += chaal.amount;
        QCOMPARE(pot, status->game_amount);
        QCOMPARE(pot.twoDecimals(), QStringLiteral("1234567.89"));
        // Doubling shows that arithmetic stays exact: 12345.75 * 2 = 24691.50, which is 2469150
        // cents.
        QCOMPARE(status->table_amount * 2, Money::fromCents(2469150));
    }

    // The amount to call was a whole number: the server's 12.5 read as 0.
    void pokerAmountToCallKeepsItsCents() {
        const std::optional<PokerGameData> status =
            records::parse<PokerGameData>(R"({"table_amount": 12.5, "game_amount": "1234567.89"})");
        QVERIFY(status);
        // A single decimal digit counts as tenths, so 12.5 is 1250 cents and not 1205.
        QCOMPARE(status->table_amount, Money::fromCents(1250));
        QCOMPARE(status->game_amount.toText(), QStringLiteral("1234567.89"));
    }
};

QTEST_GUILESS_MAIN(TestAmounts)
#include "tst_Amounts.moc"
