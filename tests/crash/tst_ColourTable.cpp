/*
 * Runs the colour game's scene in the engine against a local peer that answers its HTTP requests
 * and pushes its socket events. Before each test, init prepares replies, loads the scene and waits
 * for a live socket; the test then pushes events or calls the controller, steps time until the
 * effect shows, and reads controller fields, scene objects, stored preferences and the requests
 * the peer recorded. Betting opens only after a status followed by a countdown, which openRound
 * sends. A stake then takes bet, selectamount and placebet, in that order.
 */
#include "account/SpriteManager.h"
#include "core/ui/LoaderUtil.h"
#include "crash/CrashScenes.h"
#include "crash/colour/CPV_Socket_Manager.h"
#include "crash/colour/ColourHistories.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTime.h"
#include "support/TableFixture.h"

#include <QtTest>

using Json = PeerProcess::Json;
using crash::CPV_Socket_Manager;

namespace {

// The namespace of the period the screen opens with; the push helpers use it unless told
// otherwise.
const QString Nsp = QStringLiteral("/color_prediction");
const QString Token = QString(64, u'a');
// These index totals and coins. The codes sent for the same two options are 15 and 16.
constexpr int BigOption = 13;
constexpr int SmallOption = 14;

// State "0" is a running round and "1" an ended one, whose drawn digit is in winning. The stakes
// are the player's own bets, such as my_bet_3.
Json status(const char* id, const char* state, const char* winning = "", Json stakes = Json::object()) {
    // The extra braces make game_data an array holding one object.
    Json record = {
        {"message", "Success"},
        {"game_data",
         {{{"id", id}, {"room_id", "1"}, {"winning", winning}, {"status", state}, {"time_remaining", 20}}}},
        {"code", 200}};
    // The stakes land at the top level, beside game_data and not inside it.
    record.update(stakes);
    return record;
}

// Code 200 accepts the stake and other codes refuse it. The wallet is present either way, so a
// test can tell whether a refusal's balance was wrongly taken. The delay keeps a request in flight
// while the test does something else.
Json betReply(int code, const char* wallet = "470.00", int delayMs = 0) {
    return {{"json",
             {{"message", code == 200 ? "Bet Placed" : "Betting is closed"},
              {"bet_id", "5"},
              {"wallet", wallet},
              {"code", code}}},
            {"delayMs", delayMs}};
}

// The row's own id differs from its round: round "41" gives id "841". A won amount of "0.00" makes
// the row a loss.
Json betRow(const char* round, const char* bet, const char* amount, const char* won) {
    return {{"id", std::string("8") + round},
            {"color_prediction_id", round},
            {"bet", bet},
            {"amount", amount},
            {"winning_amount", won}};
}

QString textAt(engine::GameObject* row, int child) {
    if (!row || child >= row->childCount())
        return QStringLiteral("<none>");
    auto* text = row->child(child)->getComponent<engine::Text>();
    return text ? text->text() : QStringLiteral("<no text>");
}

} // namespace

