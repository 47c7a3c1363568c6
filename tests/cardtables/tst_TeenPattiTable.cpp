/*
 * Plays scripted server replies against the teen patti scene and checks what the player sees and
 * what goes back to the server. Before each test the scene is loaded afresh and waits at the table
 * choice; a test then joins a table or taps a choice panel. Game states reach the full table
 * straight through applyStatus(), while the reduced table gets them by a "trigger" event and an
 * HTTP status call. Results are read back as texts and active objects by scene path, and as the
 * events and requests the peer recorded. Where nothing may happen, a test lets time run on before
 * it checks.
 */
#include "account/ImageUtil.h"
#include "cardtables/CardTablesScenes.h"
#include "cardtables/anim/GetCoin.h"
#include "cardtables/teenpatti/CustomTableTP.h"
#include "cardtables/teenpatti/TPChaalSlider.h"
#include "cardtables/teenpatti/TPSocketManager.h"
#include "cardtables/teenpatti/TableChoice.h"
#include "cardtables/teenpatti/TeenPattiGetTable.h"
#include "cardtables/teenpatti/TeenPattiPrivateHandler.h"
#include "cardtables/teenpatti/TeenPattiScene.h"
#include "cardtables/teenpatti/TeenPattiSeat.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/LoaderUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/GameTime.h"
#include "support/TableFixture.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using Json = PeerProcess::Json;
using namespace cardtables;

namespace {

// A row of "table_users", the people sitting at the table. Amounts travel as strings, and the
// empty picture name is replaced by the test that draws pictures.
Json seat(const char* id, const char* name) {
    return {{"user_id", id}, {"name", name}, {"wallet", "500.00"}, {"profile_pic", ""}};
}

// A row of "game_users", the people dealt into the game, tied to the seat rows by user_id. Flags
// are the strings "0" and "1"; everyone starts unseen.
Json player(const char* id, const char* name, const char* packed = "0") {
    return {{"user_id", id}, {"name", name}, {"packed", packed}, {"seen", "0"}};
}

// A running game of three whose turn is chaal's, with one boot row in the log.
Json running(const char* chaal = "1001") {
    // The two lists are in different orders on purpose to watch: "table_users" runs Ravi, Asha,
    // Meena, but "game_users" runs Asha, Ravi, Meena. So index 1 is the user in the first and Ravi
    // in the second, which matters wherever a test edits a row by index.
    return {{"table_users", {seat("9101", "Ravi"), seat("1001", "Asha"), seat("9102", "Meena")}},
            {"table_detail", {{"boot_value", "10"}, {"pot_limit", "2560"}, {"maximum_blind", "320"}}},
            {"active_game_id", "701"},
            {"game_status", 1},
            {"table_amount", "10"},
            {"game_log", {{{"user_id", "9102"}, {"plus", "0"}, {"seen", "0"}, {"amount", "10"}}}},
            {"game_users", {player("1001", "Asha"), player("9101", "Ravi"), player("9102", "Meena")}},
            {"chaal", chaal},
            {"game_amount", "30"},
            {"code", 200}};
}

// Goes through text and the record parser rather than filling the fields by hand, so the tests
// also cover how strings and numbers in a reply are read.
TPGameResponseData record(const Json& body) {
    return records::parse<TPGameResponseData>(body.dump()).value();
}

// Has to be global, because a Qt message handler is a plain function and can carry no state of its
// own. The test that reads it clears it first.
QStringList g_logged;

// Lines of other categories are dropped and not handed on to the previous handler, so it should
// stay installed only as long as needed.
void keepLogLine(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category) == "cardtables")
        g_logged << message;
}

} // namespace

