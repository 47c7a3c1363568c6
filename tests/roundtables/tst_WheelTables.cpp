/*
 * Plays the same cases on four betting tables: scripted ticks, statuses and HTTP replies go in
 * through the peer, and labels, chips, toasts, the stored wallet and the recorded requests are
 * read back. A test first calls open(), which copies the table's row into m_table; the other
 * helpers build their paths and event names from that copy. openBetting() then brings the scene to
 * a known round with betting on, and a later status of "1" closes it. Replies and draws take game
 * time, so a check either waits for a condition or lets time pass before it asserts that nothing
 * happened.
 */
#include "RoundTableFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roundtables/AnimalRouletteScene.h"
#include "roundtables/CarRouletteScene.h"
#include "roundtables/CoinToss.h"
#include "roundtables/DiceController.h"
#include "roundtables/HeadTailScene.h"
#include "roundtables/JhandiMundaDice.h"
#include "roundtables/JhandiMundaScene.h"
#include "roundtables/LightRun.h"
#include "roundtables/ManageCar.h"
#include "roundtables/RoundTableManager.h"
#include "support/GameTime.h"

#include <QtTest>

#include <numeric>
#include <set>

using Json = PeerProcess::Json;
using roundtables::RoundTableManager;

namespace {

// What the tests need to know of each table.
struct Table {
    // Doubles as the name of the scene that open() loads.
    QString key;
    // The object under Canvas that carries the RoundTableManager; table() looks it up by this
    // name.
    QString manager;
    QString nsp;
    // Event names are this plus a suffix, so "head_tail" gives "head_tail_timer" and
    // "head_tail_status".
    std::string prefix;
    QString placeBet;
    QString getResult;
    // An option and its area.
    QString code;
    // Has to be the option that the code above selects, since tests bet by code and read the stake
    // from "Canvas/<area>/Own".
    QString area;
};

// The map is ordered by key, so data rows built from it run AnimalRoulette, CarRoulette, HeadTail,
// JhandiMunda, whatever the order here. The paths are looked up among the peer's requests as
// written, so the double slash of three tables and the single one of CarRoulette both matter.
const std::map<QString, Table> Tables{
    {"HeadTail",
     {"HeadTail", "HTManager", "/head_tail", "head_tail", "//api/HeadTail/place_bet",
      "//api/HeadTail/get_result", "1", "Tail"}},
    {"JhandiMunda",
     {"JhandiMunda", "JhandiMundaManager", "/jhandi_munda", "jhandi_munda", "//api/JhandiMunda/place_bet",
      "//api/JhandiMunda/get_result", "3", "Diamond"}},
    {"AnimalRoulette",
     {"AnimalRoulette", "AnimalRoulletManager", "/animal_roulette", "animal_roulette",
      "//api/AnimalRoulette/place_bet", "//api/AnimalRoulette/get_result", "4", "Wolf"}},
    {"CarRoulette",
     {"CarRoulette", "CarRouletteManager", "/car_roulette", "car_roulette", "/api/CarRoulette/place_bet",
      "/api/CarRoulette/get_result", "6", "Porche"}},
};

// Builds the arguments of a status event. A state of "0" is used while betting is open and "1"
// once it has closed.
Json status(const std::string& round, const std::string& state, const Json& cards = Json::array(),
            const std::string& winning = "", const Json& extra = Json::object()) {
    Json record = {{"bot_user", Json::array({{{"name", "Ravi"}, {"avatar", ""}}})},
                   {"game_data", {{{"id", round}, {"status", state}, {"winning", winning}}}},
                   {"game_cards", cards},
                   {"last_winning", {{{"winning", "1"}}}},
                   {"code", 200}};
    // Keys in extra are merged at the top level, beside game_data, and replace a key of the same
    // name.
    record.update(extra);
    // The record travels as JSON text: the event has one string argument, not an object.
    return Json::array({record.dump()});
}

// Wraps each value in an object of its own: "1" and "3" become [{"card":"1"},{"card":"3"}], and an
// empty list stays an empty array.
Json cardsOf(const QStringList& values) {
    Json cards = Json::array();
    for (const QString& value : values)
        cards.push_back({{"card", value.toStdString()}});
    return cards;
}

// The wheel tables' bet reply carries no bet id.
Json wheelBetReply(int code, const std::string& wallet, const std::string& message = "Bet placed") {
    // The code sits in the body and is separate from the HTTP status, so a refusal can be
    // expressed through either one.
    return {{"message", message}, {"wallet", wallet}, {"code", code}};
}

// For tests whose steps are the same on every table: the key is the only column and also the row's
// tag.
void addTables() {
    QTest::addColumn<QString>("key");
    for (const auto& [key, table] : Tables)
        QTest::newRow(qPrintable(key)) << key;
}

} // namespace

