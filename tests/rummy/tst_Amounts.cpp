/*
 * Checks the amounts of the rummy records twice: at compile time by their declared types, then at
 * run time by parsing two small replies. The static_asserts compare member types only, so a listed
 * amount changed to a double stops the build before a test can run. The test slots then take JSON
 * through records::parse and compare the resulting Money values with exact expected ones. The
 * slots share no state and can run in either order.
 */
#include "rummy/RummyRecords.h"

#include <QTest>

#include <type_traits>

using engine::Money;
using namespace rummy;

// Every amount of the rummy replies is an exact Money, never a binary float; a payload carries its amount
// as the text the server reads.
template <class Member> constexpr bool isAmount = std::is_same_v<Member, Money>;
// The match is exact: a const, reference or optional wrapper around the type fails it too.
template <class Member> constexpr bool isAmountText = std::is_same_v<Member, QString>;
// This boot is held to text, while TableData's member of the same name below has to be Money.
static_assert(isAmountText<decltype(PointRummyTableData::boot_value)>);
static_assert(isAmount<decltype(Table::wallet)> && isAmount<decltype(TableUser::wallet)> &&
              isAmount<decltype(PlayerData::wallet)> && isAmount<decltype(PlayerData::boot_value)>);
static_assert(isAmount<decltype(GameResponse::table_amount)>);
static_assert(isAmount<decltype(TableDetail::boot_value)> && isAmount<decltype(TableDetail::maximum_blind)> &&
              isAmount<decltype(TableDetail::chaal_limit)> && isAmount<decltype(TableDetail::pot_limit)>);
static_assert(isAmount<decltype(TableDetail2::boot_value)> &&
              isAmount<decltype(TableDetail2::maximum_blind)> &&
              isAmount<decltype(TableDetail2::chaal_limit)> && isAmount<decltype(TableDetail2::pot_limit)>);
static_assert(isAmount<decltype(GameUser::win)>);
static_assert(isAmount<decltype(CachetaGameLog::amount)> && isAmount<decltype(PointRummyGameLog::amount)>);
static_assert(isAmount<decltype(CachetaGameData::table_amount)> &&
              isAmount<decltype(CachetaGameData::game_amount)> &&
              isAmount<decltype(PointRummyGameData::table_amount)> &&
              isAmount<decltype(PointRummyGameData::game_amount)> &&
              isAmount<decltype(RummyGameData::table_amount)> &&
              isAmount<decltype(RummyGameData::game_amount)> &&
              isAmount<decltype(RootObject2::table_amount)> && isAmount<decltype(RootObject2::game_amount)>);
static_assert(isAmount<decltype(TableData::point_value)> && isAmount<decltype(TableData::boot_value)>);
static_assert(isAmount<decltype(PoolTableData::boot_value)> &&
              isAmount<decltype(PoolTableData::maximum_blind)> &&
              isAmount<decltype(PoolTableData::chaal_limit)> &&
              isAmount<decltype(PoolTableData::pot_limit)> &&
              isAmount<decltype(PoolTableData::winning_amount)>);
static_assert(isAmount<decltype(LudoTableData::boot_value)> &&
              isAmount<decltype(LudoTableData::maximum_blind)> &&
              isAmount<decltype(LudoTableData::chaal_limit)> && isAmount<decltype(LudoTableData::pot_limit)>);

class TestAmounts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The winnings of a finished game, as text or numbers, read to the cent and add up to the pot.
    void winningsReadExactlyAndSumToThePot() {
        // The wins mix JSON numbers and text on purpose, and user 4 has no "win" at all.
        const std::optional<RummyGameData> game = records::parse<RummyGameData>(
            R"({"game_amount": "1234567.89", "table_amount": 80,
                "game_users": [{"user_id": "1", "win": 1234567.09}, {"user_id": "2", "win": "0.70"},
                               {"user_id": "3", "win": 0.1}, {"user_id": "4"}]})");
        // QVERIFY leaves the slot on failure, so the empty optional is not dereferenced below.
        QVERIFY(game);
        Money won;
        for (const GameUser& player : game->game_users)
            won += player.win;
        // 1234567.09 + 0.70 + 0.10 + 0 = 1234567.89, compared with no tolerance, so a single cent
        // lost in parsing or adding fails here.
        QCOMPARE(won, game->game_amount);
        QCOMPARE(won.toText(), QStringLiteral("1234567.89"));
        QCOMPARE(game->table_amount, Money::fromWhole(80));
        // The absent "win" of user 4 has to read as a zero amount and must not make the whole
        // parse fail.
        QCOMPARE(game->game_users[3].win, Money());
    }

    void lobbyRowsReadThePointValueAndBoot() {
        const std::optional<ResponseData> list = records::parse<ResponseData>(
            R"({"table_data": [{"point_value": "0.05", "boot_value": "12345.75"}], "code": 200})");
        QVERIFY(list);
        // "0.05" is five cents; reading it as whole units would give 0 or 5.
        QCOMPARE(list->table_data.front().point_value, Money::fromCents(5));
        QCOMPARE(list->table_data.front().boot_value.twoDecimals(), QStringLiteral("12345.75"));
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestAmounts)
#include "tst_Amounts.moc"