// The teen patti table and its choice against the stand-in peer, which plays the server's part by script.
class TestTeenPattiTable : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, and one peer then serves the whole run. If the
    // peer can't start, its own error text becomes the failure message.
    void initTestCase() {
        QVERIFY2(startPeer(QStringLiteral("token-for-tests")), qPrintable(m_peer.lastError()));
    }

    // Qt Test runs this before every test and every data row. The stored values are what later
    // checks count on: user 1001, token session-1, a wallet of 1250.50 that makes a boot of 2000
    // too high, and a kept boot of 10 that shows whether a request changed it.
    void init() {
        setUp({{"id", "1001"}, {"token", "session-1"}, {"wallet", "1250.50"}, {"Gettpboot", "10"}});
        // The scenes must be registered before one of them can be loaded by name below.
        registerScenes(m_engine->scenes());
        keepServices<core::LoaderUtil, core::SceneLoader, account::ImageUtil>();
        m_engine->scenes().loadDownloadableSceneAsync("TeenPatti_GamePlay");
        // The load is asynchronous, so the tests would find no objects without this wait.
        QVERIFY(stepPaced([this] { return find("Canvas/TableChoice") != nullptr; }));
    }

    // Qt Test calls this after a failed test too, so a failure does not leave its scene to the
    // next one.
    void cleanup() { tearDown(); }

    // Two unusable replies come first: one says 200 but names no table, the other names table 9
    // but with code 205. A join needs both the code 200 and a table. The good reply at the end
    // shows that the refusals left the table still listening.
    void aJoinReplyWithoutASeatStartsNothing() {
        openTable();
        // The join takes its three values from the stored preferences. Reading at(0) directly is
        // fine because openTable() returns only after the event was recorded.
        QCOMPARE(emitsOf("get-table").at(0)["args"][0],
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"boot_value", "10"}}));
        for (const char* reply : {R"({"message":"Busy","table_data":[],"code":200})",
                                  R"({"message":"Seated","table_data":[{"table_id":"9"}],"code":205})"})
            m_peer.emitEvent("/teenpatti", "get-table", {reply});
        // Gives a wrongly started game three seconds to show itself; checked at once, the two
        // lines below would pass whatever the replies did.
        settlePaced(3.0);
        QVERIFY(table()->TableID.isEmpty());
        QVERIFY(emitsOf("start-game").empty());

        m_peer.emitEvent("/teenpatti", "get-table",
                         {R"({"message":"Success","table_data":[{"table_id":"21"}],"code":200})"});
        // The start may follow the reply only after a pause, hence the longer limit of ten
        // seconds.
        QVERIFY(stepPaced([this] { return !emitsOf("start-game").empty(); }, 10.0));
        QCOMPARE(table()->TableID, QStringLiteral("21"));
        QCOMPARE(text("Canvas/Table/TableId"), QStringLiteral("Table ID: 21"));
    }

    // The stakes, the pot, the table's limits and the balances show every digit with the currency sign: a
    // float stake of 12345.75 showed as 12345.8.
    void amountsShowToTheCent() {
        // One amount is given as a string and the other as a number, since both forms have to come
        // out with exact cents. The second stake is twice the first: 2 x 12345.75 = 24691.50.
        openTable();
        Json reply = running();
        reply["table_amount"] = "12345.75";
        reply["game_amount"] = 1234567.89;
        // Index 1 of "table_users" is the user himself, whose balance is therefore expected in
        // profiles[0] further down.
        reply["table_users"][1]["wallet"] = "1234567.89";
        // This copies the rows, so it has to come after the wallet was changed or the copy would
        // still say 500.00.
        reply["all_users"] = reply["table_users"];
        table()->applyStatus(record(reply));
        QCOMPARE(table()->blindText->text(), QStringLiteral("\u20B912345.75"));
        QCOMPARE(table()->blind2xText->text(), QStringLiteral("\u20B924691.50"));
        QCOMPARE(table()->potText->text(), QStringLiteral("\u20B91234567.89"));
        QCOMPARE(table()->bootText->text(), QStringLiteral("1. Boot Value - \u20B910.00"));
        QCOMPARE(table()->potLimitText->text(), QStringLiteral("2. Pot Value - \u20B92560.00"));
        QCOMPARE(table()->maxBlindText->text(), QStringLiteral("3. Max Blind - \u20B9320.00"));
        // The user takes the first profile although his row is the second in the reply; the others
        // follow him.
        QCOMPARE(table()->profiles[0]->walletText->text(), QStringLiteral("\u20B91234567.89"));
        QCOMPARE(table()->profiles[1]->walletText->text(), QStringLiteral("\u20B9500.00"));
    }

    // The player asked is found by going backwards from the user through "game_users" and wrapping
    // round at the start, skipping those who packed.
    void theSideShowAsksTheNearestPlayerStillIn() {
        openTable();
        Json reply = running();
        // With no players in the game there is nobody to ask, so the call must end without sending
        // an event.
        reply["game_users"] = Json::array();
        table()->applyStatus(record(reply));
        table()->GameSideShow();
        settlePaced();
        QVERIFY(emitsOf("slide-show").empty());

        // The user moves first; the last player packed, so the one before him is asked.
        reply = running();
        // Index 2 is Meena. Backwards from Asha at index 0 the search wraps to Meena, finds her
        // packed and goes on to Ravi, so 9101 is expected.
        reply["game_users"][2]["packed"] = "1";
        table()->applyStatus(record(reply));
        table()->GameSideShow();
        QVERIFY(stepPaced([this] { return !emitsOf("slide-show").empty(); }));
        QCOMPARE(emitsOf("slide-show").at(0)["args"][0]["prev_user_id"], Json("9101"));
    }

    // Both rows are addressed to the user through prev_id. Row 3 has status 2 and row 4 has status
    // 0; the panel must show Meena's row, and the answer must carry id 4.
    void aSideShowAnswerGoesToTheNewestRequest() {
        openTable();
        Json reply = running("9101");
        reply["slide_show"] = {
            {{"id", "3"}, {"user_id", "9101"}, {"prev_id", "1001"}, {"status", "2"}, {"name", "Ravi"}},
            {{"id", "4"}, {"user_id", "9102"}, {"prev_id", "1001"}, {"status", "0"}, {"name", "Meena"}}};
        table()->applyStatus(record(reply));
        QVERIFY(find("Canvas/Table/SideShowRequest")->activeSelf());
        QVERIFY(text("Canvas/Table/SideShowRequest/Message").startsWith("Meena"));
        // Accepting sends type "1" and also closes the panel, with no further status from the
        // server.
        table()->slideshowyes();
        QVERIFY(stepPaced([this] { return !emitsOf("do-slide-show").empty(); }));
        const Json answer = emitsOf("do-slide-show").at(0)["args"][0];
        QCOMPARE(answer["slide_id"], Json("4"));
        QCOMPARE(answer["type"], Json("1"));
        QVERIFY(!find("Canvas/Table/SideShowRequest")->activeSelf());
    }

    // The show panel pairs the user with the last other player; at the end every hand of the game turns face
    // up, the packed ones included.
    void theGameEndShowsTheUserAgainstTheLastPlayerAndEveryHand() {
        // The table sees the game running first and then its end, as it would in play. The later
        // status has no player on turn, game_status 2 and Meena as the winner.
        openTable();
        table()->applyStatus(record(running()));
        Json reply = running("");
        reply["game_status"] = 2;
        reply["winner_user_id"] = "9102";
        // Index 1 is Ravi. He is out of the game, yet his cards are still expected to turn over
        // with the rest.
        reply["game_users"][1]["packed"] = "1";
        // The rows follow the order of "game_users", Asha, Ravi, Meena, and the names list further
        // down has to keep the same order for names[i] to match hands[i].
        const char* hands[3][3] = {{"rpk", "bl8", "bpj"}, {"rs2", "rs7", "bl9"}, {"rpa", "rpq", "rp10"}};
        for (int i : {0, 1, 2})
            for (int card : {0, 1, 2})
                reply["game_users"][i]["card" + std::to_string(card + 1)] = hands[i][card];
        table()->applyStatus(record(reply));
        // The waits follow the stages of the ending: the panel opens, the result appears, the
        // panel closes, and only then are the seats' cards checked.
        QVERIFY(stepPaced([this] { return find("Canvas/Table/ShowPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/Table/ShowPanel/Left/Name"), QStringLiteral("Asha"));
        QCOMPARE(text("Canvas/Table/ShowPanel/Right/Name"), QStringLiteral("Meena"));
        QVERIFY(stepPaced([this] { return text("Canvas/Table/ShowPanel/Result") == "Meena wins"; }, 5.0));
        // The loser's cards are dimmed to half grey while the winner's stay white. The user is on
        // the left and lost, so the left side is the dimmed one.
        QCOMPARE(table()->showLeft->cards[0]->color(), QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f));
        QCOMPARE(table()->showRight->cards[0]->color(), QColor(Qt::white));
        QVERIFY(stepPaced([this] { return !find("Canvas/Table/ShowPanel")->activeSelf(); }, 5.0));
        const QStringList names{"Asha", "Ravi", "Meena"};
        // Waits for the third card of the last hand, then checks all nine, so the loop does not
        // run while cards are still turning.
        QVERIFY(stepPaced([&] { return seatOf("Meena")->cards[2]->sprite().name().endsWith("rp10"); }, 3.0));
        for (int i : {0, 1, 2})
            for (int card : {0, 1, 2})
                QVERIFY2(seatOf(names[i])->cards[size_t(card)]->sprite().name().endsWith(hands[i][card]),
                         qPrintable(names[i]));
    }

    // A turn the user lets run out leaves the table; a move in time keeps him seated.
    void theOwnTurnRunningOutLeavesTheTable() {
        // The times add up to 1.5 + 25 = 26.5 seconds of the turn, plus 0.2 of settling, with the
        // user still seated. The leave must then come within the next five seconds.
        openTable();
        table()->applyStatus(record(running("1001")));
        GameTime::stepSeconds(1.5);
        QVERIFY(find("Canvas/Table/Actions")->activeSelf());
        GameTime::stepSeconds(25.0);
        // Lets an event sent too early reach the peer, so that the empty list below means
        // something.
        settlePaced(0.2);
        QVERIFY(emitsOf("leave-table").empty());
        QVERIFY(stepPaced([this] { return !emitsOf("leave-table").empty(); }, 5.0));
        QCOMPARE(emitsOf("leave-table").at(0)["args"][0]["user_id"], Json("1001"));
    }

    // Moves after 20 seconds and then lets 15 more pass. That makes 35 in all, past the point
    // where an idle user has left in the test above, so the test fails if Chaal() does not stop
    // the countdown.
    void aMoveInTimeKeepsTheUserSeated() {
        openTable();
        table()->applyStatus(record(running("1001")));
        GameTime::stepSeconds(20.0);
        table()->Chaal();
        GameTime::stepSeconds(15.0);
        settlePaced(0.5);
        // Shows that the move really went out; without it, a table that did nothing at all could
        // pass.
        QVERIFY(!emitsOf("chaal").empty());
        QVERIFY(emitsOf("leave-table").empty());
    }

    // On the user's turn the action panel covers none of his cards nor his timer, and no seat's role marker
    // lies on its cards.
    void theActionsAndMarkersLeaveTheCardsClear() {
        // Compares rectangles on the screen instead of positions in the scene tree, because the
        // panel and the seats have different parents.
        openTable();
        table()->applyStatus(record(running("1001")));
        // The action panel appears only some time into the turn, so game time is moved on before
        // it is measured.
        GameTime::stepSeconds(1.5);
        const QRectF actions = screenRect("Canvas/Table/Actions");
        QVERIFY(find("Canvas/Table/Actions")->activeSelf());
        for (const char* own : {"Card1", "Card2", "Card3", "Timer", "TimerText", "Picture", "Name", "Wallet"})
            QVERIFY2(!actions.intersects(screenRect(QStringLiteral("Canvas/Table/Seat0/") + own)), own);
        QVERIFY(!actions.intersects(screenRect("Canvas/Table/SeeButton")));
        for (int seat = 0; seat < 5; ++seat) {
            const QString at = QStringLiteral("Canvas/Table/Seat%1/").arg(seat);
            // The markers are measured whether or not they are shown, which covers the five roles
            // at each seat without having to play a game into every one of them.
            for (const char* mark : {"Blind", "Seen", "Packed", "Waiting", "Winner"})
                for (const char* card : {"Card1", "Card2", "Card3"})
                    QVERIFY2(!screenRect(at + mark).intersects(screenRect(at + card)), qPrintable(at + mark));
        }
    }

    // "See" is offered while the user plays blind and goes once he has seen.
    void theSeeButtonGoesOnceTheCardsAreSeen() {
        // The turn is Ravi's here: the button depends on the user still being blind and not on
        // whose turn it is.
        openTable();
        table()->applyStatus(record(running("9101")));
        QVERIFY(find("Canvas/Table/SeeButton")->activeSelf());
        // The button has to go at once, before a status confirms it. The status that follows, with
        // seen set to "1", must not bring it back.
        table()->SeeGame();
        QVERIFY(!find("Canvas/Table/SeeButton")->activeSelf());
        Json reply = running("9101");
        // Index 0 of "game_users" is the user. His own cards come in the separate "cards" list and
        // not in his player row.
        reply["game_users"][0]["seen"] = "1";
        reply["cards"] = {{{"card1", "rpk"}, {"card2", "bl8"}, {"card3", "bpj"}}};
        table()->applyStatus(record(reply));
        QVERIFY(!find("Canvas/Table/SeeButton")->activeSelf());
        QCOMPARE(text("Canvas/Table/HandLabel"), QStringLiteral("HIGH CARD"));
        // The seen cards rise and grow, the largest on the table.
        engine::Transform* card = find("Canvas/Table/Seat0/Card1")->transform();
        // Read before game time moves on, so it holds the height at which the cards start to rise.
        const float before = card->position().y();
        GameTime::stepSeconds(1.5);
        QVERIFY(card->position().y() > before);
        QVERIFY(card->localScale().x() > 1.4f);
    }

    // A new game sends each player's boot from his seat to the pot; the next game clears them.
    void aNewGameSendsEachBootToThePot() {
        // Three players are in the game, so three chips are expected: a coin under each of the
        // first three seats, and three entries in the pot's list.
        openTable();
        table()->applyStatus(record(running("9101")));
        for (const char* seat : {"Seat0", "Seat1", "Seat2"})
            QVERIFY2(find(QStringLiteral("Canvas/Table/%1/Chips/Coin").arg(seat)), seat);
        // The chips are listed as soon as the status is applied, before their flight is over, so
        // the count needs no wait.
        QCOMPARE(table()->pot->coinstodelete.size(), size_t(3));
        // Long enough for the flight to end; the position below is the chip's resting place.
        GameTime::stepSeconds(1.5);
        engine::GameObject* chip = find("Canvas/Table/Seat1/Chips/Coin");
        const QVector3D landed = chip->transform()->position();
        // Any of the pot's spots will do, since which one a chip lands on is not fixed. The small
        // tolerance allows for rounding in the movement.
        const bool onASpot =
            std::any_of(table()->pot->coins.begin(), table()->pot->coins.end(), [&](const auto& spot) {
                return (spot->transform()->position() - landed).length() < 0.01f;
            });
        QVERIFY(onASpot);
        QCOMPARE(text("Canvas/Table/Seat1/Chips/Coin/Amount"), QStringLiteral("\u20B910.00"));
    }

    // Each move's stake flies from its seat to the pot; a pack's empty one puts nothing there.
    void aMoveFliesItsStakeAndAPackNothing() {
        // Starts with the three boots in the pot, and the expected counts build on them and on
        // each other: a stake of 20 makes 4, the pack's 0 leaves 4, and a stake of 40 makes 5.
        openTable();
        table()->applyStatus(record(running("9101")));
        QCOMPARE(table()->pot->coinstodelete.size(), size_t(3));
        struct Move {
            const char* user;
            const char* amount;
            size_t chipsInPot;
        };
        for (const Move& move : {Move{"9101", "20", 4}, Move{"1001", "0", 4}, Move{"9102", "40", 5}}) {
            // Each reply is built anew, so its log holds just two rows, the latest move and the
            // boot. A new move can therefore not be told from the length of the log.
            Json reply = running("9101");
            // The newest row goes in front, which is where the table looks for the latest move.
            reply["game_log"].insert(
                reply["game_log"].begin(),
                Json{{"user_id", move.user}, {"plus", "0"}, {"seen", "0"}, {"amount", move.amount}});
            table()->applyStatus(record(reply));
            QCOMPARE(table()->pot->coinstodelete.size(), move.chipsInPot);
        }
    }

    // A row's view button joins the reduced table at the row's boot; it mirrors the seats at every trigger,
    // the user first, and shows the server's seconds as the turn's countdown.
    void theReducedTableMirrorsTheSeats() {
        // Has to be set before the trigger is sent, because the trigger makes the table fetch its
        // status over HTTP.
        m_peer.setJsonReply("/api/game/status", running("9101"));
        // The boot of the chosen row, 50, must win over the stored boot of 10.
        list()->viewTable(engine::Money::fromWhole(50));
        QVERIFY(stepPaced([this] { return !emitsOf("get-table").empty(); }));
        QVERIFY(!find("Canvas/TableChoice")->activeSelf());
        QCOMPARE(emitsOf("get-table").at(0)["args"][0]["boot_value"], Json("50"));
        // The user's own balance is there before the join is answered, taken from the stored
        // wallet. The countdown stays hidden until the server has sent seconds.
        QCOMPARE(text("Canvas/TPTable/Seat0/Player/Wallet"), QStringLiteral("\u20B91250.50"));
        QVERIFY(!find("Canvas/TPTable/Countdown")->activeSelf());
        m_peer.emitEvent("/teenpatti", "get-table",
                         {R"({"message":"Success","table_data":[{"table_id":"21"}],"code":200})"});
        m_peer.emitEvent("/teenpatti", "timer", {"17"});
        m_peer.emitEvent("/teenpatti", "trigger", {"701"});
        // Meena is in the last taken seat, so once her name shows, the status has arrived and been
        // drawn and the checks below can read it directly.
        QVERIFY(stepPaced([this] { return text("Canvas/TPTable/Seat2/Player/Name") == "Meena"; }));
        QCOMPARE(reduced()->TableID, QStringLiteral("21"));
        QCOMPARE(reduced()->gameID, QStringLiteral("701"));
        QVERIFY(find("Canvas/TPTable/Countdown")->activeSelf());
        QCOMPARE(text("Canvas/TPTable/Countdown/SocketTimer"), QStringLiteral("Turn 00:17"));
        QCOMPARE(text("Canvas/TPTable/Seat0/Player/Name"), QStringLiteral("Asha"));
        QCOMPARE(text("Canvas/TPTable/Seat1/Player/Name"), QStringLiteral("Ravi"));
        QCOMPARE(text("Canvas/TPTable/Pot"), QStringLiteral("Pot \u20B930.00"));
        QCOMPARE(text("Canvas/TPTable/Boot"), QStringLiteral("Boot \u20B910.00"));
        Json status;
        // There may be several status calls; the loop keeps the last one, which was made when the
        // table and game ids were known.
        for (const Json& record : m_peer.httpRecords())
            if (record["path"] == "/api/game/status")
                status = record["urlencoded"];
        // Form fields are recorded as a list, so this fixes their order as well as their values.
        QCOMPARE(status, Json::parse(R"([{"name":"user_id","value":"1001"},{"name":"table_id","value":"21"},
                                         {"name":"game_id","value":"701"},{"name":"token","value":"session-1"}])"));
        // Three players leave the last two seats free. A free seat hides its player part, shows
        // its "Empty" part and has its turn timer switched off.
        for (const char* seat : {"Seat3", "Seat4"}) {
            const QString at = QStringLiteral("Canvas/TPTable/") + seat;
            QVERIFY(!find(at + "/Player")->activeSelf());
            QVERIFY(find(at + "/Empty")->activeSelf());
            QVERIFY(!find(at)->getComponent<TPChaalSlider>()->enabled());
        }
        QVERIFY(!find("Canvas/TPTable/Seat1/Cards")->activeSelf());

        // Nothing on this table gives a seat the turn; a timer that has it shows the server's seconds.
        auto* timer = find("Canvas/TPTable/Seat1")->getComponent<TPChaalSlider>();
        QVERIFY(timer->enabled());
        QCOMPARE(timer->id, QStringLiteral("9101"));
        // A timer that is enabled still shows neither slider nor ring as long as its seat does not
        // have the turn.
        QVERIFY(!find("Canvas/TPTable/Seat1/Timer/Slider")->activeSelf());
        QVERIFY(!find("Canvas/TPTable/Seat1/Timer/Ring")->activeSelf());
        timer->ischaal = true;
        settlePaced(0.1);
        QCOMPARE(text("Canvas/TPTable/Seat1/Timer/TimerText"), QStringLiteral("17"));
        // The ring runs down with the seconds, green while many are left.
        QVERIFY(timer->ring->gameObject()->activeInHierarchy());
        // The ring shows the share of a 30 second turn that is left, so 17 seconds give 17/30.
        QVERIFY(qAbs(timer->ring->fillAmount() - 17.0f / 30.0f) < 1e-6f);
        QCOMPARE(timer->ring->color(), QColor::fromRgbF(0.0f, 1.0f, 0.0f));
        // The slider runs the other way and shows the time used: 30 - 17 = 13, so 13/30. Values
        // outside the turn are held to the ends, which makes 45 seconds 0 and -3 seconds 1.
        QCOMPARE(timer->slider->value(), timer->sliderValue(17));
        QVERIFY(qAbs(timer->sliderValue(17) - 13.0f / 30.0f) < 1e-6f);
        QCOMPARE(timer->sliderValue(45), 0.0f);
        QCOMPARE(timer->sliderValue(-3), 1.0f);

        // A tick that is no number changes nothing; a long turn counts in minutes.
        QTest::ignoreMessage(QtWarningMsg, "A timer that is not a number is ignored");
        m_peer.emitEvent("/teenpatti", "timer", {"soon"});
        m_peer.emitEvent("/teenpatti", "timer", {"75"});
        // Events arrive in the order they were sent, so once 75 is there, "soon" has been handled
        // before it. 75 seconds read as 01:15.
        QVERIFY(stepPaced([this] { return reduced()->chaaltimer == 75; }));
        QCOMPARE(text("Canvas/TPTable/Countdown/SocketTimer"), QStringLiteral("Turn 01:15"));
        // Seconds below zero count as zero, so the text never shows a minus sign.
        QCOMPARE(TPSocketManager::countdownText(-3), QStringLiteral("Turn 00:00"));
    }

    // A refused join is shown and, a moment later, the reduced table closes its connection and goes home.
    void aRefusedReducedTableGoesHome() {
        // The code 406 means a refusal in this event, whereas a reply to an HTTP table request
        // with the same code counts as a yes.
        list()->viewTable(engine::Money::fromWhole(50));
        QVERIFY(stepPaced([this] { return !emitsOf("get-table").empty(); }));
        m_peer.emitEvent("/teenpatti", "get-table",
                         {R"({"message":"You need at least 500 chips","table_data":[],"code":406})"});
        QVERIFY(stepPaced([this] { return toasts().contains("You need at least 500 chips"); }));
        // The message must be readable before the table goes: after half a second the connection
        // is still open, and within five more it is closed.
        settlePaced(0.5);
        QVERIFY(!closed());
        QVERIFY(stepPaced([this] { return closed(); }, 5.0));
    }

    void theSeatsDrawTheirPlayersPictures() {
        // Both replies are in place before the table opens. Ravi's picture exists and is plain
        // green; Meena's answers 404, which covers the failing path in the same run.
        m_peer.setReply("GET", "/data/post/tp-ravi.png", {{"base64", greenPng().toBase64().toStdString()}});
        m_peer.setReply("GET", "/data/post/tp-meena.png", {{"status", 404}, {"text", "gone"}});
        openTable();
        Json reply = running();
        // These are indices into "table_users", where Ravi is 0 and Meena is 2.
        reply["table_users"][0]["profile_pic"] = "tp-ravi.png";
        reply["table_users"][2]["profile_pic"] = "tp-meena.png";
        // Every status names the seats' pictures again.
        for (int push = 0; push < 20; ++push) {
            // Twenty statuses in quick succession arrive both while the pictures are loading and
            // after they are done. The request counts at the end must still be 1 for each picture.
            table()->applyStatus(record(reply));
            settlePaced(0.05);
        }
        engine::Image* ravi = seatPicture("Ravi");
        engine::Image* meena = seatPicture("Meena");
        // seatPicture() gives null if no seat shows the name, so this guards the uses below.
        QVERIFY(ravi && meena);
        QVERIFY(stepPaced([ravi] { return ravi->sprite().name().endsWith("/data/post/tp-ravi.png"); }));
        QVERIFY(ravi->gameObject()->activeInHierarchy());
        QCOMPARE(ravi->color(), QColor(Qt::white));
        // Paints the picture by itself onto a transparent square. Green in the middle and nothing
        // at the corner show that it is cut to a circle.
        QImage drawn(68, 68, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        ravi->paint(painter, QRectF(0, 0, 68, 68));
        painter.end();
        QCOMPARE(drawn.pixelColor(34, 34).rgb(), QColor(Qt::green).rgb());
        QCOMPARE(drawn.pixelColor(1, 1).alpha(), 0);
        // A picture that cannot come leaves the player's initials in the seat's circle, and is not asked
        // for again.
        QCOMPARE(meena->sprite().name(), QStringLiteral("initials M"));
        QCOMPARE(meena->color(), QColor(Qt::white));
        QCOMPARE(gets("/data/post/tp-ravi.png"), 1);
        QCOMPARE(gets("/data/post/tp-meena.png"), 1);
    }

    // An empty seat is its outline and its "Empty" mark: no frame of a player around it, no plate.
    void anEmptySeatReadsAsOne() {
        // Three players sit at the table, so the loop meets both kinds of seat and checks the same
        // parts on each, with opposite results.
        openTable();
        table()->applyStatus(record(running()));
        settlePaced(0.1);
        int empty = 0;
        for (int index = 0; index < TeenPattiScene::seatCount; ++index) {
            const QString at = QStringLiteral("Canvas/Table/Seat%1/").arg(index);
            // The name decides which seats count as taken; frame, plate, mark and picture must
            // then agree with it.
            const bool taken = !text(at + "Name").isEmpty();
            empty += taken ? 0 : 1;
            QCOMPARE(find(at + "Frame")->activeSelf(), taken);
            QCOMPARE(find(at + "Empty")->activeSelf(), !taken);
            QCOMPARE(find(at + "Plate")->activeSelf(), taken);
            const QString picture = find(at + "Picture")->getComponent<engine::Image>()->sprite().name();
            QVERIFY2((picture == "empty seat") == !taken, qPrintable(at + picture));
        }
        // Guards the loop itself: if every seat had a name or none had, the checks above would
        // cover only one kind.
        QCOMPARE(empty, TeenPattiScene::seatCount - 3);
    }

    void leavingClosesTheConnectionAndStopsDrawing() {
        openTable();
        table()->leave();
        QVERIFY(stepPaced([this] { return !emitsOf("leave-table").empty(); }));
        QCOMPARE(emitsOf("leave-table").at(0)["args"][0]["user_id"], Json("1001"));
        // The server's answer to the leave comes before the connection is expected to end.
        m_peer.emitEvent("/teenpatti", "leave-table", {R"({"message":"Success","code":200})"});
        QVERIFY(stepPaced([this] {
            for (const Json& socket : m_peer.socketRecords())
                if (socket["namespace"] == "/teenpatti" && socket["disconnect"].is_null())
                    return false;
            return true;
        }));
        // Counted after the connections have ended. A trigger sent after that must lead to no new
        // status call.
        const int before = statusCalls();
        m_peer.emitEvent("/teenpatti", "trigger", {"call_status"});
        settlePaced();
        QCOMPARE(statusCalls(), before);
    }

    void aMoveIsLoggedWithoutTheToken() {
        openTable();
        // Starts from an empty list so that only lines from the move below are looked at.
        g_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepLogLine);
        // Only this call runs with the handler in place, so the line has to be logged during the
        // call itself. The old handler goes back before the next QVERIFY, because a failing check
        // returns at once and would leave ours installed.
        table()->Chaal();
        qInstallMessageHandler(previous);
        QVERIFY(stepPaced([this] { return !emitsOf("chaal").empty(); }));
        // The token must be in the event that is sent; it is only the log that has to do without
        // it.
        QCOMPARE(emitsOf("chaal").at(0)["args"][0]["token"], Json("session-1"));
        // value(0) gives an empty string when no such line was logged, and the next check then
        // fails cleanly instead of reading past the end of the list.
        const QString line = g_logged.filter("emit chaal").value(0);
        QVERIFY2(line.contains("\"user_id\":\"1001\""), qPrintable(line));
        QVERIFY2(!line.contains("session-1") && !line.contains("token"), qPrintable(line));
    }

    void onlyABootFromOneUpToTheWalletIsSent_data() {
        // An empty "sent" means that no request may go out. The stored wallet is 1250.50, so 2000
        // is above it.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("negative") << "-5"
                                  << "";
        QTest::newRow("over the wallet") << "2000"
                                         << "";
        QTest::newRow("five") << "5"
                              << "5";
    }
    // Types the same boot into both panels, since the private and the custom table share the
    // limits.
    void onlyABootFromOneUpToTheWalletIsSent() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        m_peer.setJsonReply("/api/game/get_private_table",
                            {{"message", "Success"}, {"table_id", 5001}, {"code", 200}});
        m_peer.setJsonReply("/api/game/get_customise_table", {{"message", "Success"}, {"code", 200}});
        engine::GameObject* privatePanel = find("Canvas/TableChoice/PrivatePanel");
        privatePanel->setActive(true);
        find("Canvas/TableChoice/PrivatePanel/BootInput")->getComponent<engine::InputField>()->setText(typed);
        privatePanel->getComponent<TeenPattiPrivateHandler>()->createtable();
        engine::GameObject* customPanel = find("Canvas/TableChoice/CustomPanel");
        customPanel->setActive(true);
        find("Canvas/TableChoice/CustomPanel/BootInput")->getComponent<engine::InputField>()->setText(typed);
        customPanel->getComponent<CustomTableTP>()->createtable();
        // Requests that are expected are waited for; for those that are not, the settling below
        // gives them time to turn up.
        if (!sent.isEmpty())
            QVERIFY(stepPaced([this] {
                return !bootsSentTo("/api/game/get_private_table").isEmpty() &&
                       !bootsSentTo("/api/game/get_customise_table").isEmpty();
            }));
        settlePaced();
        // Compares the whole list, so a boot that was sent twice fails as well.
        for (const char* path : {"/api/game/get_private_table", "/api/game/get_customise_table"})
            QCOMPARE(bootsSentTo(path), sent.isEmpty() ? QStringList() : QStringList{sent});
    }

    // The slider stands at 1 when the panel opens. That value is sent, and once the server agrees
    // it replaces the stored boot of 10.
    void theCustomPanelSendsTheSliderWhenNothingIsTyped() {
        m_peer.setJsonReply("/api/game/get_customise_table", {{"message", "Success"}, {"code", 200}});
        engine::GameObject* customPanel = find("Canvas/TableChoice/CustomPanel");
        customPanel->setActive(true);
        customPanel->getComponent<CustomTableTP>()->createtable();
        QVERIFY(stepPaced([this] { return find("Canvas/Table")->activeSelf(); }));
        QCOMPARE(bootsSentTo("/api/game/get_customise_table"), QStringList{"1"});
        QCOMPARE(engine::PreferenceStore::getString("Gettpboot"), QStringLiteral("1"));
        QVERIFY(!find("Canvas/TableChoice")->activeSelf());
    }

    // The server's yes (200, or 406 for a table it already holds) keeps the boot and opens the table; any
    // other code shows its message and changes nothing.
    void aTableRequestFollowsTheVerdict_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("made");
        // Both panels go through the same three verdicts, as they must treat the codes alike.
        for (const char* panel : {"PrivatePanel", "CustomPanel"}) {
            QTest::addRow("%s made", panel) << panel << 200 << true;
            QTest::addRow("%s already held", panel) << panel << 406 << true;
            QTest::addRow("%s refused", panel) << panel << 403 << false;
        }
    }
    void aTableRequestFollowsTheVerdict() {
        QFETCH(QString, panel);
        QFETCH(int, code);
        QFETCH(bool, made);
        const Json reply = {{"message", "No table for you"}, {"table_id", 5001}, {"code", code}};
        // Both addresses answer alike, and the sum below must be exactly 1, so a panel that also
        // asked the other address would be caught.
        m_peer.setJsonReply("/api/game/get_private_table", reply);
        m_peer.setJsonReply("/api/game/get_customise_table", reply);
        createAt(panel, "5");
        QVERIFY(stepPaced([this] {
            return requests("/api/game/get_private_table") + requests("/api/game/get_customise_table") == 1;
        }));
        // The request being recorded does not mean its reply was handled; this lets the reply take
        // effect.
        settlePaced();
        QCOMPARE(find("Canvas/Table")->activeSelf(), made);
        QCOMPARE(find("Canvas/TableChoice")->activeSelf(), !made);
        // On a refusal the stored boot is still the 10 from init(), so 5 is kept only after a yes.
        QCOMPARE(engine::PreferenceStore::getString("Gettpboot"), made ? QString("5") : QString("10"));
        QCOMPARE(toasts(), made ? QStringList() : QStringList{"No table for you"});
        // Only a private table is named by the reply and marked as the player's own.
        const bool own = made && panel == "PrivatePanel";
        // The custom panel gets the same table_id in its reply but must not store it.
        QCOMPARE(engine::PreferenceStore::getString("table_id"), own ? QString("5001") : QString());
        QCOMPARE(engine::PreferenceStore::getString("create"), own ? QString("create") : QString());
    }

    void aBootNotAllowedSaysWhy_data() {
        const QString custom = QStringLiteral("CustomPanel");
        const QString aboveWallet = QStringLiteral("You cannot enter an amount greater than your wallet");
        const QString range = QStringLiteral("Choose a boot from 1 up to your wallet");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("custom, above the wallet") << custom << "2000" << aboveWallet;
        QTest::newRow("custom, zero") << custom << "0" << range;
        // The private panel names the range whatever the boot.
        QTest::newRow("private, above the wallet") << QStringLiteral("PrivatePanel") << "2000" << range;
    }
    void aBootNotAllowedSaysWhy() {
        QFETCH(QString, panel);
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        // The toast is expected right after the tap, with no waiting: the boot is checked on the
        // spot and not by the server.
        createAt(panel, typed);
        QCOMPARE(toasts(), QStringList{toast});
    }

    void oneTableRequestAtATime() {
        // The delay of 300 ms keeps the first request open while the second tap, with a boot of 6,
        // is made.
        for (const char* path : {"/api/game/get_private_table", "/api/game/get_customise_table"})
            m_peer.setReply("POST", path, {{"json", {{"message", "Busy"}, {"code", 403}}}, {"delayMs", 300}});
        for (const char* panel : {"PrivatePanel", "CustomPanel"}) {
            createAt(panel, "5");
            createAt(panel, "6");
        }
        // One message per panel: four taps, but only two requests were answered. The lists below
        // show that each of them carried the first boot, 5.
        QVERIFY(stepPaced([this] { return toasts().count("Busy") == 2; }));
        QCOMPARE(bootsSentTo("/api/game/get_private_table"), QStringList{"5"});
        QCOMPARE(bootsSentTo("/api/game/get_customise_table"), QStringList{"5"});
        // Once answered, the panel asks again.
        createAt("CustomPanel", "6");
        QVERIFY(stepPaced([this] { return toasts().count("Busy") == 3; }));
        // The 6 is now accepted, which shows that a refusal also ends the waiting and does not
        // lock the panel.
        QCOMPARE(bootsSentTo("/api/game/get_customise_table"), (QStringList{"5", "6"}));
    }

    // Closing a panel while its request is out drops the request; opened again, the panel asks again.
    void aPanelClosedMidRequestAsksAgain_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("path");
        // The "join" column picks the action, since the private panel has two requests that can be
        // cut short.
        QTest::addColumn<bool>("join");
        QTest::newRow("private, create") << "PrivatePanel"
                                         << "/api/game/get_private_table" << false;
        QTest::newRow("private, join") << "PrivatePanel"
                                       << "/api/game/join_table" << true;
        QTest::newRow("custom, create") << "CustomPanel"
                                        << "/api/game/get_customise_table" << false;
    }
    void aPanelClosedMidRequestAsksAgain() {
        QFETCH(QString, panel);
        QFETCH(QString, path);
        QFETCH(bool, join);
        // The delay leaves time to close the panel after the request has reached the server and
        // before its answer is back.
        m_peer.setReply(
            "POST", path,
            {{"json", {{"message", "Success"}, {"table_id", 5001}, {"code", 200}}}, {"delayMs", 300}});
        const auto ask = [&] {
            if (join)
                joinAt("5001");
            else
                createAt(panel, "5");
        };
        const std::string asked = path.toStdString();
        ask();
        // The panel may be closed only once the request is out; closed earlier, the test would not
        // be about a request in flight.
        QVERIFY(stepPaced([&] { return requests(asked) == 1; }));
        find("Canvas/TableChoice/" + panel)->setActive(false);
        ask();
        // If the panel still took itself to be waiting for the dropped answer, the second tap
        // would be ignored and the count would stay at 1.
        QVERIFY(stepPaced([&] { return requests(asked) == 2; }, 20.0));
        QVERIFY(stepPaced([this] { return find("Canvas/Table")->activeSelf(); }, 20.0));
    }

