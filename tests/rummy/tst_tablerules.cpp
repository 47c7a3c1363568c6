/*
 * Checks the table's pure rules and the records' JSON form with plain values, with no scene or
 * server behind them. Small helpers build users and reduce them to ids, the rules are called
 * directly, and the returned text, order, colour or JSON is compared with a literal. The checks
 * that run over many values take their rows from the slot of the same name ending in _data, which
 * Qt Test calls first. The slots share no state, so their order doesn't matter.
 */
#include "rummy/RummyRecords.h"
#include "rummy/table/ChaalSlider.h"
#include "rummy/table/TableRules.h"

#include <QTest>

using namespace rummy;

namespace {

TableUser user(const char* id) {
    TableUser row;
    row.user_id = QString::fromLatin1(id);
    return row;
}

// Reduces the users to their ids, so that a comparison is about seat order alone and a failure
// prints readable lists.
QStringList idsOf(const std::vector<TableUser>& users) {
    QStringList ids;
    for (const TableUser& row : users)
        ids.push_back(row.user_id);
    return ids;
}

} // namespace

// The table's readings of the server's state, and the emitted records' JSON form.
class TestTableRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One and eleven both give the start text while zero, five and ten give the bare number, so
    // the choice isn't a single threshold.
    void waitingText_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "Lets Start!!!";
        QTest::newRow("five") << 5 << "5";
        QTest::newRow("ten") << 10 << "10";
        QTest::newRow("eleven") << 11 << "Lets Start!!!";
        QTest::newRow("zero") << 0 << "0";
    }
    void waitingText() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TableRules::waitingText(seconds), text);
    }

    void textsOfTheTable() {
        QCOMPARE(TableRules::countdownText(10.0f), QStringLiteral("New game starts in 10!"));
        // Dropping the fraction would show 4 here; 4.6 has to read 5.
        QCOMPARE(TableRules::countdownText(4.6f), QStringLiteral("New game starts in 5!"));
        // The spaces are compared exactly: five after the id and four after the name.
        QCOMPARE(TableRules::infoText("501", "Point Rummy", engine::Money::fromWhole(80)),
                 QStringLiteral("#501     Point Rummy    \u20B980.00"));
        // A trigger carries either a word, which yields an empty id, or a game id, which is
        // trimmed.
        QCOMPARE(TableRules::triggerGameId("call_status"), QString());
        QCOMPARE(TableRules::triggerGameId(" 502 "), QStringLiteral("502"));
    }

    void seatsStartWithTheUser() {
        const std::vector<TableUser> users{user("7"), user("0"), user("1001"), user("9")};
        // The list is rotated, not sorted: from 1001 it runs on to 9, then wraps to 7 and 0. The
        // id 0 keeps its place like the others.
        QCOMPARE(idsOf(*TableRules::seatsFromUser(users, "1001")), QStringList({"1001", "9", "7", "0"}));
        QCOMPARE(idsOf(*TableRules::seatsFromUser(users, "7")), QStringList({"7", "0", "1001", "9"}));
        // A user who isn't seated, or an empty list, gives no value rather than an unrotated
        // order.
        QVERIFY(!TableRules::seatsFromUser(users, "42"));
        QVERIFY(!TableRules::seatsFromUser({}, "1001"));
    }

    void flattenedStripsPutEmptyBetweenGroups() {
        GameUserCards first;
        first.user.user_id = "1001";
        // The middle group has no cards and must add neither a card nor a second separator, so a
        // single "Empty" stands between RP4 and BL7.
        first.user.cards = {{"5", {"RP2", "RP3", "RP4"}}, {"0", {}}, {"6", {"BL7", "BP7"}}};
        GameUserCards second;
        second.user.user_id = "9";
        const std::vector<FlattenedUserCards> strips = TableRules::flattenUserCards({first, second});
        QCOMPARE(strips.size(), size_t(2));
        QCOMPARE(strips[0].user_id, QStringLiteral("1001"));
        QCOMPARE(strips[0].all_cards, std::vector<QString>({"RP2", "RP3", "RP4", "Empty", "BL7", "BP7"}));
        QVERIFY(strips[1].all_cards.empty());
    }

    void resultTexts() {
        GameUser player;
        player.user_id = "9";
        QCOMPARE(TableRules::resultText(player, "9"), QStringLiteral("Winner"));
        QCOMPARE(TableRules::resultText(player, "1001"), QStringLiteral("Looser"));
        player.packed = "1";
        QCOMPARE(TableRules::resultText(player, "1001"), QStringLiteral("Dropped"));
        // A finished game without a winner crowns nobody.
        player.packed = "0";
        // Two empty ids are equal, so comparing them alone would make this player the winner.
        player.user_id = "";
        QCOMPARE(TableRules::resultText(player, ""), QStringLiteral("Looser"));
    }

    // The fill is the elapsed share of 30 seconds, held within 0 and 1: 16 left gives 14/30, 45
    // gives 0 and -3 gives 1. Yellow starts at 15 and red at 5.
    void timerFill_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<float>("value");
        QTest::addColumn<QColor>("colour");
        const QColor green = QColor::fromRgbF(0, 1, 0), yellow = QColor::fromRgbF(1, 0.92f, 0.02f),
                     red = QColor::fromRgbF(1, 0, 0);
        QTest::newRow("full time") << 30 << 0.0f << green;
        QTest::newRow("sixteen") << 16 << 14.0f / 30.0f << green;
        QTest::newRow("fifteen") << 15 << 0.5f << yellow;
        QTest::newRow("six") << 6 << 0.8f << yellow;
        QTest::newRow("five") << 5 << 25.0f / 30.0f << red;
        QTest::newRow("none") << 0 << 1.0f << red;
        QTest::newRow("above") << 45 << 0.0f << green;
        QTest::newRow("below") << -3 << 1.0f << red;
    }
    void timerFill() {
        QFETCH(int, seconds);
        QFETCH(float, value);
        QFETCH(QColor, colour);
        QCOMPARE(ChaalSlider::sliderValue(seconds), value);
        QCOMPARE(ChaalSlider::fillColour(seconds), colour);
    }

    void emittedRecordsKeepTheirOrderAndNulls() {
        PointRummyTableData table;
        table.user_id = "1001";
        table.token = "t";
        table.no_of_players = "2";
        table.boot_value = "80.00";
        // The whole text is compared, so key order counts, and the unset tournament_id and Id must
        // be written as null rather than left out.
        const std::string tableJson = R"({"user_id":"1001","token":"t","no_of_players":"2",)"
                                      R"("tournament_id":null,"boot_value":"80.00","Id":null})";
        const std::string basicJson = R"({"user_id":"1001","token":"t"})";
        const std::string dropJson = R"({"card":"RPQ","user_id":"1001","token":"t","json":"[]"})";
        QCOMPARE(records::serialize(table), tableJson);
        QCOMPARE(records::serialize(basicID{"1001", "t"}), basicJson);
        QCOMPARE(records::serialize(GameCardDropData{"RPQ", "1001", "t", "[]"}), dropJson);
    }

    void statusReplyReadsLeniently() {
        // Missing keys keep their defaults; ids sent as numbers read as text; int fields take numeric text.
        const std::string liveJson =
            R"({"active_game_id":501,"game_status":"1","chaal":1001,"drop_card":[{"card":"BL5"}],"code":200})";
        const auto live = records::parse<CachetaGameData>(liveJson);
        QVERIFY(live);
        QCOMPARE(live->active_game_id, QStringLiteral("501"));
        QCOMPARE(live->game_status, 1);
        QCOMPARE(live->chaal, QStringLiteral("1001"));
        QVERIFY(!live->declare);
        QVERIFY(live->table_users.empty());
        QCOMPARE(live->drop_card.front().card, QStringLiteral("BL5"));
        const std::string resultJson = R"({"active_game_id":"501","winner_user_id":9})";
        const auto result = records::parse<RummyGameData>(resultJson);
        QVERIFY(result);
        // The same key is text in one record and a number in the other, so the reader converts
        // both ways: 501 to "501" above, "501" to 501 here.
        QCOMPARE(result->active_game_id, 501);
        QCOMPARE(result->winner_user_id, QStringLiteral("9"));
        // A root that isn't an object gives no record, not one full of defaults.
        QVERIFY(!records::parse<CachetaGameData>("[1,2]"));
    }
};

QTEST_GUILESS_MAIN(TestTableRules)
#include "tst_tablerules.moc"
