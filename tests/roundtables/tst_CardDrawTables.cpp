/*
 * Opens six card and dice table scenes in the engine and plays rounds on them, with a local peer
 * sending the socket events and answering the HTTP calls. A round test goes open(), openBetting(),
 * then usually bets through the controller or calls endRound(), and reads the effect from scene
 * objects, toasts, stored preferences and the calls the peer recorded. That order matters, because
 * the round helpers look up the controller that open() waits for. Effects arrive over later
 * frames, so tests step game time until a condition holds, or step a fixed time before checking
 * that nothing happened. Two tests need no scene and check plain code lookups.
 */
#include "RoundTableFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roundtables/AndarBaharPlusRecords.h"
#include "roundtables/CardReveal.h"
#include "roundtables/DiceCup.h"
#include "roundtables/JackpotTeenPattiRecords.h"
#include "roundtables/RedBlackRecords.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/TimerFillController.h"
#include "support/GameTime.h"

#include <QtTest>

using Json = PeerProcess::Json;
using roundtables::RoundTableManager;

namespace {

// What a test needs to know of each table: its scene, controller, namespace and events, its calls, an
// option and the area it lies in.
struct Table {
    // Also the name of the scene that open() loads, so it must match both the map key and the
    // downloadable scene.
    QString key;
    // Name of the object under "Canvas" that carries the RoundTableManager component; controller()
    // finds it by this name.
    QString manager;
    std::string nsp;
    // Put before "_timer" and "_status" to form the event names. It can differ from the text of
    // the namespace, so neither is derived from the other.
    QString prefix;
    // The same string sets the peer's reply and finds the recorded call, so it has to be spelled
    // as the client requests it, with the double slash where there is one.
    QString placeBet;
    QString getResult;
    // The code handed to clickedOption() and expected in the fourth part of the bet form. It is
    // not an index: ownTotal() takes the number that optionIndex() gives for it.
    QString option;
    // Name of the object under "Canvas" on which the option's own chips are counted.
    QString area;
};

// The map is sorted by key, so data rows built from it run in key order. A key that is not in it
// makes at() throw.
const std::map<QString, Table>& tables() {
    // Built once and kept until the program ends, so the reference that open() hands to a test
    // stays valid.
    static const std::map<QString, Table> all{
        {"AndarBaharPlus",
         {"AndarBaharPlus", "AndarBaharPlusManager", "/ander_bahar_plus", "ander_bahar_plus",
          "//api/AnderBaharPlus/place_bet", "//api/AnderBaharPlus/get_result", "14", "a"}},
        {"DragonTiger",
         {"DragonTiger", "DragonTigerManager", "/dragon_tiger", "dragon_tiger", "/api/DragonTiger/place_bet",
          "/api/DragonTiger/get_result", "1", "Tiger"}},
        {"SevenUpDown",
         {"SevenUpDown", "sevenupdownmanager", "/seven_up_down", "seven_up_down", "/api/SevenUp/place_bet",
          "//api/SevenUp/get_result", "0", "Down"}},
        {"Baccarat",
         {"Baccarat", "BaccaratManager", "/baccarat", "baccarat", "//api/Baccarat/place_bet",
          "//api/baccarat/get_result", "3", "PlayerPair"}},
        {"JackpotTeenPatti",
         {"JackpotTeenPatti", "JPTSocketManager", "/jackpot", "jackpot", "//api/jackpot/place_bet",
          "//api/jackpot/get_result", "3", "Color"}},
        {"RedBlack",
         {"RedBlack", "RBManager", "/red_black", "red_black", "//api/RedBlack/place_bet",
          "//api/RedBlack/get_result", "4", "Color"}},
    };
    return all;
}

// One record serves all the tables by carrying the fields of each side by side. Only id, state and
// winner vary; the side bet fields are fixed, and the expected areas in the tests depend on them.
// Changing "winning_rule" from "3", for example, would stop "Color" from being the area that wins
// on red and black.
Json roundData(const std::string& round, const std::string& state, const std::string& winning) {
    return {{"id", round},         {"status", state},           {"winning", winning},
            {"main_card", "RP7"},  {"player_pair", "1"},        {"banker_pair", "0"},
            {"winning_rule", "3"}, {"winning_red_black", "15"}, {"winning_shape", "hearts"},
            {"winning_ak", "22"},  {"winning_up_down", ""}};
}

// State "0" is an open round and "1" a closed one. The defaults fit an open round, which has
// neither cards nor a winner yet.
Json status(const std::string& round, const std::string& state, const Json& cards = Json::array(),
            const std::string& winning = "") {
    // The two past winners feed the history strip, which the dice test reads.
    Json record = {{"bot_user", Json::array({{{"name", "Ravi"}, {"avatar", ""}}})},
                   {"game_data", Json::array({roundData(round, state, winning)})},
                   {"game_cards", cards},
                   {"last_winning", Json::array({{{"winning", "1"}}, {{"winning", "2"}}})},
                   {"code", 200}};
    // The event has a single argument, and that argument is the record as JSON text, not as an
    // object. The outer array is the argument list.
    return Json::array({record.dump()});
}

} // namespace