// The dice, coin and wheel tables against the stand-in socket host: what each books and refuses, the
// messages of closed betting, and each table's own draw at the round end.
class TestWheelTables : public QObject, public RoundTableFixture {
    Q_OBJECT

private Q_SLOTS:
    // One peer serves the whole run; if it does not start, QtTest skips all the test functions.
    void initTestCase() { QVERIFY2(startRoundPeer(), qPrintable(m_peer.lastError())); }

    // QtTest calls this before every data row, not just once per function, so each table starts
    // from a fresh set-up.
    void init() { setUpRound(); }

    void cleanup() { tearDown(); }

    // The status, code and shown columns fetched by the test come from the fixture's
    // refusedBetColumns(), after the key column.
    void aRefusedBetLeavesNothing_data() {
        QTest::addColumn<QString>("key");
        refusedBetColumns();
        for (const auto& [key, table] : Tables)
            refusedBetRows(key + ' ', key);
    }
    void aRefusedBetLeavesNothing() {
        QFETCH(QString, key);
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QStringList, shown);
        open(key);
        openBetting("12");
        // The reply names a wallet of 1.00 although the bet is refused; if the client took it
        // over, the stored 500.00 checked below would change.
        m_peer.setJsonReply(m_table.placeBet, wheelBetReply(code, "1.00", "Low balance"), status);
        table()->clickedOption(m_table.code);
        QVERIFY(GameTime::stepUntil([this] { return posts(m_table.placeBet).size() == 1; }));
        // The request is recorded before its reply has been handled, so time must pass here or the
        // checks for "nothing booked" would hold too early.
        settle(1.5);
        QCOMPARE(table()->ownTotal(option()), engine::Money());
        QCOMPARE(ownChips(m_table.area), 0);
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("500.00"));
        QCOMPARE(toasts(), shown);
    }

    // The chip flies, and the stake is booked, only once the server took the bet.
    void aBetShowsOnlyOnItsSuccess_data() { addTables(); }
    void aBetShowsOnlyOnItsSuccess() {
        QFETCH(QString, key);
        open(key);
        openBetting("12");
        // Chip 1 is worth 50, the amount expected in the total, the label and the form below.
        table()->chipClicked(1);
        // The delay keeps the reply outstanding for 600 ms, long enough to see the request
        // recorded while no chip or stake shows yet.
        m_peer.setReply("POST", m_table.placeBet, {{"json", wheelBetReply(200, "450.00")}, {"delayMs", 600}});
        table()->clickedOption(m_table.code);
        // The player picks another chip before the reply comes.
        table()->chipClicked(0);
        QVERIFY(GameTime::stepUntil([this] { return posts(m_table.placeBet).size() == 1; }));
        QCOMPARE(ownChips(m_table.area), 0);
        QCOMPARE(table()->ownTotal(option()), engine::Money());
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(option()).isPositive(); }));
        // Still 50 although chip 0 is now selected: the stake is fixed when the option is tapped,
        // not when the reply arrives.
        QCOMPARE(table()->ownTotal(option()), engine::Money::fromWhole(50));
        // The stake is booked at once, but the chip needs this time to land before it is counted
        // in the area.
        settle(1.2);
        QCOMPARE(ownChips(m_table.area), 1);
        QCOMPARE(text("Canvas/" + m_table.area + "/Own"), QString("₹50.00"));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("450.00"));
        const Json form = posts(m_table.placeBet).at(0)["multipart"];
        // The form is read by position: part 2 is the round id, part 3 the option code and part 4
        // the amount, so a change in their order breaks these checks.
        QCOMPARE(form.size(), std::size_t(5));
        QCOMPARE(form[2]["value"], Json("12"));
        QCOMPARE(form[3]["value"], Json(m_table.code.toStdString()));
        QCOMPARE(form[4]["value"], Json("50"));
    }

    void aCodeOutsideTheOptionsSendsNothing_data() { addTables(); }
    void aCodeOutsideTheOptionsSendsNothing() {
        QFETCH(QString, key);
        open(key);
        openBetting("12");
        // "0x1" is there because a parser that accepts base prefixes would read it as 1, a real
        // option.
        for (const QString code : {"9", "", "0x1"}) {
            // This must come before the tap that logs the warning. It also demands the warning:
            // QtTest fails the test if the message never arrives.
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Invalid card value " + code));
            table()->clickedOption(code);
        }
        // Gives a request sent by mistake time to reach the peer before its absence is checked.
        settle(0.5);
        QVERIFY(posts(m_table.placeBet).empty());
        QVERIFY(toasts().isEmpty());
    }

    void closedBettingSendsNothing_data() {
        QTest::addColumn<QString>("key");
        // Toasts for a tap after the closing status, before another tick has come.
        QTest::addColumn<QStringList>("notStarted");
        // Toasts for a tap after a further tick, while the status is still "1".
        QTest::addColumn<QStringList>("closed");
        QTest::newRow("HeadTail") << "HeadTail" << QStringList{} << QStringList{"status"};
        // Jhandi munda ends its round on the last tick only: betting is simply closed.
        QTest::newRow("JhandiMunda") << "JhandiMunda" << QStringList{} << QStringList{};
        for (const QString key : {"AnimalRoulette", "CarRoulette"})
            QTest::newRow(qPrintable(key)) << key << QStringList{"Please wait for the round to start"}
                                           << QStringList{"Game is not active"};
    }
    void closedBettingSendsNothing() {
        QFETCH(QString, key);
        QFETCH(QStringList, notStarted);
        QFETCH(QStringList, closed);
        open(key);
        openBetting("12");
        // Betting closes: the wheels end the round there, and wait for the next round's first tick.
        emitStatus(status("12", "1", cardsOf({"2", "2", "2", "2", "2", "2"}), "2"));
        QVERIFY(GameTime::stepUntil([this] { return table()->status().status == "1"; }));
        // Drops the platform calls recorded so far, so that toasts from closing the round are not
        // taken for an answer to the tap.
        m_platform.clearCalls();
        table()->clickedOption(m_table.code);
        settle(0.3);
        QCOMPARE(toasts(), notStarted);
        // A tick while betting is still closed.
        tick("5");
        // The tick turns betting on again although the status is still "1". The tap below sends
        // nothing all the same, so the enabled flag alone does not admit a bet.
        QVERIFY(GameTime::stepUntil([this] { return table()->bettingEnabled(); }));
        m_platform.clearCalls();
        table()->clickedOption(m_table.code);
        settle(0.3);
        QCOMPARE(toasts(), closed);
        QVERIFY(posts(m_table.placeBet).empty());
    }

    // The wheels leave the balance to the server; head and tail and jhandi munda refuse a stake above it.
    void theBalanceCheck_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("checks");
        QTest::newRow("HeadTail") << "HeadTail" << true;
        QTest::newRow("JhandiMunda") << "JhandiMunda" << true;
        QTest::newRow("AnimalRoulette") << "AnimalRoulette" << false;
        QTest::newRow("CarRoulette") << "CarRoulette" << false;
    }
    void theBalanceCheck() {
        QFETCH(QString, key);
        QFETCH(bool, checks);
        // Stored before the scene loads, so the table starts with exactly the price of the
        // smallest chip.
        engine::PreferenceStore::setString("wallet", "10");
        open(key);
        openBetting("12");
        m_peer.setJsonReply(m_table.placeBet, wheelBetReply(200, "10.00"));
        // A balance equal to the chip is enough.
        table()->clickedOption(m_table.code);
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(option()).isPositive(); }));
        // Set only after the first bet is booked, because an accepted reply writes its own wallet,
        // here 10.00, over the stored one. 9.99 is the closest amount below the stake of 10.
        engine::PreferenceStore::setString("wallet", "9.99");
        table()->clickedOption(m_table.code);
        settle(0.8);
        // The first bet always counts as one request; the second adds another only where the table
        // does not check the balance itself.
        QCOMPARE(posts(m_table.placeBet).size(), std::size_t(checks ? 1 : 2));
        QCOMPARE(toasts(), checks ? QStringList{"Insufficient Balance"} : QStringList{});
    }

    void headAndTailShowsTheServersOwnStakes() {
        open("HeadTail");
        tick("9");
        // The stakes are top-level fields of the record, and 30 for head must appear at option
        // index 0 without any tap.
        emitStatus(status("12", "0", Json::array(), "", {{"my_head_bet", "30"}, {"my_tail_bet", "0"}}));
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(0) == engine::Money::fromWhole(30); }));
        QCOMPARE(text("Canvas/Head/Own"), QString("₹30.00"));
        QCOMPARE(text("Canvas/Tail/Own"), QString("₹0.00"));
        // A status without them keeps what was shown.
        emitStatus(status("12", "0"));
        // The tick serves as a marker: it is sent after the status, so once the timer reads 8 the
        // status has been handled too, and the 30 checked next has survived it.
        tick("8");
        QVERIFY(GameTime::stepUntil([this] { return text("Canvas/timertext") == "8"; }));
        QCOMPARE(table()->ownTotal(0), engine::Money::fromWhole(30));
    }

    void theRoundEndShowsTheDraw_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("draw");
        QTest::addColumn<QString>("winning");
        // Whether the client sends its timer event a second time after the round has ended.
        QTest::addColumn<bool>("emitsAgain");
        QTest::newRow("HeadTail") << "HeadTail" << QStringList{} << "1" << true;
        // Two ones, one three and three fives: checkDraw() holds the matching row counts as a
        // constant, so the two must be changed together.
        QTest::newRow("JhandiMunda") << "JhandiMunda" << QStringList{"1", "1", "3", "5", "5", "5"} << "5"
                                     << false;
        QTest::newRow("AnimalRoulette") << "AnimalRoulette" << QStringList{"4"} << "4" << true;
        QTest::newRow("CarRoulette") << "CarRoulette" << QStringList{"6"} << "6" << true;
    }
    void theRoundEndShowsTheDraw() {
        QFETCH(QString, key);
        QFETCH(QStringList, draw);
        QFETCH(QString, winning);
        QFETCH(bool, emitsAgain);
        open(key);
        openBetting("12");
        m_peer.setJsonReply(m_table.placeBet, wheelBetReply(200, "490.00"));
        table()->clickedOption(m_table.code);
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(option()).isPositive(); }));
        m_peer.setJsonReply(m_table.getResult,
                            {{"win_amount", 80}, {"bet_amount", 10}, {"message", "ok"}, {"code", 102}});
        // Jhandi munda ends its round only on the last tick, so the status alone would not start
        // its draw.
        tick("1");
        emitStatus(status("12", "1", cardsOf(draw), winning.toStdString()));
        // The draw settles, then the own result shows.
        QVERIFY(GameTime::stepUntil([&] { return drawShown(key, winning); }, 12.0));
        checkDraw(key, winning);
        QVERIFY(GameTime::stepUntil([this] { return toasts().contains("congratulation!! You Won ₹80.00"); },
                                    12.0));
        // The winning toast has to come before the own result; the order of the list is part of
        // the check.
        QCOMPARE(toasts().first(), "winning: " + winning + " , Game Id: 12");
        // 777.00 is neither the starting 500.00 nor the 490.00 of the bet reply, so seeing it
        // proves that the balance was updated again after the bet.
        QVERIFY(GameTime::stepUntil([this] { return text("Canvas/TopBar/UserWalletText") == "₹777.00"; }));
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(option()) == engine::Money(); }, 5.0));
        QCOMPARE(text("Canvas/" + m_table.area + "/Own"), QString("₹0.00"));
        // Leaves time for another timer event, so that a count of 1 means none followed.
        settle(1.0);
        // One event is the one open() waited for; a table that emits again reaches 2.
        QCOMPARE(emitsOn(m_table.nsp, m_table.prefix + "_timer").size(), std::size_t(emitsAgain ? 2 : 1));
    }

    // Between rolls the six dice rest side by side in the bowl, each on a face of its own; a roll takes
    // them to their rows, and once it is over they rest in the bowl again.
    void theJhandiMundaDiceRestInTheBowlBetweenRolls() {
        open("JhandiMunda");
        openBetting("12");
        // True only when all the dice lie in the bowl at once; it is evaluated afresh at each step
        // of the last wait.
        const auto resting = [this] {
            engine::GameObject* bowl = find("Canvas/Bowl");
            auto* dice = bowl->getComponent<roundtables::JhandiMundaDice>();
            std::set<float> places;
            for (int i = 0; i < int(dice->dice.size()); ++i) {
                const roundtables::DiceController* die = dice->dice[i].get();
                // Die i must show side i + 1, so the six at rest show 1 to 6 in order.
                if (!die->gameObject()->activeInHierarchy() || die->gameObject()->parent() != bowl ||
                    die->side() != i + 1)
                    return false;
                // A set keeps equal positions once, so two dice lying on top of each other leave
                // fewer than six places.
                places.insert(die->transform()->localPosition().x());
            }
            return dice->dice.size() == 6 && places.size() == 6;
        };
        QVERIFY(resting());
        tick("1");
        emitStatus(status("12", "1", cardsOf({"1", "1", "3", "5", "5", "5"}), "5"));
        QVERIFY(GameTime::stepUntil([this] { return drawShown("JhandiMunda", "5"); }, 12.0));
        // Shows that the dice did leave the bowl; otherwise the wait below could succeed without
        // any roll.
        QVERIFY(!resting());
        QVERIFY(GameTime::stepUntil(resting, 20.0));
    }

    // Every face the dice show blinks; on the other tables, the winning option alone.
    void theWinningAreasBlink_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("draw");
        QTest::addColumn<QString>("winning");
        // Options are listed in the order the table holds them, each once: the draw 1, 1, 3, 5, 5,
        // 5 gives three areas, not six.
        QTest::addColumn<QStringList>("blinking");
        QTest::newRow("HeadTail") << "HeadTail" << QStringList{} << "1" << QStringList{"Tail"};
        QTest::newRow("JhandiMunda") << "JhandiMunda" << QStringList{"1", "1", "3", "5", "5", "5"} << "5"
                                     << QStringList{"Heart", "Diamond", "Face"};
        QTest::newRow("AnimalRoulette") << "AnimalRoulette" << QStringList{"4"} << "4" << QStringList{"Wolf"};
    }
    void theWinningAreasBlink() {
        QFETCH(QString, key);
        QFETCH(QStringList, draw);
        QFETCH(QString, winning);
        QFETCH(QStringList, blinking);
        open(key);
        openBetting("12");
        tick("1");
        emitStatus(status("12", "1", cardsOf(draw), winning.toStdString()));
        QStringList green;
        // All options are examined in the same step and the wait ends at the first step with a
        // green one, so areas that blink together must turn green together.
        QVERIFY(GameTime::stepUntil(
            [&] {
                for (const roundtables::RoundOption& option : table()->game->options) {
                    const auto* area = find("Canvas/" + option.name)->getComponent<engine::Image>();
                    if (area->color() == QColor::fromRgbF(0, 1, 0, 1) && !green.contains(option.name))
                        green.push_back(option.name);
                }
                return !green.isEmpty();
            },
            12.0));
        // Comparing whole lists also fails when an area that did not win is green.
        QCOMPARE(green, blinking);
    }

    void aStatusOfAnEarlierRoundShowsNothing_data() { addTables(); }
    void aStatusOfAnEarlierRoundShowsNothing() {
        QFETCH(QString, key);
        open(key);
        openBetting("12");
        tick("1");
        // Round 11 arrives while 12 is being played, after the last tick, when a status of the
        // current round would start the draw.
        emitStatus(status("11", "1", cardsOf({"2", "2", "2", "2", "2", "2"}), "2"));
        tick("8");
        QVERIFY(GameTime::stepUntil([this] { return text("Canvas/timertext") == "8"; }));
        // Longer than it takes to see the timer change, so that a draw or result wrongly started
        // by the old status would have time to show.
        settle(6.0);
        QVERIFY(toasts().isEmpty());
        QVERIFY(posts(m_table.getResult).empty());
        QCOMPARE(table()->status().roundId, QString("12"));
    }

    // Leaving in the middle of the draw closes the connection; nothing the round had started shows after.
    void leavingStopsTheRound_data() { addTables(); }
    void leavingStopsTheRound() {
        QFETCH(QString, key);
        open(key);
        openBetting("12");
        // The result reply is held back by 300 ms, so a request made before leaving would still be
        // open when the scene goes.
        m_peer.setReply(
            "POST", m_table.getResult,
            {{"json", {{"win_amount", 80}, {"bet_amount", 10}, {"code", 102}}}, {"delayMs", 300}});
        tick("1");
        emitStatus(status("12", "1", cardsOf({"3", "3", "3", "3", "3", "3"}), "3"));
        // The first toast shows that the round end has begun; leaving earlier would not interrupt
        // anything.
        QVERIFY(GameTime::stepUntil([this] { return toasts().size() == 1; }));
        m_engine->scenes().loadDownloadableSceneAsync("Elsewhere");
        // table() finds its controller by path, so null means the table's scene is gone.
        QVERIFY(GameTime::stepUntil([this] { return table() == nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil([this] { return !live(m_table.nsp); }));
        // Outlasts what the round had still to do, so that a late toast or result request would be
        // caught below.
        settle(8.0);
        QCOMPARE(toasts().size(), 1);
        QVERIFY(posts(m_table.getResult).empty());
    }

private:
    // Has to run before any other helper, since they read m_table. The first wait is for the
    // scene's manager, the second for the client's timer event to reach the peer: from then on the
    // connection is up and emitted ticks have a listener.
    void open(const QString& key) {
        m_table = Tables.at(key);
        m_engine->scenes().loadDownloadableSceneAsync(key);
        QVERIFY(GameTime::stepUntil([this] { return table() != nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil(
            [this] { return !emitsOn(m_table.nsp, m_table.prefix + "_timer").empty(); }, 5.0));
    }

    // Looks the manager up on each call and keeps no pointer, so it stays valid across scene
    // changes and gives null while the table is not loaded.
    RoundTableManager* table() const {
        engine::GameObject* controller = m_engine->findPath("Canvas/" + m_table.manager);
        return controller ? controller->getComponent<RoundTableManager>() : nullptr;
    }
    // ownTotal() takes an index, while bets are placed by code; this translates between them and
    // needs a loaded table.
    int option() const { return table()->game->optionIndex(m_table.code); }

    // The seconds go out as text, the only argument of the event.
    void tick(const std::string& seconds) {
        m_peer.emitEvent(m_table.nsp, QString::fromStdString(m_table.prefix + "_timer"),
                         Json::array({seconds}));
    }
    void emitStatus(const Json& args) {
        m_peer.emitEvent(m_table.nsp, QString::fromStdString(m_table.prefix + "_status"), args);
    }

    // The first tick enables the chips, the status opens the round.
    void openBetting(const std::string& round) {
        tick("9");
        emitStatus(status(round, "0"));
        // The tick and the status arrive on their own time, so both effects are awaited; a tap
        // after only one of them could be refused.
        QVERIFY(GameTime::stepUntil([this, round] {
            return table()->status().roundId.toStdString() == round && table()->bettingEnabled();
        }));
    }

    // Whether the table's own draw has come to rest.
    bool drawShown(const QString& key, const QString& winning) const {
        // Only the coin is compared with the winning value here; for the other tables this says
        // that the motion is over, and checkDraw() looks at where it ended.
        if (key == "HeadTail")
            return find("Canvas/Coin")->getComponent<roundtables::CoinToss>()->restingSide() == winning;
        if (key == "JhandiMunda") {
            const std::vector<int> counts =
                find("Canvas/Bowl")->getComponent<roundtables::JhandiMundaDice>()->rowCounts();
            // The row counts add up to six once every die has reached its row, as in 2 + 0 + 1 + 0
            // + 3 + 0.
            return std::accumulate(counts.begin(), counts.end(), 0) == 6;
        }
        const bool lit = find("Canvas/Lights")->getComponent<roundtables::LightRun>()->stopped();
        // The car is a second motion beside the lights, so this table is at rest only when both
        // have ended.
        if (key == "CarRoulette")
            return lit && find("Canvas/Track/Car")->getComponent<roundtables::ManageCar>()->parked();
        return lit;
    }

    void checkDraw(const QString& key, const QString& winning) {
        if (key == "HeadTail") {
            auto* coin = find("Canvas/Coin")->getComponent<roundtables::CoinToss>();
            QCOMPARE(coin->restingSide(), winning);
            // The faces are fixed to tail, so a head and tail case using this must have "1" as its
            // winner.
            QVERIFY(find("Canvas/Coin/tailCoin")->activeInHierarchy());
            QVERIFY(!find("Canvas/Coin/headCoin")->activeInHierarchy());
        } else if (key == "JhandiMunda") {
            auto* dice = find("Canvas/Bowl")->getComponent<roundtables::JhandiMundaDice>();
            // Entry i counts the dice showing i + 1: the draw 1, 1, 3, 5, 5, 5 gives two ones, one
            // three and three fives.
            QCOMPARE(dice->rowCounts(), (std::vector<int>{2, 0, 1, 0, 3, 0}));
        } else if (key == "AnimalRoulette" || key == "CarRoulette") {
            auto* lights = find("Canvas/Lights")->getComponent<roundtables::LightRun>();
            QVERIFY(lights->stopped());
            // Codes count from 1 and lights from 0, so a winner of "4" stops at index 3.
            QCOMPARE(lights->currentIndex(), winning.toInt() - 1);
            QVERIFY(find("Canvas/" + m_table.area + "/Light")->activeInHierarchy());
        }
        if (key == "CarRoulette") {
            auto* car = find("Canvas/Track/Car")->getComponent<roundtables::ManageCar>();
            QVERIFY(car->parked());
            // Waypoints use the code unchanged: a winner of "6" parks the car at waypoint 6, while
            // its light has index 5.
            QCOMPARE(car->waypoint(), winning.toInt());
            QCOMPARE(car->loopCount(), roundtables::ManageCar::stopLap);
        }
    }

    // Empty until open() fills it with the row of the table under test.
    Table m_table;
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestWheelTables)
#include "tst_WheelTables.moc"