private:
    // Types boot into the panel's boot field and taps its create button.
    void createAt(const QString& panel, const QString& boot) {
        // Also opens the panel again if it was closed, which the test of closing mid-request
        // relies on. The boot is set before the tap because the tap is what reads it.
        find("Canvas/TableChoice/" + panel)->setActive(true);
        find("Canvas/TableChoice/" + panel + "/BootInput")->getComponent<engine::InputField>()->setText(boot);
        if (panel == "PrivatePanel")
            find("Canvas/TableChoice/" + panel)->getComponent<TeenPattiPrivateHandler>()->createtable();
        else
            find("Canvas/TableChoice/" + panel)->getComponent<CustomTableTP>()->createtable();
    }

    // Types code into the private panel's join field and taps its join button.
    void joinAt(const QString& code) {
        // The panel must be active before its button can be used, just as for a player.
        find("Canvas/TableChoice/PrivatePanel")->setActive(true);
        find("Canvas/TableChoice/PrivatePanel/JoinCode")->getComponent<engine::InputField>()->setText(code);
        find("Canvas/TableChoice/PrivatePanel")->getComponent<TeenPattiPrivateHandler>()->JoinTPPrivate();
    }

    void openTable() {
        // Set first, so that a status call made at any time after the opening gets a running game.
        m_peer.setJsonReply("/api/game/status", running());
        openChosenTable(table(), find("Canvas/TableChoice"));
        // Returns once the join has been sent but leaves it unanswered, so TableID is still empty.
        // Tests that call applyStatus() themselves don't need the answer.
        QVERIFY(stepPaced([this] { return !emitsOf("get-table").empty(); }));
    }

    std::vector<Json> emitsOf(const char* event) { return emitsOn("/teenpatti", event); }

    // Lists the boots in the order they were sent, one per request that had the field, so the list
    // shows both values and repeats. It is empty if nothing was sent to the path.
    QStringList bootsSentTo(const char* path) {
        QStringList boots;
        for (const Json& record : m_peer.httpRecords())
            if (record["path"] == path)
                for (const Json& field : record["urlencoded"])
                    if (field["name"] == "boot_value")
                        boots << QString::fromStdString(field["value"].get<std::string>());
        return boots;
    }

    int statusCalls() { return requests("/api/game/status"); }

    // The picture of the seat whose name shows player.
    engine::Image* seatPicture(const QString& player) const {
        // Goes by the name drawn at the seat, because the seat order differs from the order of
        // rows in a reply.
        for (int seat = 0; seat < 5; ++seat)
            if (text(QStringLiteral("Canvas/Table/Seat%1/Name").arg(seat)) == player)
                return find(QStringLiteral("Canvas/Table/Seat%1/Picture").arg(seat))
                    ->getComponent<engine::Image>();
        return nullptr;
    }

    // Looked up anew at each use, so no pointer is kept from one loaded scene to the next.
    TeenPattiGetTable* list() const { return find("Canvas/TableChoice")->getComponent<TeenPattiGetTable>(); }
    TPSocketManager* reduced() const { return find("Canvas/TPTable")->getComponent<TPSocketManager>(); }
    // Every "/teenpatti" connection has ended.
    bool closed() {
        // Also true if there was never a connection, so a caller first waits until the join has
        // been sent.
        for (const Json& socket : m_peer.socketRecords())
            if (socket["namespace"] == "/teenpatti" && socket["disconnect"].is_null())
                return false;
        return true;
    }
    // An object's rectangle on the screen.
    QRectF screenRect(const QString& path) const {
        // Takes two opposite corners to the screen, which is enough for an object that isn't
        // rotated. normalized() keeps width and height positive if an axis points the other way,
        // as intersects() is then easier to reason about.
        const engine::RectTransform* rect = find(path)->rectTransform();
        const QRectF local = rect->rect();
        const QVector3D a = rect->transformPoint(QVector3D(float(local.left()), float(local.top()), 0.0f));
        const QVector3D b =
            rect->transformPoint(QVector3D(float(local.right()), float(local.bottom()), 0.0f));
        return QRectF(a.toPointF(), b.toPointF()).normalized();
    }

    // Null if no seat shows the name. Its callers use the result directly, so the player must have
    // been drawn by then.
    TeenPattiSeat* seatOf(const QString& player) const {
        for (int seat = 0; seat < 5; ++seat)
            if (text(QStringLiteral("Canvas/Table/Seat%1/Name").arg(seat)) == player)
                return find(QStringLiteral("Canvas/Table/Seat%1").arg(seat))->getComponent<TeenPattiSeat>();
        return nullptr;
    }

    TeenPattiSocketManager* table() const {
        return find("Canvas/Table")->getComponent<TeenPattiSocketManager>();
    }
};

// Runs the private slots as tests without a GUI application; painting into a QImage works without
// one. The generated moc file is included after it because the class with Q_OBJECT is defined in
// this source and not in a header.
QTEST_GUILESS_MAIN(TestTeenPattiTable)
#include "tst_TeenPattiTable.moc"