// The card and dice tables on the round controller against the stand-in host: what each books, refuses
// and shows at its round end, with the options each table gave the controller.
class TestCardDrawTables : public QObject, public RoundTableFixture {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, so all tests share one peer process. When it fails, Qt Test runs none of the test
    // functions.
    void initTestCase() { QVERIFY2(startRoundPeer(), qPrintable(m_peer.lastError())); }

    // Qt Test calls this before each test function and again before each data row. The tests count
    // calls and toasts from zero, so a row must not inherit those of the row before.
    void init() { setUpRound(); }

    // Also runs after a row that failed, so a broken test does not leave its scene to the next
    // one.
    void cleanup() { tearDown(); }

    void aRefusedBetLeavesNothingOnTheTable_data() {
        QTest::addColumn<QString>("key");
        // Adds the columns for HTTP status, reply code and shown toasts. The rows below must
        // stream their values in that order after the key.
        refusedBetColumns();
        const QStringList message{"Low balance"};
        for (const auto& [key, table] : tables()) {
            const QByteArray name = key.toLatin1();
            // The two-dice and baccarat tables refuse 406 without a word; the two-dice table shows every
            // other refusal.
            const bool silent406 = key == "SevenUpDown" || key == "Baccarat";
            // A refusal normally arrives with HTTP 200 and the real answer in the body's code,
            // here 402.
            QTest::newRow(name + " 402") << key << 200 << 402 << message;
            QTest::newRow(name + " 406") << key << 200 << 406 << (silent406 ? QStringList{} : message);
            QTest::newRow(name + " other code")
                << key << 200 << 500 << (key == "SevenUpDown" ? message : QStringList{});
            // The reverse case: the body says 200 but the HTTP status is 503. The status alone
            // must keep the bet from being booked, and the message in the body must not be shown.
            QTest::newRow(name + " transport failure") << key << 503 << 200 << QStringList{};
        }
    }
    void aRefusedBetLeavesNothingOnTheTable() {
        QFETCH(QString, key);
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QStringList, shown);
        const Table& table = open(key);
        openBetting(table, "12");
        // The refusal carries a balance of 1.00, unlike the stored 500.00, so the wallet check
        // below would notice if a refused reply were written to the preferences.
        m_peer.setJsonReply(table.placeBet, betReply(code, "1.00", "Low balance"), status);
        controller(table)->clickedOption(table.option);
        QVERIFY(GameTime::stepUntil([&] { return posts(table.placeBet).size() == 1; }));
        // The recorded post only proves that the call went out. The extra time lets the reply come
        // in and any wrong chip or toast appear before the checks.
        GameTime::stepSeconds(1.5);
        const int option = controller(table)->game->optionIndex(table.option);
        QCOMPARE(controller(table)->ownTotal(option), engine::Money());
        QCOMPARE(ownChips(table.area), 0);
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("500.00"));
        QCOMPARE(toasts(), shown);
    }

    void anAcceptedBetBooksItsOptionAsAForm_data() {
        QTest::addColumn<QString>("key");
        for (const auto& [key, table] : tables())
            QTest::newRow(key.toLatin1()) << key;
    }
    void anAcceptedBetBooksItsOptionAsAForm() {
        QFETCH(QString, key);
        const Table& table = open(key);
        openBetting(table, "12");
        // The delay opens a gap between the click and the reply, in which the test can see that
        // the stake is not shown ahead of the server's answer.
        m_peer.setReply("POST", table.placeBet, {{"json", betReply(200, "450.00")}, {"delayMs", 300}});
        // The chip of 50: andar bahar plus has a chip of 25 before it.
        controller(table)->chipClicked(key == "AndarBaharPlus" ? 2 : 1);
        controller(table)->clickedOption(table.option);
        // Nothing shows before the reply.
        GameTime::stepSeconds(0.1);
        QCOMPARE(ownChips(table.area), 0);
        // Options are booked by index, while clicks and the bet form use the code, so the code is
        // translated first.
        const int option = controller(table)->game->optionIndex(table.option);
        QVERIFY(GameTime::stepUntil([&] { return controller(table)->ownTotal(option).isPositive(); }));
        QCOMPARE(controller(table)->ownTotal(option), engine::Money::fromWhole(50));
        // The total is booked before the chip is sure to be on its area, so the chip count waits a
        // little longer.
        GameTime::stepSeconds(1.2);
        // The jackpot table shows a stake by its totals only.
        QCOMPARE(ownChips(table.area), key == "JackpotTeenPatti" ? 0 : 1);
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("450.00"));
        // The parts are read by position: 2 is the round, 3 the option code and 4 the stake. A new
        // or moved form field would shift these checks.
        const Json sent = posts(table.placeBet).at(0);
        QCOMPARE(sent["multipart"].size(), std::size_t(5));
        QCOMPARE(sent["multipart"][2]["value"], Json("12"));
        QCOMPARE(sent["multipart"][3]["value"], Json(table.option.toStdString()));
        QCOMPARE(sent["multipart"][4]["value"], Json("50"));
    }

    void theTableSaysWhatItsSecondsCountAndMarksTheChosenChip_data() {
        QTest::addColumn<QString>("key");
        for (const auto& [key, table] : tables())
            QTest::newRow(key.toLatin1()) << key;
    }
    void theTableSaysWhatItsSecondsCountAndMarksTheChosenChip() {
        QFETCH(QString, key);
        const Table& table = open(key);
        openBetting(table, "12");
        QCOMPARE(text("Canvas/Phase"), QString("Bets close in"));
        controller(table)->chipClicked(2);
        // Collects the names of all ringed chips and not just the chosen one, so a ring left
        // behind on the chip chosen before would fail the comparison.
        const auto ringed = [&] {
            QStringList chips;
            for (engine::GameObject* chip : find("Canvas/Chips")->children())
                if (chip->find("Ring")->activeSelf())
                    chips << chip->name();
            return chips;
        };
        QCOMPARE(ringed(), QStringList{find("Canvas/Chips")->children().at(2)->name()});
        endRound(table, "12", "1", Json::array({{{"card", "RPK"}}, {{"card", "BL3"}}}));
        QVERIFY(GameTime::stepUntil([&] { return text("Canvas/Phase") != "Bets close in"; }));
        // Either text will do, since the table may have moved on from closed to result by the time
        // the step loop looks.
        QVERIFY2(QStringList({"Bets closed", "Result"}).contains(text("Canvas/Phase")),
                 qPrintable(text("Canvas/Phase")));
        // Only the open status of the next round is sent, without a tick, so the caption has to
        // follow the round's state and not the countdown.
        m_peer.emitEvent(QString::fromStdString(table.nsp), table.prefix + "_status", status("13", "0"));
        QVERIFY(GameTime::stepUntil([&] { return text("Canvas/Phase") == "Bets close in"; }, 5.0));
    }

    void aCodeOutsideTheOptionsSendsNothing() {
        const Table& table = open("RedBlack");
        openBetting(table, "12");
        // Red and black has no option "0"; andar's code means nothing here.
        controller(table)->clickedOption("0");
        controller(table)->clickedOption("8");
        // Nothing is expected here, so there is no condition to wait for. The half second gives a
        // wrongly sent bet time to reach the peer.
        GameTime::stepSeconds(0.5);
        QVERIFY(posts(table.placeBet).empty());
        QVERIFY(toasts().isEmpty());
    }

    void theTwoDiceTableTakesBetsWhateverTheStoredBalance() {
        // Stored before the scene opens, so the table has the low balance from its start. With 20
        // in the wallet and a stake of 50, a check in the client would hold the bet back; this
        // table must send it and leave the refusal to the server.
        engine::PreferenceStore::setString("wallet", "20");
        const Table& table = open("SevenUpDown");
        openBetting(table, "12");
        controller(table)->chipClicked(1);
        m_peer.setJsonReply(table.placeBet, betReply(402, "20", "Insufficient balance"));
        controller(table)->clickedOption("2");
        QVERIFY(GameTime::stepUntil([&] { return posts(table.placeBet).size() == 1; }));
        QCOMPARE(posts(table.placeBet).at(0)["multipart"][4]["value"], Json("50"));
        QVERIFY(GameTime::stepUntil([&] { return toasts() == QStringList{"Insufficient balance"}; }));
    }

    void sideBetsWinBesideTheMainOption_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("winning");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<QStringList>("dark");
        // The round's data carries player pair "1", banker pair "0" and the rule "3" (color).
        QTest::newRow("baccarat pair")
            << "Baccarat"
            << "1" << QStringList{"Banker", "PlayerPair"} << QStringList{"Player", "Tie", "BankerPair"};
        QTest::newRow("red and black rule")
            << "RedBlack"
            << "2" << QStringList{"Black", "Color"} << QStringList{"Red", "Pair", "Set"};
    }
    void sideBetsWinBesideTheMainOption() {
        QFETCH(QString, key);
        QFETCH(QString, winning);
        QFETCH(QStringList, lit);
        QFETCH(QStringList, dark);
        const Table& table = open(key);
        openBetting(table, "12");
        // Winning areas blink, so at a given moment a winner may not be green. The set gathers
        // each area seen green at least once over the steps.
        QSet<QString> seenGreen;
        endRound(table, "12", winning.toStdString(),
                 Json::array({{{"card", "RP2"}}, {{"card", "BL2"}}, {{"card", "RS9"}}, {{"card", "BPK"}}}));
        QVERIFY(GameTime::stepUntil(
            [&] {
                for (const QString& area : lit + dark)
                    if (areaColour(area) == QColor::fromRgbF(0, 1, 0, 1))
                        seenGreen.insert(area);
                // The count includes wrongly lit areas, so the wait can end early in a failing
                // run. The two loops below then name the area that is missing or should have
                // stayed dark.
                return seenGreen.size() >= lit.size();
            },
            8.0));
        for (const QString& area : lit)
            QVERIFY2(seenGreen.contains(area), qPrintable(area));
        for (const QString& area : dark)
            QVERIFY2(!seenGreen.contains(area), qPrintable(area));
    }

    void theRoundEndTurnsTheDrawnCardsAndAsksTheResultOnce() {
        const Table& table = open("DragonTiger");
        openBetting(table, "12");
        m_peer.setJsonReply(table.placeBet, betReply(200, "490.00"));
        controller(table)->clickedOption("0");
        QVERIFY(GameTime::stepUntil([&] { return controller(table)->ownTotal(0).isPositive(); }));
        // Dragon tiger treats every settled result as a loss, whatever it won.
        m_peer.setJsonReply(table.getResult,
                            {{"win_amount", 20}, {"bet_amount", 10}, {"message", "ok"}, {"code", 103}});
        endRound(table, "12", "0", Json::array({{{"card", "RPK"}}, {{"card", "BL3"}}}));
        // CardReveal lists the codes of the cards it has turned so far, so the comparison checks
        // the order of the draw too.
        auto* hand = find("Canvas/Hand")->getComponent<roundtables::CardReveal>();
        QVERIFY(GameTime::stepUntil([&] { return hand->shown() == QStringList{"RPK", "BL3"}; }, 5.0));
        // The card codes are upper case and the sprite objects under "allcards" lower case: "RPK"
        // must show the sprite of "rpk".
        QVERIFY(GameTime::stepUntil([&] {
            return find("Canvas/Hand/DragonCard")->getComponent<engine::Image>()->sprite().name() ==
                   find("Canvas/allcards/rpk")->getComponent<engine::Image>()->sprite().name();
        }));
        QVERIFY(GameTime::stepUntil(
            [&] { return toasts().contains("Better Luck Next Time, You Lost ₹10.00"); }, 6.0));
        QCOMPARE(toasts().first(), QString("winning: 0 , Game Id: 12"));
        // More closed statuses of the same round start nothing more.
        for (int i = 0; i < 3; ++i)
            m_peer.emitEvent(QString::fromStdString(table.nsp), "dragon_tiger_status",
                             status("12", "1", Json::array({{{"card", "RPK"}}, {{"card", "BL3"}}}), "0"));
        // Gives the repeated statuses time to arrive and take effect before the calls are counted.
        GameTime::stepSeconds(3.0);
        QCOMPARE(posts(table.getResult).size(), std::size_t(2));
        // The result call carries the session token in its "Token" header.
        QCOMPARE(posts(table.getResult).at(0)["headers"]["token"], Json("session-1"));
        // The hand must be cleared once the result has been shown, ready for the next draw.
        QVERIFY(GameTime::stepUntil([&] { return hand->shown().isEmpty(); }, 10.0));
    }

    void theDiceCupRollsTheDrawnTotal() {
        const Table& table = open("SevenUpDown");
        openBetting(table, "12");
        // For the dice table the one entry in the card list is the total of the dice, not a card:
        // "7" must give total() 7 and the sprite "dice 7".
        endRound(table, "12", "2", Json::array({{{"card", "7"}}}));
        auto* cup = find("Canvas/DiceBoard")->getComponent<roundtables::DiceCup>();
        QVERIFY(GameTime::stepUntil([&] { return cup->total() == 7; }, 8.0));
        QCOMPARE(find("Canvas/DiceBoard/Dice")->getComponent<engine::Image>()->sprite().name(),
                 QString("dice 7"));
        // The history strip shows the range of each past winner.
        QCOMPARE(find("Canvas/History/LastWin0")->getComponent<engine::Image>()->sprite().name(),
                 QString("badge 8-12"));
    }

    void statusesOfAnEarlierRoundAndRepliesAfterLeavingReachNothing() {
        const Table& table = open("Baccarat");
        openBetting(table, "12");
        // The closed status belongs to round 11 while round 12 is open. The later tick "7" serves
        // as a marker: events arrive in the order they were sent, so once the text shows 7 the
        // stale status has been handled, and the round can be checked.
        m_peer.emitEvent(QString::fromStdString(table.nsp), "baccarat_timer", Json::array({"1"}));
        m_peer.emitEvent(QString::fromStdString(table.nsp), "baccarat_status",
                         status("11", "1", Json::array({{{"card", "RS7"}}}), "1"));
        m_peer.emitEvent(QString::fromStdString(table.nsp), "baccarat_timer", Json::array({"7"}));
        QVERIFY(GameTime::stepUntil([&] { return text("Canvas/timertext") == "7"; }));
        QCOMPARE(controller(table)->status().roundId, QString("12"));
        QVERIFY(controller(table)->status().bettingOpen());

        // The delayed refusal should come back after the scene has gone. Its message would be a
        // visible toast if the reply still reached the table.
        m_peer.setReply("POST", table.placeBet,
                        {{"json", betReply(402, "1.00", "Low balance")}, {"delayMs", 300}});
        controller(table)->clickedOption("0");
        m_engine->scenes().loadDownloadableSceneAsync("Elsewhere");
        QVERIFY(GameTime::stepUntil([&] { return find("Canvas/BaccaratManager") == nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil([&] { return posts(table.placeBet).size() == 1; }));
        GameTime::stepSeconds(1.0);
        QVERIFY(toasts().isEmpty());
        // Leaving the scene must also close the table's socket; the last socket record is the one
        // this table opened.
        QVERIFY(GameTime::stepUntil([this] { return !m_peer.socketRecords().back()["live"].get<bool>(); }));
    }

    // Three side bets and the deciding card's rank win beside andar: each blinks, the result is asked and
    // shown once, and the own win shows the server's amount.
    void andarBaharPlusAsksItsResultOncePerRound() {
        const Table& table = open("AndarBaharPlus");
        openBetting(table, "12");
        QCOMPARE(text("Canvas/UserWinAmount"), QString("₹0.00"));
        m_peer.setJsonReply(table.placeBet, betReply(200, "490.00"));
        controller(table)->clickedOption("7");
        QVERIFY(GameTime::stepUntil([&] { return controller(table)->ownTotal(7).isPositive(); }));
        // A further open status of the round keeps the stake.
        m_peer.emitEvent(QString::fromStdString(table.nsp), "ander_bahar_plus_status", status("12", "0"));
        // The tick marks the point at which the repeated status has been handled, so the stake is
        // not checked too early.
        m_peer.emitEvent(QString::fromStdString(table.nsp), "ander_bahar_plus_timer", Json::array({"6"}));
        QVERIFY(GameTime::stepUntil([&] { return text("Canvas/timertext") == "6"; }));
        QCOMPARE(controller(table)->ownTotal(7), engine::Money::fromWhole(10));
        QCOMPARE(text("Canvas/7/Own"), QString("₹10.00"));
        // The bet and the result carry the session token in its "Token" header.
        QCOMPARE(posts(table.placeBet).at(0)["headers"]["token"], Json("session-1"));
        m_peer.setJsonReply(table.getResult,
                            {{"win_amount", 120}, {"bet_amount", 10}, {"message", "ok"}, {"code", 103}});
        QSet<QString> seenGreen;
        const QStringList lit{"Andar", "diamond_heart", "hearts", "7ranks", "7"};
        endRound(table, "12", "0", Json::array({{{"card", "BL3"}}, {{"card", "RP7"}}}));
        QVERIFY(GameTime::stepUntil(
            [&] {
                // "Bahar", "8" and "clubs" lost and are watched as well, so the exact comparison
                // with the winning set fails if one of them lights up.
                for (const QString& area : lit + QStringList{"Bahar", "8", "clubs"})
                    if (areaColour(area) == QColor::fromRgbF(0, 1, 0, 1))
                        seenGreen.insert(area);
                return seenGreen.size() >= lit.size() &&
                       toasts().contains("congratulation!! You Won ₹120.00");
            },
            12.0));
        QCOMPARE(seenGreen, QSet<QString>(lit.begin(), lit.end()));
        GameTime::stepSeconds(3.0);
        QCOMPARE(posts(table.getResult).size(), std::size_t(1));
        QCOMPARE(posts(table.getResult).at(0)["headers"]["token"], Json("session-1"));
        // The whole list is compared, so a second result toast, or an announcement of the winner
        // as dragon tiger makes, would fail here.
        QCOMPARE(toasts(), QStringList{"congratulation!! You Won ₹120.00"});
        QCOMPARE(text("Canvas/UserWinAmount"), QString("₹120.00"));
        // The reels landed on the draw: the andar reel on the second-to-last card, bahar on the last.
        QCOMPARE(find("Canvas/Reels/AndarReel/Card1")->getComponent<engine::Image>()->sprite().name(),
                 find("Canvas/allcards/bl3")->getComponent<engine::Image>()->sprite().name());
        QCOMPARE(find("Canvas/Reels/BaharReel/Card1")->getComponent<engine::Image>()->sprite().name(),
                 find("Canvas/allcards/rp7")->getComponent<engine::Image>()->sprite().name());
        // No simulated player put a chip on the table.
        QCOMPARE(controller(table)->tableChipCount(), 0);
    }

    void theCountdownRingBlinksThroughTheLastSeconds() {
        const Table& table = open("AndarBaharPlus");
        auto* ring = find("Canvas/TimerRing")->getComponent<roundtables::TimerFillController>();
        auto* image = find("Canvas/TimerRing")->getComponent<engine::Image>();
        const QString nsp = QString::fromStdString(table.nsp);
        m_peer.emitEvent(nsp, "ander_bahar_plus_timer", Json::array({"12"}));
        QVERIFY(GameTime::stepUntil([&] { return ring->remainingTime() == 12.0f; }));
        // The ring is full at 15 seconds, so 12 seconds left fill 12 / 15 = 0.8 of it.
        QCOMPARE(image->fillAmount(), 12.0f / 15.0f);
        QVERIFY(!ring->blinking());
        // The seconds come as text and may have a decimal part. Five seconds is inside the
        // blinking range, while six, sent below, is outside it.
        m_peer.emitEvent(nsp, "ander_bahar_plus_timer", Json::array({"5.0"}));
        QVERIFY(GameTime::stepUntil([&] { return ring->blinking(); }));
        QVERIFY(GameTime::stepUntil([&] { return image->color() == QColor::fromRgbF(1, 0, 0, 1); }));
        // A count that goes up again, as when a new round starts, must stop the blinking and
        // restore white, even if the ring was red at that moment.
        m_peer.emitEvent(nsp, "ander_bahar_plus_timer", Json::array({"6"}));
        QVERIFY(GameTime::stepUntil([&] { return !ring->blinking(); }));
        QCOMPARE(image->color(), QColor(Qt::white));
    }

    void andarBaharPlusOptionNamesGiveTheirCodes() {
        // A rank such as "7" is its own code, while named areas map to other numbers. Numbers
        // outside the range and unknown names give an empty code.
        QCOMPARE(roundtables::andarBaharPlusCode("7"), QString("7"));
        QCOMPARE(roundtables::andarBaharPlusCode("7ranks"), QString("22"));
        QCOMPARE(roundtables::andarBaharPlusCode("a"), QString("14"));
        QCOMPARE(roundtables::andarBaharPlusCode("Bahar"), QString("1"));
        for (const char* name : {"24", "-1", "joker", ""})
            QVERIFY2(roundtables::andarBaharPlusCode(name).isEmpty(), name);
    }

    // Without simulated chips, the other players' totals grow with every open status of the round.
    void theJackpotTableGrowsTheOtherTotalsWithinARound() {
        const Table& table = open("JackpotTeenPatti");
        openBetting(table, "12");
        // The status that opens a round leaves the totals at zero; only the further open statuses
        // of the same round add to them.
        QCOMPARE(text("Canvas/Pair/Stake"), QString("₹0.00"));
        const QString nsp = QString::fromStdString(table.nsp);
        std::vector<double> seen;
        for (int push = 0; push < 3; ++push) {
            m_peer.emitEvent(nsp, "jackpot_status", status("12", "0"));
            // Each push has its own tick, 8, 7 and 6, so the wait ends only when the status sent
            // just before it has been handled.
            m_peer.emitEvent(nsp, "jackpot_timer", Json::array({std::to_string(8 - push)}));
            QVERIFY(
                GameTime::stepUntil([&] { return text("Canvas/timertext") == QString::number(8 - push); }));
            seen.push_back(text("Canvas/Pair/Stake").mid(1).remove(',').toDouble());
        }
        // Checks the growth per push, not the total. Totals of 30, 90 and 200 would give steps of
        // 30, 60 and 110, which all pass; an unchanged total gives a step of 0 and fails.
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const double step = seen[i] - (i == 0 ? 0.0 : seen[i - 1]);
            QVERIFY2(step >= 10 && step <= 140 && std::fmod(step, 10) == 0,
                     qPrintable(QString::number(step)));
        }
        // A new round starts them at zero again.
        openBetting(table, "13");
        QCOMPARE(text("Canvas/Pair/Stake"), QString("₹0.00"));
        QVERIFY(controller(table)->status().roundId == "13");
        QCOMPARE(roundtables::jackpotCategoryName("5"), QString("PURE SEQ"));
        QVERIFY(roundtables::jackpotCategoryName("7").isEmpty());
    }

    void aRuleOutsideTheCategoriesWinsNothingMore() {
        // The option code is one above the rule at both ends of the range: "2" gives "3" and "6"
        // gives "7". Rule "1" must give nothing, because one above it is "2", the code of the main
        // option black.
        QCOMPARE(roundtables::redBlackRuleOption("2"), QString("3"));
        QCOMPARE(roundtables::redBlackRuleOption("6"), QString("7"));
        for (const char* rule : {"1", "7", "", "x"})
            QVERIFY2(roundtables::redBlackRuleOption(rule).isEmpty(), rule);
    }

private:
    // Loads the scene and waits for its controller, then for its connection, so the events a test
    // sends next find a client that has joined.
    const Table& open(const QString& key) {
        const Table& table = tables().at(key);
        m_engine->scenes().loadDownloadableSceneAsync(key);
        // QVERIFY contains a plain return, which does not compile in a function that returns a
        // reference. The lambda gives it a void function to return from.
        [&] { QVERIFY(GameTime::stepUntil([&] { return controller(table) != nullptr; }, 2.0)); }();
        [&] { QVERIFY(GameTime::stepUntil([&] { return controller(table)->connected(); }, 5.0)); }();
        return table;
    }

    // Null while the table's scene is not loaded, which open() uses to wait for it. The component
    // is looked up by the base type, so one lookup fits all the tables.
    RoundTableManager* controller(const Table& table) const {
        engine::GameObject* object = find("Canvas/" + table.manager);
        return object ? object->getComponent<RoundTableManager>() : nullptr;
    }

    // The first tick enables the chips, the status opens the round.
    void openBetting(const Table& table, const std::string& round) {
        // Waits for the round id as well as for betting, because betting may still be enabled from
        // the round before when a test opens a second one.
        const QString nsp = QString::fromStdString(table.nsp);
        m_peer.emitEvent(nsp, table.prefix + "_timer", Json::array({"9"}));
        m_peer.emitEvent(nsp, table.prefix + "_status", status(round, "0"));
        QVERIFY(GameTime::stepUntil([&] {
            return controller(table)->status().roundId.toStdString() == round &&
                   controller(table)->bettingEnabled();
        }));
    }

    // The last tick, then the closed status with the draw.
    void endRound(const Table& table, const std::string& round, const std::string& winning,
                  const Json& cards) {
        // Only sends the events and does not wait, so the caller can step time itself and catch
        // states that last briefly, such as a blinking area.
        const QString nsp = QString::fromStdString(table.nsp);
        m_peer.emitEvent(nsp, table.prefix + "_timer", Json::array({"1"}));
        m_peer.emitEvent(nsp, table.prefix + "_status", status(round, "1", cards, winning));
    }

    // The area must exist in the open scene. Callers compare with pure opaque green, so a change
    // to the winning colour has to be made in the tests too.
    QColor areaColour(const QString& area) const {
        return find("Canvas/" + area)->getComponent<engine::Image>()->color();
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The generated moc file has to
// be included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCardDrawTables)
#include "tst_CardDrawTables.moc"
