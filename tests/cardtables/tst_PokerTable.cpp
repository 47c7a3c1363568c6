/*
 * Plays the poker table scene against a peer process that acts as the server, for both the socket
 * events and the HTTP replies. Setup brings each test to the point where the table has sent its
 * table-users join; a pushed join reply and a trigger then take it to the player's turn. The
 * call_status trigger carries no game state: it makes the table request /api/poker/status and
 * redraw from the answer, so a test sets that answer first, pushes the trigger and waits for the
 * visible change. Actions go the other way and are read back from the peer's record of emits.
 */
#include "account/SpriteManager.h"
#include "cardtables/CardTablesScenes.h"
#include "cardtables/anim/ChaalAnimScript.h"
#include "cardtables/anim/Coinanim.h"
#include "cardtables/anim/GetCoin.h"
#include "cardtables/poker/PokerGameSocketManager.h"
#include "cardtables/poker/PokerSeat.h"
#include "cardtables/poker/PokerTableListing.h"
#include "core/ui/LoaderUtil.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/table/TableSeat.h"
#include "support/GameTime.h"
#include "support/PushBarrier.h"
#include "support/TableFixture.h"

#include <QLoggingCategory>
#include <QtTest>

using Json = PeerProcess::Json;
using cardtables::PokerGameSocketManager;

namespace {

const QString Nsp = QStringLiteral("/poker");
const char* const Me = "7";
const char* const Session = "session-7";

// One row of table_users. The wallet is text, and seat_position is the same in every row, so no
// test may depend on it.
Json seatRow(const char* id, const char* user, const char* name, const char* wallet) {
    return {{"id", id},     {"poker_table_id", "71"}, {"user_id", user},  {"seat_position", 1},
            {"name", name}, {"wallet", wallet},       {"profile_pic", ""}};
}

Json gameUser(const char* user, const char* total, const char* card1 = "", const char* card2 = "") {
    return {{"user_id", user}, {"total_amount", total}, {"card1", card1}, {"card2", card2}, {"packed", "0"}};
}

// The player's turn in a live game against one other player: 40 to call, the other player's bet 100 and
// the player's own 60, the flop on the board.
Json myTurn() {
    // The numbers agree with each other: the pot of 160 is 100 + 60 and the 40 to call is 100 -
    // 60. The row with user 0 is an empty seat, and the player stands last in the list though the
    // table shows him first. The call amount is a number and the pot is text, so both forms get
    // read. Tests that need another situation change a copy of this reply.
    return {{"table_users", Json::array({seatRow("301", "9101", "Meera", "900.00"),
                                         seatRow("0", "0", "", "0"), seatRow("302", Me, "Asha", "440.00")})},
            {"active_game_id", 901},
            {"game_status", 1},
            {"table_amount", 40},
            {"game_users", Json::array({gameUser("9101", "100"), gameUser(Me, "60")})},
            {"chaal", Me},
            {"middle_card", Json::array({{{"card", "RP5"}}, {{"card", "BL5"}}, {{"card", "RS9"}}})},
            {"game_amount", "160"},
            {"cards", Json::array({{{"card1", "BP5"}, {"card2", "RPK"}}})},
            {"check", 0},
            {"winner_user_id", ""},
            {"code", 200}};
}

QStringList s_logged;

// A Qt message handler is a plain function without a context, so the lines go to a file-level
// list. It passes nothing on: while it is installed, messages don't reach the test output.
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    s_logged.push_back(message);
}

} // namespace

