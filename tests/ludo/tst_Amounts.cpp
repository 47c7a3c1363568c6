/*
 * Checks that money amounts survive being stored, written as text and read back without losing a
 * digit. The compile-time checks pin the type of the amount members, and the tests follow values
 * through the launch configuration and through battle result records. They compare the exact text
 * as well as the values, since a rounding error would show there first.
 */
#include "ludo/BattleResult.h"
#include "ludo/TeskGameManager.h"

#include <QTest>

#include <type_traits>

using engine::Money;

// Every amount the Ludo records and the launch configuration hold is an exact Money, never a binary float.
template <class Member> constexpr bool isAmount = std::is_same_v<Member, Money>;
// decltype names the member without needing an object, so changing one of these types stops the
// build before a test runs.
static_assert(isAmount<decltype(ludo::AvtarData::winAmount)>);
static_assert(isAmount<decltype(ludo::LobbyData::entryFee)>);
static_assert(isAmount<decltype(ludo::LobbyData::winningAmount)>);
static_assert(isAmount<decltype(ludo::LobbyData::minEntryFee)>);
static_assert(isAmount<decltype(ludo::LobbyData::maxEntryFee)>);
static_assert(isAmount<decltype(ludo::TeskGameManager::entryFee)>);
static_assert(isAmount<decltype(ludo::TeskGameManager::minEntryFee)>);
static_assert(isAmount<decltype(ludo::TeskGameManager::maxEntryFee)>);

class AmountsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A float holds 1234567.89 as 1234567.875 and wrote it as 1234568; the fee now goes out and comes back
    // as it was set.
    void feesKeepEveryDigit() {
        ludo::TeskGameManager holder;
        holder.entryFee = *Money::parse(u"1234567.89");
        holder.minEntryFee = *Money::parse(u"0.1");
        holder.maxEntryFee = *Money::parse(u"12345.75");
        const QString text = holder.configurationText();
        // The comma after the number is part of the match, so extra digits such as 1234567.890001
        // would fail. The amounts must appear as bare numbers, without quotes.
        QVERIFY(text.contains(R"("entryFee":1234567.89,)"));
        QVERIFY(text.contains(R"("maxEntryFee":12345.75,"minEntryFee":0.1,)"));
        // The fees are next read from the lobby data that start() leaves in sdkConfig, not from
        // the holder's own fields, which would only show what was set above.
        QVERIFY(holder.start());
        const ludo::LobbyData& lobby = holder.sdkConfig.data.lobbyData;
        QCOMPARE(lobby.entryFee.toText(), QStringLiteral("1234567.89"));
        QCOMPARE(lobby.minEntryFee.toText(), QStringLiteral("0.1"));
        QCOMPARE(lobby.maxEntryFee.toText(), QStringLiteral("12345.75"));
    }

    void resultRowsReadAndWriteTheirAmounts() {
        // The first winAmount is a JSON number and the second a quoted string; both forms must be
        // read.
        const std::optional<ludo::BattleFinishData> read = records::parse<ludo::BattleFinishData>(
            R"({"en":"BATTLE_FINISH","payload":{"players":[{"userId":"0","winAmount":12345.75,"winType":"win"},)"
            R"({"userId":"1","winAmount":"0.10","winType":"loss"}]}})");
        // QVERIFY leaves the test on failure, so the optional is not dereferenced when empty.
        QVERIFY(read);
        QCOMPARE(read->payload.players[0].winAmount.twoDecimals(), QStringLiteral("12345.75"));
        QCOMPARE(read->payload.players[1].winAmount, Money::fromCents(10));

        // Winner index -1 gives rows marked "tie". The last of the four players gets a whole 2,
        // which must be written as 2 and not 2.00.
        const ludo::BattleFinishData tie = ludo::makeBattleFinish({4, "Asha", "", {}}, -1, 10);
        QCOMPARE(tie.payload.players[3].winAmount, Money::fromWhole(2));
        QCOMPARE(QString::fromStdString(records::serialize(tie.payload.players[3])),
                 QStringLiteral(R"({"userId":"3","username":"Com.3","seatIndex":3,"isPlaying":false,)"
                                R"("avatar":"","score":0,"winAmount":2,"winType":"tie"})"));
    }
};

QTEST_GUILESS_MAIN(AmountsTest)
#include "tst_Amounts.moc"