// The colour prediction controller against the stand-in socket host: the pushes of a round drive the
// board, every stake and balance follows the server's replies, and the lists follow the period shown.
class TestColourTable : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    // One peer serves all the tests; the engine and the scene are made anew for each of them.
    void initTestCase() { QVERIFY2(startPeer(Token), qPrintable(m_peer.lastError())); }

    void init() {
        // The balances differ on purpose: 500.00 is the session's and 980.00 the profile reply's,
        // so the figure on screen tells where it came from.
        setUp({{"id", "7"}, {"token", "session-7"}, {"wallet", "500.00"}});
        crash::registerScenes(m_engine->scenes());
        keepServices<core::LoaderUtil, account::SpriteManager>();
        m_peer.setJsonReply("/api/User/profile",
                            {{"user_data", {{{"id", "7"}, {"wallet", "980.00"}}}}, {"code", 200}});
        // Both periods the tests use start with empty lists, so rows that appear later come from a
        // reply the test set itself. This has to precede loading the scene, which asks for lists
        // as it opens.
        for (const char* family : {"ColorPrediction", "ColorPrediction1Min"}) {
            m_peer.setJsonReply(QStringLiteral("/api/%1/myHistory").arg(family),
                                {{"game_data", Json::array()}});
            m_peer.setJsonReply(QStringLiteral("/api/%1/GameHistory").arg(family),
                                {{"last_winning", Json::array()}, {"code", 200}});
        }

        // Loading is asynchronous: first the controller has to exist, then its socket has to be
        // connected, or a pushed event would reach nobody.
        m_engine->scenes().loadDownloadableSceneAsync(QStringLiteral("ColorPrediction"));
        QVERIFY(GameTime::stepUntil([this] { return manager() != nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil([this] { return live(Nsp); }, 5.0));
    }

    void cleanup() { tearDown(); }

    // The screen stands upright while it is open and asks the server for the period's countdown.
    void openingTurnsPortraitAndAsksForTheCountdown() {
        QCOMPARE(m_platform.orientation(), engine::Platform::Orientation::Portrait);
        // back() is the newest connection. Its emits can arrive a little after it connects, hence
        // the wait before reading the first one.
        QVERIFY(GameTime::stepUntil([this] { return !m_peer.socketRecords().back()["emits"].empty(); }));
        const Json emit = m_peer.socketRecords().back()["emits"][0];
        QCOMPARE(emit["event"].get<std::string>(), std::string("color_prediction_timer"));
        // The event's name is sent again as its only argument.
        QCOMPARE(emit["args"], Json::array({"color_prediction_timer"}));
        QVERIFY(push("color_prediction_timer", "65"));
        // Nothing signals that a round did not open, so the test lets some time pass before it
        // looks.
        settle(0.2);
        QVERIFY2(!manager()->gamestart, "a countdown before any status opens no round");
        openRound("41");
        QVERIFY(push("color_prediction_timer", "65"));
        // 65 seconds are one minute and five seconds, shown as 01:05.
        QVERIFY(GameTime::stepUntil([this] { return manager()->timertext->text() == "01:05"; }));
        QCOMPARE(manager()->gameID->text(), QStringLiteral("41"));
    }

    // Only the four periods the server runs have tabs, and every stake marker reads on its option.
    void tabsAndMarkersAsTheBoardShowsThem() {
        CPV_Socket_Manager* m = manager();
        QCOMPARE(int(m->tabs.size()), 4);
        QVERIFY(m_engine->findPath(QStringLiteral("Canvas/Tabs/min10")) == nullptr);
        QCOMPARE(int(m->coins.size()), 15);
        // Legibility is measured on rendered pixels as a difference in grey, from 0 to 255. The
        // marker's face must differ from its figures by more than 150 and from the button behind
        // it by more than 80, so a changed sprite or tint can fail here.
        for (const engine::Ref<engine::GameObject>& marker : m->coins) {
            // At 90 x 26 the pixel (45, 13) is the middle of the marker.
            const QImage disc = marker->getComponent<engine::Image>()->sprite().render(QSize(90, 26));
            const int face = qGray(disc.pixel(45, 13));
            const int figures = qGray(marker->child(0)->getComponent<engine::Text>()->color().rgb());
            const engine::Image* button = marker->parent()->getComponent<engine::Image>();
            // The button is rendered with its tint, and the sample is taken below its centre, at
            // (50, 45) of 100 x 60.
            const int option = qGray(button->sprite().render(QSize(100, 60), button->color()).pixel(50, 45));
            QVERIFY2(std::abs(face - figures) > 150, qPrintable(marker->parent()->name()));
            QVERIFY2(std::abs(face - option) > 80, qPrintable(marker->parent()->name()));
        }
    }

    // The reply books the option, stake and chip its request sent, whatever is selected when it comes.
    void replyBooksWhatItsRequestSent() {
        openRound("41");
        CPV_Socket_Manager* m = manager();
        m->bet("3");
        QVERIFY(m->betpanel->activeSelf());
        // This picks the chip's button and the next line its value; the chip that flies at the end
        // has to show the 10 chosen here.
        m->selectButton(m->m_ContractButton[1].get());
        m->selectamount(10);
        // The multiplier starts at 1, so two steps make 3 and the stake is 10 x 3 = 30.
        m->plus();
        m->plus();
        QCOMPARE(m->betamount, engine::Money::fromWhole(30));
        QCOMPARE(m->betamountpaneltext->text(), QStringLiteral("Total contract money is: ₹30.00"));
        // The 400 ms delay leaves the request open while the calls below change the selection.
        m_peer.setReply("POST", "/api/ColorPrediction/place_bet", betReply(200, "470", 400));
        m->placebet();
        // The second call comes while the first request is in flight and must send nothing; the
        // count of 1 below proves it.
        m->placebet();
        // Option 7, another chip and 1000 are chosen too late for the open request. None of them
        // may show up in what the reply books.
        m->bet("7");
        m->selectButton(m->m_ContractButton[3].get());
        m->selectamount(1000);
        QVERIFY(GameTime::stepUntil([m] { return !m->betInFlight(); }, 5.0));

        QCOMPARE(requests("/api/ColorPrediction/place_bet"), 1);
        // The request body was recorded as text, so it is parsed again. All its values are
        // strings, and the whole stake is sent as "30" without decimals.
        const Json sent =
            Json::parse(lastRequest("/api/ColorPrediction/place_bet")["jsonText"].get<std::string>());
        QCOMPARE(sent, Json({{"user_id", "7"},
                             {"token", "session-7"},
                             {"game_id", "41"},
                             {"bet", "3"},
                             {"amount", "30"}}));
        // For a digit the option index is the digit itself, so the stake belongs at index 3.
        QCOMPARE(m->totals[3], engine::Money::fromWhole(30));
        QCOMPARE(m->totals[7], engine::Money());
        QVERIFY(m->coins[3]->activeSelf());
        QCOMPARE(textAt(m->coins[3].get(), 0), QStringLiteral("₹30.00"));
        QVERIFY(!m->coins[7]->activeSelf());
        // The reply said "470"; both the stored and the shown balance carry two decimals.
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QStringLiteral("470.00"));
        QCOMPARE(m->useramount->text(), QStringLiteral("₹470.00"));
        engine::GameObject* flying = m_engine->findPath(QStringLiteral("Canvas/FlyingChips/FlyingChip"));
        QVERIFY2(flying, "no chip flies to the marker");
        // The chip shows its own value of 10, neither the stake of 30 nor the 1000 selected later.
        QCOMPARE(textAt(flying, 0), QStringLiteral("10"));
    }

    void refusedBetChangesNothingButAMessage() {
        openRound("41");
        CPV_Socket_Manager* m = manager();
        m->bet("10");
        m->selectamount(10);
        // The refusal still carries a wallet of 470.00, so the 500.00 expected below shows that
        // its balance is ignored.
        m_peer.setReply("POST", "/api/ColorPrediction/place_bet", betReply(406));
        m->placebet();
        QVERIFY(GameTime::stepUntil([this] { return toasts().contains("Betting is closed"); }));
        QCOMPARE(m->totals[10], engine::Money());
        QVERIFY(!m->coins[10]->activeSelf());
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QStringLiteral("500.00"));
    }

    // A success that arrives once its round has ended keeps the server's balance and marks nothing.
    void lateReplyMarksNothingOnTheNextBoard() {
        openRound("41");
        CPV_Socket_Manager* m = manager();
        m->bet("4");
        m->selectamount(10);
        // A delay of 500 ms lets the round end before the reply comes.
        m_peer.setReply("POST", "/api/ColorPrediction/place_bet", betReply(200, "490", 500));
        m->placebet();
        // The round ends on 4, the very digit that was bet, so option 4 is where a late booking
        // would show.
        QVERIFY(pushStatus(status("41", "1", "4")));
        QVERIFY(GameTime::stepUntil([m] { return !m->gamestart; }));
        QVERIFY(GameTime::stepUntil([m] { return !m->betInFlight(); }, 5.0));
        QCOMPARE(m->totals[4], engine::Money());
        QVERIFY(!m->coins[4]->activeSelf());
        // The server did take the stake, so its balance of 490 is kept although the board shows no
        // bet.
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QStringLiteral("490.00"));
    }

    // No typed or lowered multiplier below 1 reaches the wire.
    void multiplierStaysAWholeNumberOfOneOrMore_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("negative") << "-3";
        QTest::newRow("zero") << "0";
        QTest::newRow("empty") << "";
    }
    // Each row types a value that gives no usable multiplier; the field's handler has to fall back
    // to 1.
    void multiplierStaysAWholeNumberOfOneOrMore() {
        QFETCH(QString, typed);
        openRound("41");
        CPV_Socket_Manager* m = manager();
        m->bet("2");
        m->selectamount(10);
        // Lowering stops at 1 and does not reach 0.
        m->minus();
        QCOMPARE(m->multiPlayerAmout, 1);
        m->betamountmiddle->setText(typed);
        m->onChangeText();
        QCOMPARE(m->multiPlayerAmout, 1);
        // 10 x 1 = 10, and the same figure is expected in the request.
        QCOMPARE(m->betamount, engine::Money::fromWhole(10));
        m_peer.setReply("POST", "/api/ColorPrediction/place_bet", betReply(200));
        m->placebet();
        QVERIFY(GameTime::stepUntil([this] { return requests("/api/ColorPrediction/place_bet") == 1; }));
        const Json sent =
            Json::parse(lastRequest("/api/ColorPrediction/place_bet")["jsonText"].get<std::string>());
        QCOMPARE(sent["amount"].get<std::string>(), std::string("10"));
    }

    void noStakeBeforeAnAmountIsChosen() {
        openRound("41");
        manager()->bet("2");
        manager()->placebet();
        QVERIFY(toasts().contains("Please Select Amount"));
        // Time for a request sent by mistake to reach the peer before the count is read.
        settle(0.2);
        QCOMPARE(requests("/api/ColorPrediction/place_bet"), 0);
    }

    // Only a big bet the server took blocks small, and only until the period changes.
    void bigBlocksSmallOnlyOnceTaken() {
        openRound("41");
        CPV_Socket_Manager* m = manager();
        // A refused big bet must not set the block, so the small bet after it still opens the
        // panel.
        placeBet("15", betReply(406));
        QVERIFY(!m->bigbutton);
        m->bet("16");
        QVERIFY(m->betpanel->activeSelf());

        placeBet("15", betReply(200));
        QVERIFY(m->bigbutton);
        m->bet("16");
        // The block works at two points: choosing small shows a toast and no panel, and placing it
        // anyway brings up the notice below.
        QVERIFY(!m->betpanel->activeSelf());
        QVERIFY(toasts().contains("You cannot place the bet on Small"));
        m->placebet();
        QVERIFY(m_engine->findPath("Canvas/Notice")->activeSelf());
        QCOMPARE(textAt(m_engine->findPath("Canvas/Notice"), 0),
                 QStringLiteral("You cannot place the bet as you have already place the bet on Big"));
        // The block is one-sided: it stops the opposite size, not more stakes on the same one.
        m->bet("15");
        QVERIFY2(m->betpanel->activeSelf(), "a second big bet is allowed");

        // The flag falls with the call itself, before the new period has connected.
        m->changetime(1);
        QVERIFY(!m->bigbutton);
        // openRound pushes to the new namespace, and a push counts as delivered only once the
        // client is connected there.
        QVERIFY(GameTime::stepUntil([this] { return live("/color_prediction_1min"); }, 5.0));
        openRound("52", "/color_prediction_1min", "color_prediction_1min");
        m->bet("16");
        QVERIFY(m->betpanel->activeSelf());
    }

    // The server's result code decides the pop-up; 103 with a win is a win. The colours are the history's.
    void resultShowsTheServersOutcome_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("win");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<bool>("won");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("size");
        // The stake is on 3 in every row, yet this one draws 5 and wins. The outcome therefore has
        // to come from the reply's code and amount, not from comparing the bet with the digit.
        QTest::newRow("won") << 102 << 20.0 << "5" << true << "Green Violet"
                             << "Big";
        QTest::newRow("103 with a win") << 103 << 15.0 << "3" << true << "Green"
                                        << "Small";
        QTest::newRow("lost") << 103 << 0.0 << "0" << false << "Red Violet"
                              << "Small";
    }
    void resultShowsTheServersOutcome() {
        QFETCH(int, code);
        QFETCH(double, win);
        QFETCH(QString, digit);
        QFETCH(bool, won);
        QFETCH(QString, colour);
        QFETCH(QString, size);
        openRound("41");
        placeBet("3", betReply(200));
        m_peer.setJsonReply("/api/ColorPrediction/get_result", {{"win_amount", win},
                                                                {"bet_amount", 10},
                                                                {"diff_amount", 10},
                                                                {"message", "ok"},
                                                                {"code", code}});
        // Opening the screen may already have asked for the profile, so the check below looks for
        // a rise over this count.
        const int profiles = requests("/api/User/profile");
        // An ended round with its digit makes the client ask for the result, and that reply picks
        // the panel.
        QVERIFY(m_peer.emitEvent(Nsp, "color_prediction_status",
                                 Json::array({status("41", "1", digit.toLatin1().constData()).dump()})) > 0);
        CPV_Socket_Manager* m = manager();
        // The two pop-ups have separate widgets; those of the losing one end in 2.
        engine::GameObject* panel = won ? m->winpanel.get() : m->loosepanel.get();
        QVERIFY(GameTime::stepUntil([panel] { return panel->activeSelf(); }, 6.0));
        QVERIFY(!(won ? m->loosepanel : m->winpanel)->activeSelf());
        QCOMPARE((won ? m->resulttext : m->resulttext2)->text(), colour);
        QCOMPARE((won ? m->smallbig : m->smallbig2)->text(), size);
        QCOMPARE((won ? m->result : m->result2)->text(), digit);
        QCOMPARE((won ? m->periodtext : m->periodtext2)->text(), QStringLiteral("Period: 30 Sec 41"));
        const Json asked = lastRequest("/api/ColorPrediction/get_result");
        QVERIFY(asked["urlencoded"].dump().find("\"41\"") != std::string::npos);
        // The ended round's stakes are cleared, so none carries over to the next board.
        QCOMPARE(m->totals[3], engine::Money());
        QVERIFY(!m->coins[3]->activeSelf());
        // 980.00 is only in the profile reply, so this text proves that the refresh reached the
        // screen.
        QVERIFY(GameTime::stepUntil([m] { return m->useramount->text() == "₹980.00"; }));
        QVERIFY(GameTime::stepUntil([this, profiles] { return requests("/api/User/profile") > profiles; }));
        // The fields are gathered from both form encodings, so the test does not depend on which
        // one the client uses. Their order does count in the comparison.
        QStringList profileFields;
        const Json profile = lastRequest("/api/User/profile");
        for (const char* encoding : {"multipart", "urlencoded"})
            for (const Json& part : profile.value(encoding, Json::array()))
                profileFields << QString::fromStdString(part["name"].get<std::string>());
        QCOMPARE(profileFields, QStringList({"fcm", "app_version", "user_id", "token"}));
        // The pop-up has to close by itself; nothing here dismisses it.
        QVERIFY(GameTime::stepUntil([panel] { return !panel->activeSelf(); }, 4.0));
    }

    // Coming back from the background restores the stakes, their markers and the big/small block.
    void returnRestoresStakesAndBlocks() {
        openRound("41");
        CPV_Socket_Manager* m = manager();
        placeBet("15", betReply(200));
        // Pausing and resuming at once replaces the connection. The wait below wants a second
        // recorded socket and just one live, so that the status goes to the new one.
        m_engine->setApplicationPaused(true);
        m_engine->setApplicationPaused(false);
        QVERIFY(m->reconnected);
        QVERIFY(GameTime::stepUntil(
            [this] { return liveCount(Nsp) == 1 && m_peer.socketRecords().size() >= 2; }, 5.0));
        // The local flag and stakes are wiped by hand, so whatever is there afterwards was rebuilt
        // from the status.
        m->bigbutton = false;
        m->totals.fill(engine::Money());
        QVERIFY(pushStatus(status("41", "0", "", {{"my_bet_3", 20}, {"my_bet_big", 50}})));
        // The flag stays set until a status after the return has been handled, which makes it the
        // signal to wait for.
        QVERIFY(GameTime::stepUntil([m] { return !m->reconnected; }));
        QCOMPARE(m->totals[3], engine::Money::fromWhole(20));
        QCOMPARE(m->totals[BigOption], engine::Money::fromWhole(50));
        QCOMPARE(m->totals[SmallOption], engine::Money());
        QVERIFY(m->coins[BigOption]->activeSelf());
        QCOMPARE(textAt(m->coins[BigOption].get(), 0), QStringLiteral("₹50.00"));
        // The block follows from the restored stake: 50 on big sets it, while small has no stake
        // and stays clear.
        QVERIFY(m->bigbutton);
        QVERIFY(!m->smallbutton);
        m->bet("16");
        QVERIFY(!m->betpanel->activeSelf());
    }

    void returnIntoANewRoundClearsTheBoard() {
        openRound("41");
        CPV_Socket_Manager* m = manager();
        placeBet("15", betReply(200));
        m_engine->setApplicationPaused(true);
        m_engine->setApplicationPaused(false);
        // Round 42 is not the one that was left. Its status even carries a stake on 3, and the
        // board must still come out empty.
        QVERIFY(pushStatusWhenLive(status("42", "0", "", {{"my_bet_3", 20}})));
        QVERIFY(GameTime::stepUntil([m] { return !m->reconnected; }));
        for (int option = 0; option < 15; ++option)
            QCOMPARE(m->totals[option], engine::Money());
        QVERIFY(!m->coins[BigOption]->activeSelf());
        QVERIFY(!m->bigbutton);
    }

    // A period change asks for the new period's lists once, and a late reply of the old one shows nothing.
    void periodChangeRefreshesOnceForTheNewPeriod() {
        CPV_Socket_Manager* m = manager();
        // Waiting for the opening request first fixes the count: one from opening plus one from
        // the click below makes the 2 expected at the end.
        QVERIFY(GameTime::stepUntil([this] { return requests("/api/ColorPrediction/myHistory") == 1; }));
        // The old period's late reply has two rows and the new period's has one, so the list's
        // length tells which of them was shown.
        m_peer.setReply(
            "POST", "/api/ColorPrediction/myHistory",
            {{"json", {{"game_data", {betRow("40", "1", "10", "0.00"), betRow("39", "2", "10", "0.00")}}}},
             {"delayMs", 300}});
        m->clickedmyhistory();
        m_peer.setJsonReply("/api/ColorPrediction1Min/myHistory",
                            {{"game_data", {betRow("60", "4", "10", "0.00")}}});
        // The second call repeats the period already chosen and 10 belongs to no period; neither
        // may send requests or change the mode.
        m->changetime(1);
        m->changetime(1);
        m->changetime(10);
        QVERIFY(GameTime::pumpUntil([this, m] {
            return requests("/api/ColorPrediction1Min/myHistory") == 1 &&
                   requests("/api/ColorPrediction1Min/GameHistory") == 1 &&
                   requests("/api/ColorPrediction/myHistory") == 2 && !m->histories->historylist.empty();
        }));
        // Leaves room for a duplicate request or the late reply to show itself before the counts
        // are read.
        settle(1.0);
        QCOMPARE(m->gamemode, 1);
        QCOMPARE(requests("/api/ColorPrediction1Min/myHistory"), 1);
        QCOMPARE(requests("/api/ColorPrediction1Min/GameHistory"), 1);
        QCOMPARE(requests("/api/ColorPrediction/myHistory"), 2);
        QCOMPARE(int(m->histories->historylist.size()), 1);
        QCOMPARE(textAt(m->histories->historylist[0].get(), 0), QStringLiteral("60"));
        QVERIFY(live("/color_prediction_1min"));
        // Changing the period moves the connection: the old namespace has to close, or pushes of
        // both periods would reach the board.
        QVERIFY(!live(Nsp));
        QCOMPARE(m->tabs[1]->color(), QColor(0, 255, 0));
        QCOMPARE(m->tabs[0]->color(), QColor(Qt::white));
    }

    // Add cash opens the wallet's add-cash screen; withdraw leaves for the home scene's panel. Either way
    // the round's connection closes.
    void leavingForTheWalletClosesTheSocket_data() {
        QTest::addColumn<bool>("addCash");
        QTest::newRow("add cash") << true;
        QTest::newRow("withdraw") << false;
    }
    void leavingForTheWalletClosesTheSocket() {
        QFETCH(bool, addCash);
        // An empty scene under this name gives the add-cash button something to load.
        m_engine->scenes().registerDownloadableScene(QStringLiteral("AddCash"), [] {});
        addCash ? manager()->setaddcash() : manager()->setwithdraw();
        // Each way out stores its own flag as the text "true".
        QCOMPARE(engine::PreferenceStore::getString(addCash ? "addcash" : "withdraw"),
                 QStringLiteral("true"));
        QVERIFY(GameTime::stepUntil([this] { return !live(Nsp); }, 5.0));
        // Leaving undoes the portrait turn made on opening.
        QCOMPARE(m_platform.orientation(), engine::Platform::Orientation::LandscapeLeft);
        if (addCash)
            QVERIFY(GameTime::stepUntil(
                [this] { return m_engine->scenes().activeScene().name == QLatin1String("AddCash"); }, 5.0));
    }

    void myBetsShowAtMostElevenRows() {
        // The first four rows each look different: a lost digit, a won size bet, a colour and the
        // two-coloured 0. Eleven fillers follow, so 15 rows arrive and the list has to cut them to
        // 11.
        Json rows = {betRow("41", "7", "10", "0.00"), betRow("40", "16", "10", "19.60"),
                     betRow("39", "10", "10", "0.00"), betRow("38", "0", "10", "0.00")};
        for (int i = 0; i < 11; ++i)
            rows.push_back(betRow("30", "1", "10", "0.00"));
        m_peer.setJsonReply("/api/ColorPrediction/myHistory", {{"game_data", rows}});
        crash::ColourHistories* h = manager()->histories.get();
        h->clickedmyhistory();
        QVERIFY(GameTime::stepUntil([h] { return h->historylist.size() == 11; }));
        // Reaching 11 is not enough; rows still being added would push the count past it during
        // this wait.
        settle(0.2);
        QCOMPARE(int(h->historylist.size()), 11);

        // A row's children are the round, the bet's caption, the colour marks, the size tag and
        // the outcome, which holds a word and an amount.
        engine::GameObject* lost = h->historylist[0].get();
        QCOMPARE(textAt(lost, 0), QStringLiteral("41"));
        QCOMPARE(textAt(lost, 1), QStringLiteral("7"));
        QVERIFY(lost->child(2)->child(0)->activeSelf());
        QCOMPARE(lost->child(2)->child(0)->getComponent<engine::Image>()->color(), QColor(0, 255, 0));
        QCOMPARE(textAt(lost, 3), QStringLiteral("BIG"));
        QCOMPARE(textAt(lost->child(4), 0), QStringLiteral("FAILED"));
        // A lost row shows the stake with a minus, 10 as -₹10.00; a won row shows the amount won
        // with a plus.
        QCOMPARE(textAt(lost->child(4), 1), QStringLiteral("-₹10.00"));
        QCOMPARE(lost->child(4)->child(1)->getComponent<engine::Text>()->color(), QColor(255, 0, 0));

        engine::GameObject* won = h->historylist[1].get();
        QCOMPARE(textAt(won, 1), QStringLiteral("Small"));
        QCOMPARE(textAt(won, 3), QStringLiteral("Small"));
        QCOMPARE(textAt(won->child(4), 0), QStringLiteral("SUCCESS"));
        QCOMPARE(textAt(won->child(4), 1), QStringLiteral("+₹19.60"));

        QCOMPARE(textAt(h->historylist[2].get(), 1), QStringLiteral("Green"));
        // The marks have two forms: child 0 is a single colour and child 1 a pair. For 0 the pair
        // is shown, red first and violet second.
        engine::GameObject* zero = h->historylist[3].get()->child(2);
        QVERIFY(!zero->child(0)->activeSelf());
        QVERIFY(zero->child(1)->activeSelf());
        QCOMPARE(zero->child(1)->child(0)->getComponent<engine::Image>()->color(), QColor(255, 0, 0));
        QCOMPARE(zero->child(1)->child(1)->getComponent<engine::Image>()->color(), QColor(108, 0, 255));
    }

    void gameHistoryAndLastFive() {
        Json rounds = Json::array();
        for (const char* digit : {"5", "2", "0", "9", "4", "6", "1"})
            rounds.push_back({{"id", std::string("4") + digit}, {"winning", digit}});
        // The round list and the last five are filled from this same path, each by its own
        // request.
        m_peer.setJsonReply("/api/ColorPrediction/GameHistory", {{"last_winning", rounds}, {"code", 200}});
        crash::ColourHistories* h = manager()->histories.get();
        h->clickedgamehistory();
        h->refreshLastFive();
        // All seven rounds go into the list, while the coins stop at five.
        QVERIFY(GameTime::stepUntil(
            [h] { return h->gamehistorylist.size() == 7 && h->m_fiveGameDataList.size() == 5; }));
        QVERIFY(h->gamehistpanel->activeSelf());
        QVERIFY(!h->myhistpanel->activeSelf());
        engine::GameObject* five = h->gamehistorylist[0].get();
        QCOMPARE(textAt(five, 1), QStringLiteral("5"));
        QCOMPARE(textAt(five, 2), QStringLiteral("BIG"));
        // 5 uses the pair as well, with green as its first mark.
        QCOMPARE(five->child(3)->child(1)->child(0)->getComponent<engine::Image>()->color(),
                 QColor(0, 255, 0));
        QCOMPARE(textAt(h->gamehistorylist[1].get(), 2), QStringLiteral("SMALL"));
        // The coins keep the reply's order, so the third one is the 0.
        QCOMPARE(textAt(h->m_fiveGameDataList[2].get(), 0), QStringLiteral("0"));
        // The sprite list is not ordered by digit: 0 takes the entry at index 3.
        QCOMPARE(h->m_fiveGameDataList[2]->getComponent<engine::Image>()->sprite(),
                 h->m_gameHistorySpritesList[3]);
    }

    // Each list keeps only the reply to its own latest request: a slow answer to an earlier refresh of the
    // past rounds does not overwrite the later one, and the coins asked for meanwhile still fill.
    void eachListKeepsItsLatestReply() {
        const char* path = "/api/ColorPrediction/GameHistory";
        const auto rounds = [](std::initializer_list<const char*> digits) {
            Json list = Json::array();
            for (const char* digit : digits)
                list.push_back({{"id", std::string("4") + digit}, {"winning", digit}});
            return Json{{"last_winning", list}, {"code", 200}};
        };
        // The screen asked for the coins as it opened.
        QVERIFY(GameTime::stepUntil([this, path] { return requests(path) == 1; }));
        // Lets the opening request's reply be dealt with before the replies are changed.
        settle(0.5);
        // This reply serves one request only, the first of the three refreshes, and comes 300 ms
        // late with two rounds. The later requests get the three rounds set below, so the lengths
        // tell the replies apart.
        m_peer.setReply("POST", path, {{"json", rounds({"1", "2"})}, {"once", true}, {"delayMs", 300}});
        m_peer.setJsonReply(path, rounds({"7", "8", "9"}));
        crash::ColourHistories* h = manager()->histories.get();
        for (int i = 0; i < 3; ++i)
            h->refreshGameHistory();
        h->refreshLastFive();
        // One request from opening, three refreshes and one for the coins make five.
        QVERIFY(GameTime::stepUntil([this, path] { return requests(path) == 5; }));
        // Long enough in real time for the slow answer to have come.
        GameTime::pumpUntil([] { return false; }, 1000);
        // Three rows mean the late reply with two neither replaced the list nor was added to it.
        QCOMPARE(int(h->gamehistorylist.size()), 3);
        QCOMPARE(textAt(h->gamehistorylist[0].get(), 1), QStringLiteral("7"));
        // Three rounds give three coins; the row is not padded to five.
        QCOMPARE(int(h->m_fiveGameDataList.size()), 3);
    }

    void betDetailFillsItsRows() {
        // The reply below names no round, so the "41" expected in the second row has to come from
        // the round opened here.
        openRound("41");
        m_peer.setJsonReply("/api/ColorPrediction/get_bet_details", {{"bet_id_details",
                                                                      {{"id", "81"},
                                                                       {"winning", "3"},
                                                                       {"bet", "16"},
                                                                       {"amount", "10"},
                                                                       {"user_amount", "9.8"},
                                                                       {"comission_amount", "0.2"},
                                                                       {"winning_amount", "0.00"},
                                                                       {"added_date", "2026-12-27"}}},
                                                                     {"message", "ok"},
                                                                     {"code", 200}});
        crash::ColourHistories* h = manager()->histories.get();
        manager()->showDetails("81");
        QVERIFY(GameTime::stepUntil([h] { return h->history->activeSelf(); }));
        // In the order of the rows on screen. Amounts gain the rupee sign and two decimals, a win
        // of 0.00 reads as Failed with "-0.0", and code 16 becomes "small" in lower case.
        const QStringList expected{"81", "41",     "₹10.00", "₹9.80",      "₹0.20",
                                   "3",  "Failed", "-0.0",   "2026-12-27", "small"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(textAt(h->content[i].get(), 1), expected[i]);
        // The request names the bet in a form body and must not carry the session token.
        const std::string form = lastRequest("/api/ColorPrediction/get_bet_details")["urlencoded"].dump();
        QVERIFY(form.find("bet_id") != std::string::npos);
        QVERIFY2(form.find("token") == std::string::npos, form.c_str());
    }

private:
    // Gives null until the scene has built the object, which init relies on while it polls. It is
    // looked up afresh on each call.
    CPV_Socket_Manager* manager() const {
        engine::GameObject* object = m_engine->findPath(QStringLiteral("Canvas/CPV_Socket_Manager"));
        return object ? object->getComponent<CPV_Socket_Manager>() : nullptr;
    }

    // Gives false when the peer delivered the event to no connection, so a test fails at the push
    // and not at a later wait.
    bool push(const QString& event, const char* text, const QString& nsp = Nsp) {
        return m_peer.emitEvent(nsp, event, Json::array({text})) > 0;
    }
    // The record travels as JSON text inside the argument list, not as a nested object.
    bool pushStatus(const Json& record, const QString& nsp = Nsp,
                    const QString& prefix = "color_prediction") {
        return m_peer.emitEvent(nsp, prefix + "_status", Json::array({record.dump()})) > 0;
    }
    // After a return the old socket may still be closing; waiting for one live connection out of
    // at least two recorded ones keeps the status from going to it.
    bool pushStatusWhenLive(const Json& record) {
        return GameTime::stepUntil(
                   [this] { return liveCount(Nsp) == 1 && m_peer.socketRecords().size() >= 2; }, 5.0) &&
               pushStatus(record);
    }

    // A status, then the countdown that opens betting on this client, then a status it handles.
    void openRound(const char* id, const QString& nsp = Nsp, const QString& prefix = "color_prediction") {
        // The first status only makes the round known. The countdown then sets gamestart, and the
        // status after it stores the round's id under "cpid", so the steps cannot change places. A
        // failing check leaves this helper only, and the calling test goes on.
        QVERIFY(pushStatus(status(id, "0"), nsp, prefix));
        QVERIFY(GameTime::stepUntil([this, id] {
            return manager()->currentRound() && manager()->currentRound()->id == QLatin1String(id);
        }));
        QVERIFY(push(prefix + "_timer", "20", nsp));
        QVERIFY(GameTime::stepUntil([this] { return manager()->gamestart; }));
        QVERIFY(pushStatus(status(id, "0"), nsp, prefix));
        QVERIFY(GameTime::stepUntil(
            [id] { return engine::PreferenceStore::getString("cpid") == QLatin1String(id); }));
    }

    // Places a stake of 10 on one code and returns once the reply has been handled. It watches the
    // default period's path, so it does not suit a test that has changed period.
    void placeBet(const char* code, const Json& reply) {
        CPV_Socket_Manager* m = manager();
        // Counting from here lets one test place several bets in turn.
        const int before = requests("/api/ColorPrediction/place_bet");
        m_peer.setReply("POST", "/api/ColorPrediction/place_bet", reply);
        m->bet(QString::fromLatin1(code));
        m->selectamount(10);
        m->placebet();
        // Both conditions are needed: the request has to have reached the peer, and the client has
        // to have finished with the reply.
        QVERIFY(GameTime::stepUntil([this, m, before] {
            return requests("/api/ColorPrediction/place_bet") == before + 1 && !m->betInFlight();
        }));
    }
};

// Unlike the rules test, this one draws sprites and text, so it uses the main that can set up a
// GUI application.
QTEST_MAIN(TestColourTable)
#include "tst_ColourTable.moc"