// The poker table's controller against the stand-in socket host: the join reply, the status redraw, the
// actions it emits and leaving the table.
class TestPokerTable : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(startPeer(QString(64, u'a')), qPrintable(m_peer.lastError())); }

    void init() {
        setUp({{"id", Me}, {"token", Session}, {"wallet", "500.00"}});
        cardtables::registerScenes(m_engine->scenes());
        keepServices<core::LoaderUtil, account::SpriteManager>();
        m_peer.setJsonReply("/api/poker/get_table_master", {{"table_data", Json::array()}, {"code", 200}});
        m_peer.setJsonReply("/api/poker/status", myTurn());

        m_engine->scenes().loadDownloadableSceneAsync(QStringLiteral("PokerGamePlay"));
        QVERIFY(GameTime::stepUntil([this] { return listing() != nullptr; }, 2.0));
        // Choosing the blind of 50 opens the table and its connection. The two waits below leave a
        // test with the join sent but not yet answered, so TableID is still unset when it starts.
        listing()->Pokerscene(engine::Money::fromWhole(50));
        QVERIFY(GameTime::stepUntil([this] { return connected(); }, 5.0));
        QVERIFY(GameTime::stepUntil([this] { return !emitsOf("table-users").empty(); }));
    }

    void cleanup() { tearDown(); }

    // The join carries the chosen room's blind.
    void joinSendsTheChosenBlind() {
        const Json join = emitsOf("table-users").front();
        QCOMPARE(join, Json({{"user_id", Me}, {"token", Session}, {"blind_1", "50"}}));
    }

    // Only a refusal (406) or a success with a seat names the table; a refusal goes home after its toast.
    void joinReplyNamesTheTableOnlyWithASeat_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("withRow");
        QTest::addColumn<QString>("tableId");
        QTest::addColumn<bool>("refused");
        // Both conditions count: a row with code 500 and a 200 without a row each leave TableID
        // unset. Only 406 shows the toast and leaves.
        QTest::newRow("seated") << 200 << true << "71" << false;
        QTest::newRow("success without a seat") << 200 << false << "" << false;
        QTest::newRow("other code with a row") << 500 << true << "" << false;
        QTest::newRow("other code without rows") << 403 << false << "" << false;
        QTest::newRow("refused with a row") << 406 << true << "71" << true;
        QTest::newRow("refused without rows") << 406 << false << "" << true;
    }
    void joinReplyNamesTheTableOnlyWithASeat() {
        QFETCH(int, code);
        QFETCH(bool, withRow);
        QFETCH(QString, tableId);
        QFETCH(bool, refused);
        const Json rows =
            withRow ? Json::array({{{"poker_table_id", "71"}, {"user_id", Me}}}) : Json::array();
        const Json reply = {{"message", "Table is full"}, {"table_data", rows}, {"code", code}};
        QVERIFY(push("table-users", reply.dump()));
        // Several rows expect no change at all, which leaves nothing to wait for. This makes sure
        // the reply has been handled before TableID is read.
        QVERIFY(support::pushesHandled(m_peer, *manager()->socket, Nsp));
        settle(0.5);
        QCOMPARE(manager()->TableID, tableId);
        QCOMPARE(toasts().contains("Table is full"), refused);
        settle(3.0);
        QCOMPARE(manager()->leftTable(), refused);
    }

    // The raise button shows twice the pot and sends that amount; the slider raises on the bet of the game's
    // first player, not on the player's own.
    void raiseSendsTheAmountItShows() {
        showMyTurn();
        QCOMPARE(manager()->raiseText->text(), QStringLiteral("RAISE \u20B9320.00"));
        QCOMPARE(manager()->callText->text(), QStringLiteral("CALL \u20B940.00"));
        manager()->Raise();
        QVERIFY(GameTime::stepUntil([this] { return !emitsOf("chaal").empty(); }));
        const Json raise = emitsOf("chaal").back();
        QCOMPARE(raise["chaal_type"], "3");
        QCOMPARE(raise["amount"], "320");
        QCOMPARE(raise["game_id"], "901");
        QCOMPARE(raise["raise"], nullptr);
        QVERIFY(!manager()->callRaisePanel->activeSelf());

        // The turn goes round and comes back.
        Json theirs = myTurn();
        // After an action the buttons stay away as long as the status names the player, so the
        // turn has to pass to someone else before he can act again.
        theirs["chaal"] = "9101";
        m_peer.setJsonReply("/api/poker/status", theirs);
        QVERIFY(push("trigger", "call_status"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->chaalID == "9101"; }));
        m_peer.setJsonReply("/api/poker/status", myTurn());
        QVERIFY(push("trigger", "call_status"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->callRaisePanel->activeSelf(); }));

        // 50 percent on top of the first player's 100 gives 150; on the player's own 60 it would
        // be 90.
        manager()->SliderRaise(50.0f);
        QCOMPARE(manager()->sliderText->text(), QStringLiteral("\u20B9150.00"));
        manager()->SliderRaiseButton();
        QVERIFY(GameTime::stepUntil([this] { return emitsOf("chaal").size() == 2; }));
        QCOMPARE(emitsOf("chaal").back()["amount"], "150");
    }

    // The game's first status deals two cards to each player in it, backs up but the player's own; the flop
    // comes from the dealer too.
    void theDealGivesEachPlayerTwoCards() {
        showMyTurn();
        GameTime::stepSeconds(3.0);
        const auto card = [this](const char* path) {
            return m_engine->findPath(QString::fromLatin1(path))->getComponent<engine::Image>();
        };
        for (const char* path : {"Canvas/Table/Seat1/Card1", "Canvas/Table/Seat1/Card2"}) {
            QCOMPARE(card(path)->sprite().name(), QStringLiteral("card back"));
            QCOMPARE(card(path)->transform()->localScale(), QVector3D(1, 1, 1));
        }
        // The status names the card RPK while the sprite's name ends in lower case. Seat cards
        // count from 1, so Card2 is the reply's card2.
        QVERIFY(card("Canvas/Table/Seat0/Card2")->sprite().name().endsWith("rpk"));
        QCOMPARE(card("Canvas/Table/Seat0/Card2")->transform()->position(),
                 m_engine->findPath("Canvas/Table/Seat0/Slot2")->transform()->position());
        // Nobody plays at Seat2, so its cards are not dealt and stay at scale 0.
        QCOMPARE(card("Canvas/Table/Seat2/Card1")->transform()->localScale(), QVector3D(0, 0, 0));
        // Board cards count from 0, so Card2 is the third flop card, RS9.
        QVERIFY(card("Canvas/Table/Board/Card2")->sprite().name().endsWith("rs9"));
        QCOMPARE(card("Canvas/Table/Board/Card2")->transform()->position(),
                 m_engine->findPath("Canvas/Table/Board/Slot2")->transform()->position());
    }

    // The blinds fly into the pot and are gone; a raise flies in and stays with the pot; the winnings fly to
    // the winner, and the next game starts with an empty pot.
    void chipsFlyToThePotAndTheWinningsToTheWinner() {
        showMyTurn();
        engine::GameObject* pot = m_engine->findPath("Canvas/Table/Pot");
        // Two blinds, so two chips. They remove themselves 2.5 s after their start, and the 3 s
        // below outlast them.
        QCOMPARE(pot->getComponentsInChildren<cardtables::ChaalAnimScript>().size(), size_t(2));
        GameTime::stepSeconds(3.0);
        QVERIFY(pot->getComponentsInChildren<cardtables::ChaalAnimScript>().empty());

        Json raised = myTurn();
        raised["chaal"] = "9101";
        // The player's own bet rises from 60 to 200, so the table draws one chip of 140 for the
        // difference. The other bet is unchanged and gives none.
        raised["game_users"][1]["total_amount"] = "200";
        m_peer.setJsonReply("/api/poker/status", raised);
        QVERIFY(push("trigger", "call_status"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->chaalID == "9101"; }));
        const std::vector<cardtables::Coinanim*> flights =
            pot->getComponentsInChildren<cardtables::Coinanim>();
        QCOMPARE(flights.size(), size_t(1));
        QCOMPARE(flights.front()->amount, QStringLiteral("\u20B9140.00"));
        QCOMPARE(manager()->pot->coinstodelete.size(), size_t(1));

        Json over = raised;
        // Status 2 with a winner ends the game. The winnings shown are the reply's game_amount: it
        // was left at 160 here, although the two bets now add up to 300.
        over["game_status"] = 2;
        over["winner_user_id"] = "9101";
        m_peer.setJsonReply("/api/poker/status", over);
        QVERIFY(push("trigger", "call_status"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->gameended; }));
        engine::GameObject* winnings = m_engine->findPath("Canvas/Table/WinText");
        QVERIFY(winnings->activeSelf());
        QCOMPARE(manager()->winText->text(), QStringLiteral("+\u20B9160.00"));
        GameTime::stepSeconds(1.6);
        QCOMPARE(winnings->transform()->position(),
                 m_engine->findPath("Canvas/Table/Seat1")->transform()->position());
        // A second later the raise chip has left both the pot's list and the scene; checking only
        // the list would miss a chip that still shows.
        GameTime::stepSeconds(1.0);
        QVERIFY(manager()->pot->coinstodelete.empty());
        QVERIFY(pot->getComponentsInChildren<cardtables::Coinanim>().empty());
    }

    // Each seat's two cards lie together beside its picture, never one on each side of it.
    void theHoleCardsLieTogetherBesideThePicture() {
        showMyTurn();
        GameTime::stepSeconds(3.0);
        for (int seat = 0; seat < 5; ++seat) {
            const QString at = QStringLiteral("Canvas/Table/Seat%1/").arg(seat);
            // Seat 0 already shows the player's own cards. The others are given faces directly, so
            // that empty seats can be measured as well.
            if (seat > 0)
                m_engine->findPath(at + "Frame")
                    ->parent()
                    ->getComponent<cardtables::PokerSeat>()
                    ->showCards("RPA", "BL2");
            const QRectF frame = screenRect(at + "Frame");
            const QRectF first = screenRect(at + "Card1");
            const QRectF second = screenRect(at + "Card2");
            QVERIFY2(first.left() >= frame.right() && second.left() >= frame.right(), qPrintable(at));
            QVERIFY2(first.intersects(second) || second.left() - first.right() < 8.0, qPrintable(at));
        }
        QVERIFY(m_engine->findPath("Canvas/Table/Seat0/Card1")
                    ->getComponent<engine::Image>()
                    ->sprite()
                    .name()
                    .endsWith("bp5"));
    }

    // Amounts of many digits and cents keep every one: the amount to call was a whole number and the slider
    // a float, which lost the cents.
    void amountsKeepEveryDigit() {
        Json big = myTurn();
        big["table_amount"] = 12345.75;
        big["game_amount"] = "1234567.89";
        // The slider starts at the bet of the first game user, so with no slide made the text and
        // the sent amount are this bet to the last digit.
        big["game_users"][0]["total_amount"] = "1234567.89";
        m_peer.setJsonReply("/api/poker/status", big);
        showMyTurn();
        QCOMPARE(manager()->callText->text(), QStringLiteral("CALL \u20B912345.75"));
        QCOMPARE(manager()->raiseText->text(), QStringLiteral("RAISE \u20B92469135.78"));
        QCOMPARE(manager()->totalBetText->text(), QStringLiteral("Total Bet: \u20B91234567.89"));
        QCOMPARE(manager()->sliderText->text(), QStringLiteral("\u20B91234567.89"));
        manager()->SliderRaiseButton();
        QVERIFY(GameTime::stepUntil([this] { return !emitsOf("chaal").empty(); }));
        QCOMPARE(emitsOf("chaal").back()["amount"], "1234567.89");

        Json theirs = big;
        theirs["chaal"] = "9101";
        m_peer.setJsonReply("/api/poker/status", theirs);
        QVERIFY(push("trigger", "call_status"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->chaalID == "9101"; }));
        m_peer.setJsonReply("/api/poker/status", big);
        QVERIFY(push("trigger", "call_status"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->callRaisePanel->activeSelf(); }));
        manager()->Raise();
        QVERIFY(GameTime::stepUntil([this] { return emitsOf("chaal").size() == 2; }));
        QCOMPARE(emitsOf("chaal").back()["amount"], "2469135.78");
    }

    // One action per turn: a status that still names the player keeps the buttons away, a refusal brings
    // them back with its message.
    void oneActionPerTurn() {
        showMyTurn();
        // Only the first call counts. The second call and the pack come while that action is still
        // unanswered and have to send nothing.
        manager()->Call();
        manager()->Call();
        manager()->Emit_Pack();
        QVERIFY(push("trigger", "call_status"));
        QVERIFY(GameTime::pumpUntil([this] { return !emitsOf("chaal").empty(); }));
        // The checks below are about emits that must not happen, so anything wrongly queued gets
        // half a second to come out first.
        settle(0.5);
        QCOMPARE(emitsOf("chaal").size(), size_t(1));
        QVERIFY(emitsOf("pack-game").empty());
        QVERIFY(!manager()->callRaisePanel->activeSelf());

        // A refused action gives the turn back: the panel returns and the next action is sent
        // again.
        QVERIFY(push("chaal", Json({{"message", "Insufficient balance"}, {"code", 406}}).dump()));
        QVERIFY(GameTime::stepUntil([this] { return manager()->callRaisePanel->activeSelf(); }));
        QVERIFY(toasts().contains("Insufficient balance"));
        manager()->Emit_Pack();
        QVERIFY(GameTime::stepUntil([this] { return !emitsOf("pack-game").empty(); }));
        QCOMPARE(emitsOf("pack-game").back(), Json({{"user_id", Me}, {"token", Session}, {"timeout", "0"}}));
    }

    // Every chaal carries the player's hand code and card sum: 5-5-5-9-k is three of a kind.
    void chaalCarriesTheOwnHand() {
        showMyTurn();
        QCOMPARE(manager()->typetext->text(), QStringLiteral("THREE OF KIND"));
        manager()->Call();
        QVERIFY(GameTime::stepUntil([this] { return !emitsOf("chaal").empty(); }));
        const Json call = emitsOf("chaal").back();
        // The value is 37: the player's own 5 and k, which counts 13, with 5, 5 and 9 on the
        // board. A call is chaal_type 2 with amount 0; the 40 owed isn't sent, whereas a raise
        // does send its amount.
        QCOMPARE(call, Json({{"user_id", Me},
                             {"plus", "0"},
                             {"token", Session},
                             {"rule", "7"},
                             {"value", "37"},
                             {"game_id", "901"},
                             {"chaal_type", "2"},
                             {"amount", "0"},
                             {"raise", nullptr}}));
    }

    // The redraw: the player's seat first, the flop once, and only the check panel when a check is allowed.
    void redrawPlacesTheSeatsAndTheBoard() {
        showMyTurn();
        QCOMPARE(manager()->seats[0]->userId(), QString(Me));
        QCOMPARE(manager()->seats[1]->userId(), QStringLiteral("9101"));
        // The bet comes from game_users and the wallet from table_users. The player is second in
        // one list and third in the other, so rows have to be matched by user and not by position.
        QCOMPARE(manager()->seats[0]->betText->text(), QStringLiteral("Bet \u20B960.00"));
        QCOMPARE(manager()->seats[0]->seat->walletText->text(), QStringLiteral("\u20B9440.00"));
        QCOMPARE(manager()->totalBetText->text(), QStringLiteral("Total Bet: \u20B9160.00"));
        // The flop's reveal grows the cards to full size.
        settle(0.5);
        // All five board cards exist from the start; those not yet open are kept at scale 0, so
        // the scale tells how many are open.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(manager()->middleCards[size_t(i)]->transform()->localScale().x() > 0, i < 3);
        QVERIFY(manager()->middle3anim);

        Json checking = myTurn();
        checking["check"] = 1;
        m_peer.setJsonReply("/api/poker/status", checking);
        QVERIFY(push("trigger", "call_status"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->checkPanel->activeSelf(); }));
        QVERIFY(!manager()->callRaisePanel->activeSelf());
    }

    // A status that no longer seats the player leaves the table.
    void statusWithoutTheOwnSeatGoesHome() {
        manager()->gamestart = true;
        Json gone = myTurn();
        gone["table_users"] = Json::array({seatRow("301", "9101", "Meera", "900.00")});
        m_peer.setJsonReply("/api/poker/status", gone);
        QVERIFY(push("trigger", "call_status"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->leftTable(); }));
    }

    // Going home closes the connection and stops drawing: a later push or status changes nothing.
    void homeClosesTheConnectionAndStopsDrawing() {
        showMyTurn();
        manager()->home();
        QVERIFY(GameTime::stepUntil([this] { return !connected(); }, 5.0));
        const int statusCalls = requests("/api/poker/status");
        Json later = myTurn();
        later["game_amount"] = "999";
        // With the connection closed nothing can be pushed, so the two handlers are called
        // directly, as a reply or trigger already under way would do. The text keeps the old 160
        // and no new status request goes out.
        manager()->applyStatus(later.get<cardtables::PokerGameData>());
        QCOMPARE(manager()->totalBetText->text(), QStringLiteral("Total Bet: \u20B9160.00"));
        manager()->onTrigger(QStringLiteral("call_status"));
        settle(0.5);
        QCOMPARE(requests("/api/poker/status"), statusCalls);
    }

    // Leaving waits for the server's yes; a refusal keeps the player at the table.
    void leaveGoesHomeOnTheServersYes() {
        manager()->CALL_Leave_table();
        QVERIFY(GameTime::stepUntil([this] { return !emitsOf("leave-table").empty(); }));
        QVERIFY(push("leave-table",
                     Json({{"message", "Not now"}, {"table_data", Json::array()}, {"code", 406}}).dump()));
        QVERIFY(GameTime::pumpUntil([this] { return toasts().contains("Not now"); }));
        // Past the wait for an unanswered leave.
        settle(PokerGameSocketManager::leaveFallback + 0.5);
        // An unanswered leave takes the player home after leaveFallback. The refusal has to call
        // that wait off, otherwise the player would be gone by now.
        QVERIFY(!manager()->leftTable());
        manager()->CALL_Leave_table();
        QVERIFY(GameTime::stepUntil([this] { return emitsOf("leave-table").size() == 2; }));
        QVERIFY(push("leave-table",
                     Json({{"message", "Success"}, {"table_data", Json::array()}, {"code", 200}}).dump()));
        QVERIFY(GameTime::stepUntil([this] { return manager()->leftTable(); }, 1.0));
    }

    // The log shows the events a table sends, never the session token they carry.
    void logsCarryNoToken() {
        // The list is shared by the whole file, so it is emptied first. Debug output is then
        // switched on for all categories, because a token could show up in any of them.
        s_logged.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        showMyTurn();
        manager()->Call();
        manager()->Emit_Pack();
        manager()->CALL_Leave_table();
        settle(0.5);
        // The handler is put back before the checks, since a failing QVERIFY returns from the test
        // at once and would leave it installed.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Shows that the log was captured at all; on an empty list the loop below would pass
        // without testing anything.
        QVERIFY(s_logged.join('\n').contains("emit"));
        for (const QString& line : s_logged)
            QVERIFY2(!line.contains(Session), qPrintable(line));
        // The token did go out in this payload, so its absence from the log isn't due to a message
        // that never held it.
        QCOMPARE(emitsOf("leave-table").back(),
                 Json({{"user_id", Me}, {"token", Session}, {"blind_1", nullptr}}));
    }

private:
    // The table past its countdown, redrawn from myTurn().
    // An object's rectangle on the screen.
    QRectF screenRect(const QString& path) const {
        const engine::RectTransform* rect = m_engine->findPath(path)->rectTransform();
        const QRectF local = rect->rect();
        // Two opposite corners are enough for a rectangle that isn't rotated. Their order on the
        // screen may be reversed, top below bottom, which normalized() puts right.
        const QVector3D a = rect->transformPoint(QVector3D(float(local.left()), float(local.top()), 0.0f));
        const QVector3D b =
            rect->transformPoint(QVector3D(float(local.right()), float(local.bottom()), 0.0f));
        return QRectF(a.toPointF(), b.toPointF()).normalized();
    }

    // Brings the table to the player's turn in three steps: the join reply names the table,
    // gamestart skips the countdown, and the trigger with game id 901 makes it fetch the status.
    // It shows whatever status reply is set at that moment, so a test with other numbers has to
    // set them before the call. That reply must give the player a turn without a check, or the
    // last wait runs out.
    void showMyTurn() {
        QVERIFY(push("table-users", Json({{"message", "Success"},
                                          {"table_data", Json::array({{{"poker_table_id", "71"}}})},
                                          {"code", 200}})
                                        .dump()));
        QVERIFY(GameTime::stepUntil([this] { return manager()->TableID == "71"; }));
        manager()->gamestart = true;
        QVERIFY(push("trigger", "901"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->callRaisePanel->activeSelf(); }));
    }

    cardtables::PokerTableListing* listing() const {
        engine::GameObject* object = m_engine->findPath(QStringLiteral("Canvas/Listing"));
        return object ? object->getComponent<cardtables::PokerTableListing>() : nullptr;
    }
    PokerGameSocketManager* manager() const {
        engine::GameObject* object = m_engine->findPath(QStringLiteral("Canvas/Table"));
        return object ? object->getComponent<PokerGameSocketManager>() : nullptr;
    }

    bool connected() { return live(Nsp); }

    bool push(const QString& event, const std::string& text) {
        return m_peer.emitEvent(Nsp, event, Json::array({text})) > 0;
    }

    // The first argument of every emit of the event, parsed.
    std::vector<Json> emitsOf(const std::string& event) {
        // Oldest first, so back() is the latest. An argument sent as text is parsed and one sent
        // as JSON is taken as it is; emits without an argument are skipped.
        std::vector<Json> found;
        for (const Json& emit : emitsOn(Nsp, event))
            if (!emit["args"].empty())
                found.push_back(emit["args"][0].is_string() ? Json::parse(emit["args"][0].get<std::string>())
                                                            : emit["args"][0]);
        return found;
    }
};

QTEST_MAIN(TestPokerTable)
#include "tst_PokerTable.moc"
