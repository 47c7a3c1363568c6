/*
 * Plays whole turns at the points table, and choices in its lobby, against a scripted server peer.
 * Most table tests call dealt, which seats the user, starts game 501 and deals 13 cards, and many
 * go on with drawOne for the fourteenth. A test then acts on GameManager as a player would, or
 * pushes a socket event, and checks the hand, the scene objects and the emits. Status replies are
 * fetched by the client after a "trigger" event, so a test sets the reply first and emits the
 * trigger second. Game time moves only when a test steps it, while the peer answers in real time.
 */
#include "RummyTableFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/lobby/PointRummyTableManager.h"
#include "rummy/table/CachetaConnection.h"
#include "rummy/table/ChaalSlider.h"
#include "rummy/table/GameManager.h"
#include "rummy/table/HandCardView.h"
#include "rummy/table/TableSeat.h"
#include "support/GameTime.h"

#include <QtTest>

using Json = PeerProcess::Json;
using namespace rummy;

namespace {

// By suit prefix these are rp2 to rp4, bl5 to bl7 with bl9, two rs9 with rsa, and bpj to bpk: 3 +
// 4 + 3 + 3 = 13 cards. With BL9 as the joker card the nines are wild. Several tests rely on this
// make-up, so changing a card can alter the declaration and the group count.
const QStringList Dealt{"rp2", "rp3", "rp4", "bl5", "bl6", "bl7", "rs9",
                        "rs9", "bpk", "bpq", "bpj", "bl9", "rsa"};

// A running game whose turn is chaal's, with the open pile's top card.
Json running(const char* chaal, const char* pileTop = "RS5", const char* game = "501") {
    // Codes travel in upper case, such as "RS5", while the hand and the scene objects use lower
    // case. The users' order matters too: finished edits game_users by index.
    return {{"message", "Success"},
            {"table_users", {tableUser("1001", "Asha"), tableUser("9001", "Ravi")}},
            {"table_detail", {{"boot_value", "80.00"}}},
            {"active_game_id", game},
            {"game_status", 1},
            {"game_users", {{{"user_id", "1001"}, {"packed", "0"}}, {{"user_id", "9001"}, {"packed", "0"}}}},
            {"chaal", chaal},
            {"drop_card", {{{"card", pileTop}}}},
            {"joker", "BL9"},
            {"code", 200}};
}

// Starts from a running reply so that the game id and the table stay the same, and turns it into a
// result. User 1001 has no "win" and 9001 has no "cards", which the result rows have to cope with;
// the win is a number rather than text.
Json finished(const char* game = "501") {
    Json reply = running("", "RS5", game);
    reply["game_status"] = 2;
    reply["winner_user_id"] = "9001";
    reply["game_users"][0]["name"] = "Asha";
    reply["game_users"][1]["name"] = "Ravi";
    reply["game_users"][1]["win"] = 12345.75;
    reply["game_users_cards"] = {
        {{"user", {{"user_id", "1001"}, {"cards", {{{"card_group", "0"}, {"cards", {"RP2"}}}}}}}},
        {{"user", {{"user_id", "9001"}}}}};
    return reply;
}

// An object's rectangle on the 1280 x 720 screen (pixels from the bottom-left, y up).
QRectF screenRect(const engine::GameObject* object) {
    const engine::RectTransform* rect = object->rectTransform();
    const QRectF local = rect->rect();
    const QVector3D a = rect->transformPoint(QVector3D(float(local.left()), float(local.top()), 0.0f));
    const QVector3D b = rect->transformPoint(QVector3D(float(local.right()), float(local.bottom()), 0.0f));
    // normalized() puts the corners in order whichever way the transform turned them. As y points
    // up, top() of the result is the smaller y, the edge that is lower on the screen.
    return QRectF(a.toPointF(), b.toPointF()).normalized();
}

// What an object draws: its own rectangle joined with its active children's that show a picture or text.
QRectF drawnRect(const engine::GameObject* object) {
    // The object's own rectangle counts only when no direct child draws anything. A null rectangle
    // joined with another gives the other, so the first drawing child starts the area.
    QRectF drawn;
    for (const engine::GameObject* child : object->children()) {
        if (!child->activeSelf())
            continue;
        const engine::Text* text = child->getComponent<engine::Text>();
        // An empty text takes up no visible room, so a seat without a name is not charged for its
        // text box.
        if (child->getComponent<engine::Image>() || (text && !text->text().isEmpty()))
            drawn = drawn.united(screenRect(child));
    }
    return drawn.isNull() ? screenRect(object) : drawn;
}

} // namespace

// The points table and lobby on game time against the stand-in peer, which plays the server's part by
// script: the socket pushes, the status replies, and what the screen emits in answer.
class TestPointTable : public QObject, public RummyTableFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(startRummyPeer(), qPrintable(m_peer.lastError())); }

    // The points table is chosen by player count and boot alone; no table id is stored, which is
    // why the seat request carries a null "Id".
    void init() {
        setUpRummy(
            {{"id", "1001"}, {"token", "session-1"}, {"Getpointplayer", "2"}, {"Getpointboot", "80.00"}});
    }

    void cleanup() { tearDown(); }

    void getTableSendsTheStoredChoiceWithNulls() {
        openTable();
        const Json emit = emitsOf("get-table").at(0);
        QCOMPARE(emit["args"][0], Json({{"user_id", "1001"},
                                        {"token", "session-1"},
                                        {"no_of_players", "2"},
                                        {"tournament_id", nullptr},
                                        {"boot_value", "80.00"},
                                        {"Id", nullptr}}));
        // With two players the third seat on is hidden.
        QVERIFY(!find("Canvas/Table/Seat2")->activeSelf());
        QVERIFY(find("Canvas/Table/Seat1")->activeSelf());
    }

    // Follows one draw from the tap to the new card. The status reply gives the wild card, the
    // pile and the seats, and the server's get-card answer is what brings the hand to 14.
    void dealAndDrawFromTheDeck() {
        dealt();
        GameManager* hand = manager();
        QCOMPARE(hand->hand().cardCount(), 13);
        QCOMPARE(hand->hand().wildcardName(), QStringLiteral("bl9"));
        QVERIFY(find("Canvas/Table/wildcardlocation/WildCard"));
        QCOMPARE(connection()->openPileTop(), QStringLiteral("rs5"));
        QVERIFY(find("Canvas/Table/Discard_Area/rs5"));
        // The seats: the user's own first, the bot opposite with its timer running.
        QCOMPARE(text("Canvas/Table/Seat1/Name"), QStringLiteral("Ravi"));
        QCOMPARE(text("Canvas/Table/Seat1/Wallet"), QStringLiteral("\u20B9100.00"));
        // A taken seat has its name plate; an empty one shows no plate.
        QVERIFY(find("Canvas/Table/Seat1/Plate")->activeSelf());
        QVERIFY(!find("Canvas/Table/Seat2/Plate")->activeSelf());

        hand->clickedDeck();
        // A second tap while the card is on its way sends nothing.
        hand->clickedDeck();
        QVERIFY(stepPaced([this] { return emitsOf("get-card").size() == 1; }));
        m_peer.emitEvent("/rummy", "get-card",
                         {R"({"message":"Success","code":200,"card":[{"cards":"BP10"}]})"});
        QVERIFY(stepPaced([hand] { return hand->hand().cardCount() == 14; }));
        // The drawn card opens a group of its own.
        const RummyHand& cards = hand->hand();
        // Counts the groups that hold cards. The index groups - 1 below is the last filled one,
        // given that filled groups come before empty ones.
        int groups = 0;
        for (const HandGroup& group : cards.groups())
            groups += group.empty() ? 0 : 1;
        QCOMPARE(cards.groups()[size_t(groups - 1)].size(), size_t(1));
        QCOMPARE(hand->drawnard, cards.groups()[size_t(groups - 1)].front().id);

        // Holding 14 cards, the deck refuses with a warning and no emit.
        hand->getcard = true;
        hand->clickedDeck();
        QCOMPARE(text("Canvas/Table/Warning"), GameManager::fourteenCardsText);
        // Time to let an unwanted second get-card reach the peer before the count is taken.
        settlePaced();
        QCOMPARE(emitsOf("get-card").size(), size_t(1));
    }

    // The wild card is BL9, so RP9 on the pile is a joker by rank, whatever its suit. The refusal
    // leaves getcard set: the user has not used up the draw.
    void aJokerOnThePileCannotBeTaken() {
        dealt("RP9");
        GameManager* hand = manager();
        hand->clickedPile();
        QVERIFY(toasts().contains(GameManager::jokerPickText));
        QVERIFY(hand->getcard);
        settlePaced();
        QVERIFY(emitsOf("get-drop-card").empty());
    }

    void discardSendsOnceAndLandsOnTheServersWord() {
        dealt();
        GameManager* hand = manager();
        drawOne("BP10");
        const int drawn = hand->drawnard;
        hand->tapCard(drawn);
        hand->clickedDiscard();
        // Sent while the first discard waits for its answer. The count is checked again after the
        // settle, because a second emit would arrive a little later than the first.
        hand->clickedDiscard();
        QVERIFY(stepPaced([this] { return emitsOf("drop-card").size() == 1; }));
        settlePaced();
        QCOMPARE(emitsOf("drop-card").size(), size_t(1));
        const Json drop = emitsOf("drop-card").at(0)["args"][0];
        QCOMPARE(drop["card"], Json("BP10"));
        // The card stays in the hand until the server accepts the discard, so the count is still
        // 14 although the emit has gone out.
        QCOMPARE(hand->hand().cardCount(), 14);
        m_peer.emitEvent("/rummy", "drop-card", {R"({"message":"Success","code":200})"});
        QVERIFY(stepPaced([hand] { return hand->hand().cardCount() == 13; }));
        // openPileTop keeps the value from the last status reply. The discarded card is already
        // shown on the pile, but no new status has named it yet.
        QCOMPARE(connection()->openPileTop(), QStringLiteral("rs5"));
        QVERIFY(find("Canvas/Table/Discard_Area/bp10"));
        // A second answer for the same discard changes nothing.
        m_peer.emitEvent("/rummy", "drop-card", {R"({"message":"Success","code":200})"});
        settlePaced();
        QCOMPARE(hand->hand().cardCount(), 13);
    }

    // With any code but success the discard is undone: the hand keeps 14 cards, and nothing stays
    // in flight that would hold up another try.
    void aRefusedDiscardKeepsTheCard() {
        dealt();
        GameManager* hand = manager();
        drawOne("BP10");
        hand->tapCard(hand->drawnard);
        hand->clickedDiscard();
        QVERIFY(stepPaced([this] { return emitsOf("drop-card").size() == 1; }));
        m_peer.emitEvent("/rummy", "drop-card", {R"({"message":"Not your turn","code":406})"});
        QVERIFY(stepPaced([this] { return toasts().contains("Not your turn"); }));
        QCOMPARE(hand->hand().cardCount(), 14);
        QVERIFY(!hand->discardInFlight());
        // The card goes back into its row, lowered, and the discard button goes with the selection.
        QVERIFY(hand->uplist.isEmpty());
        QVERIFY(!find("Canvas/Table/DiscardButton")->activeSelf());
        // One second of game time lets the card settle in its row before its height is read.
        settlePaced(1.0);
        const HandCardView* card = find("Canvas/Table/Hand/bp10")->getComponent<HandCardView>();
        QVERIFY(!card->raised);
        QCOMPARE(card->rectTransform()->anchoredPosition().y(), 0.0f);
    }

    void theTurnRunningOutThrowsTheDrawnCardLocally() {
        dealt();
        GameManager* hand = manager();
        drawOne("BP10");
        // Seat0 is the user's own seat. Its timer does not begin at once, so the test waits up to
        // 8 seconds of game time for it.
        TableSeat* own = find("Canvas/Table/Seat0")->getComponent<TableSeat>();
        QVERIFY(stepPaced([own] { return own->timer->begin; }, 8.0));
        // The seat's ring shows what is left of the turn, in the timer's colour.
        const engine::Image* ring = own->timer->ring.get();
        QVERIFY(ring && ring->gameObject()->activeInHierarchy());
        // sliderValue grows with the time used, and the ring shows the remainder: a value of 0.25
        // would leave the ring filled to 0.75.
        QCOMPARE(ring->fillAmount(), 1.0f - ChaalSlider::sliderValue(own->timer->timer));
        QCOMPARE(ring->color(), ChaalSlider::fillColour(own->timer->timer));
        // The server moves the turn on: the user's timer stops with 14 cards held.
        m_peer.setJsonReply("/api/rummy/status", running("9001", "RS5"));
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        QVERIFY(stepPaced([hand] { return hand->hand().cardCount() == 13; }));
        QVERIFY(!ring->gameObject()->activeSelf());
        QCOMPARE(hand->drawnard, 0);
        // The hand went back to 13 without an emit. The throw is local, since the server has
        // already passed the turn on, and drawnard is 0 because no drawn card is left.
        QVERIFY(emitsOf("drop-card").empty());
    }

    // The card on the finish slot is the first of the hand and not the drawn one. When the turn
    // passes, the slot's card is the one that must go.
    void aFinishSlotCardIsThrownWhenTheTurnRunsOut() {
        dealt();
        GameManager* hand = manager();
        drawOne("BP10");
        TableSeat* own = find("Canvas/Table/Seat0")->getComponent<TableSeat>();
        QVERIFY(stepPaced([own] { return own->timer->begin; }, 8.0));
        const int card = hand->hand().cards().front().id;
        hand->beginDrag(card);
        hand->dragCard(card, {5, 5});
        hand->releaseCard(card, find("Canvas/Table/FinishDesk"));
        QVERIFY(hand->finished);
        QVERIFY(find("Canvas/declaredialogue")->activeSelf());
        m_peer.setJsonReply("/api/rummy/status", running("9001", "RS5"));
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        QVERIFY(stepPaced([hand] { return !hand->finished; }));
        QVERIFY(!find("Canvas/declaredialogue")->activeSelf());
        // The dialogue closes and finished is cleared first, while the hand still has 14 cards.
        // The card itself leaves a little later, so the two states are awaited separately.
        QCOMPARE(hand->hand().cardCount(), 14);
        QVERIFY(stepPaced([hand, card] { return !hand->hand().card(card); }, 1.0));
        QCOMPARE(hand->hand().cardCount(), 13);
    }

    // Finishing and discarding both need a fourteenth card. With 13, each drop target refuses with
    // its own warning and the hand stays as it was.
    void dragRefusalsOfA13CardHand() {
        dealt();
        GameManager* hand = manager();
        const int card = hand->hand().cards().front().id;
        hand->beginDrag(card);
        hand->dragCard(card, {5, 5});
        hand->releaseCard(card, find("Canvas/Table/FinishDesk"));
        QCOMPARE(text("Canvas/Table/Warning"), GameManager::drawToFinishText);
        QVERIFY(!hand->finished);
        hand->beginDrag(card);
        hand->dragCard(card, {5, 5});
        hand->releaseCard(card, find("Canvas/Table/Discard_Area"));
        QCOMPARE(text("Canvas/Table/Warning"), GameManager::drawToDiscardText);
        QCOMPARE(hand->hand().cardCount(), 13);
    }

    void aLateStatusReplyStillRedrawsTheTable() {
        dealt();
        GameManager* hand = manager();
        // The first call's reply (the bot's turn) arrives after the second's (the user's): each reply
        // redraws the table as it arrives.
        m_peer.setReply("POST", "/api/rummy/status",
                        {{"status", 200}, {"json", running("9001")}, {"delayMs", 300}, {"once", true}});
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        // dealt already caused the first status call, so this trigger makes the second. Waiting
        // for it ensures that the slow reply is the one taken before another is set.
        QVERIFY(stepPaced([this] { return statusCalls() == 2; }));
        m_peer.setJsonReply("/api/rummy/status", running("1001"));
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        QVERIFY(stepPaced([this] { return statusCalls() == 3; }));
        // Long enough in real time for the slow reply to arrive.
        settlePaced(4.0);
        QCOMPARE(connection()->gameDataList.size(), size_t(1));
        // The slow reply names 9001 and lands last, so the turn shown is the bot's even though the
        // later call said 1001.
        QCOMPARE(connection()->gameDataList.front().chaal, QStringLiteral("9001"));
        QVERIFY(!hand->ischaal);
        QVERIFY(find("Canvas/Table/Seat1")->getComponent<TableSeat>()->timer->ischaal);
        QVERIFY(!find("Canvas/Table/Seat0")->getComponent<TableSeat>()->timer->ischaal);
    }

    // Here the delayed reply belongs to a game whose result is already on screen. It has the same
    // game id with status 1, and applying it would take the panel down and hand the user a turn.
    void aFinishedGameReportedRunningLateIsIgnored() {
        dealt();
        m_peer.setReply("POST", "/api/rummy/status",
                        {{"status", 200}, {"json", running("1001")}, {"delayMs", 300}, {"once", true}});
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        QVERIFY(stepPaced([this] { return statusCalls() == 2; }));
        m_peer.setJsonReply("/api/rummy/status", finished());
        m_peer.emitEvent("/rummy", "trigger", {"501"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        // The reply that left before the result arrives now, without game time passing meanwhile.
        QTest::qWait(1500);
        settlePaced(1.5);
        QVERIFY(find("Canvas/ResultPanel")->activeSelf());
        QVERIFY(!manager()->getcard);
        QVERIFY(!find("Canvas/Table/Seat0")->getComponent<TableSeat>()->timer->ischaal);
        QCOMPARE(connection()->gameDataList.front().game_status, 2);
    }

    void aTableWithoutTheUserStartsOver() {
        // The home scene is registered with an empty builder so that the change of scene has
        // somewhere to go.
        m_engine->scenes().registerScene(QStringLiteral("OPTHomePage"), [] {});
        openTable();
        Json reply = running("1001");
        reply["table_users"] = {tableUser("9001", "Ravi"), tableUser("9002", "Mira")};
        m_peer.setJsonReply("/api/rummy/status", reply);
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "OPTHomePage"; }));
    }

    void thePileShowsItsJokerFromTheFirstStatus_data() {
        QTest::addColumn<QString>("pileTop");
        QTest::addColumn<bool>("badged");
        // The wild card of the status is the nine of clubs.
        QTest::newRow("a nine") << "RP9" << true;
        QTest::newRow("another rank") << "RS5" << false;
    }

    void thePileShowsItsJokerFromTheFirstStatus() {
        QFETCH(QString, pileTop);
        QFETCH(bool, badged);
        openTable();
        m_peer.setJsonReply("/api/rummy/status", running("1001", qPrintable(pileTop)));
        m_peer.emitEvent("/rummy", "get-table",
                         {R"({"message":"Success","table_data":[{"table_id":"12"}],"code":200})"});
        m_peer.emitEvent("/rummy", "trigger", {"501"});
        // The pile's top object is named after the card in lower case, so RP9 is looked up as rp9.
        const QString top = "Canvas/Table/Discard_Area/" + pileTop.toLower();
        QVERIFY(stepPaced([this, top] { return find(top); }));
        // Nothing is dealt yet: the badge comes from the status alone.
        QCOMPARE(manager()->hand().cardCount(), 0);
        // RP9 shares its rank with the wild card BL9 and gets a child named Joker; RS5 does not.
        QCOMPARE(find(top + "/Joker") != nullptr, badged);
    }

    // Which finish button is used does not matter: the hand left after the finishing card decides.
    void theDeclarationFollowsTheHand_data() {
        QTest::addColumn<QString>("finishing");
        QTest::addColumn<bool>("anyway");
        // Event names are matched letter for letter, so "wrong-delclare" has to be spelled here as
        // the client emits it.
        QTest::addColumn<QString>("sent");
        // Without the drawn ten the hand holds two pure sequences and two groups made with nines (the
        // jokers); without the three of hearts its first group breaks.
        QTest::newRow("valid hand, Declare") << "bp10" << false << "declare";
        QTest::newRow("valid hand, Declare anyway") << "bp10" << true << "declare";
        QTest::newRow("broken hand, Declare") << "rp3" << false << "wrong-delclare";
        QTest::newRow("broken hand, Declare anyway") << "rp3" << true << "wrong-delclare";
    }

    void theDeclarationFollowsTheHand() {
        QFETCH(QString, finishing);
        QFETCH(bool, anyway);
        QFETCH(QString, sent);
        dealt();
        drawOne("BP10");
        finishWith(finishing, anyway);
        // The finishing card goes out as an ordinary discard first. The declaration follows once
        // the server has accepted it, when the hand is down to the 13 cards being judged.
        QCOMPARE(emitsOf("drop-card").at(0)["args"][0]["card"], Json(finishing.toUpper().toStdString()));
        const QByteArray event = sent.toLatin1();
        QVERIFY(stepPaced([this, event] { return !emitsOf(event.constData()).empty(); }));
        settlePaced();
        // The settle gives a second declaration time to appear, so these two checks establish that
        // exactly one of the two events was sent, and sent once.
        QVERIFY(emitsOf(sent == "declare" ? "wrong-delclare" : "declare").empty());
        QCOMPARE(emitsOf(event.constData()).size(), size_t(1));
    }

    // finishWith has the server accept the card while it is still moving. The card must
    // nevertheless end as a child of the finish slot, centred on it and with no movement left
    // running.
    void theFinishingCardStaysOnTheFinishSlot() {
        dealt();
        drawOne("BP10");
        finishWith("bp10", false);
        engine::GameObject* card = find("Canvas/Table/FinishDesk/bp10");
        QVERIFY(card);
        settlePaced(1.0);
        const QRectF slot = screenRect(find("Canvas/Table/FinishDesk"));
        QCOMPARE(screenRect(card).center(), slot.center());
        QVERIFY(!engine::Tweens::isTweening(card->rectTransform()));
    }

    // At 1280 x 720, with the widest hand (14 cards in six groups) and a card of the first group raised:
    // no control, seat, label, card or table area covers another (only the hand's cards overlap, fanned).
    void theTableKeepsItsPartsApart_data() {
        QTest::addColumn<QString>("players");
        QTest::newRow("two players") << "2";
        QTest::newRow("six players") << "6";
    }

    void theTableKeepsItsPartsApart() {
        QFETCH(QString, players);
        // The table reads the player count when it opens, so it is stored before dealt.
        engine::PreferenceStore::setString("Getpointplayer", players);
        dealt();
        if (players == "6") {
            // Every seat taken, so that each shows its name and balance.
            Json full = running("1001");
            full["table_users"] = {tableUser("1001", "Asha"), tableUser("9001", "Ravi"),
                                   tableUser("9002", "Mira"), tableUser("9003", "Kabir"),
                                   tableUser("9004", "Zoya"), tableUser("9005", "Dev")};
            m_peer.setJsonReply("/api/rummy/status", full);
            m_peer.emitEvent("/rummy", "trigger", {"call_status"});
            // The new status redraws the table. The wait covers the last seat's name and the right
            // to draw, because drawOne fails if the deck refuses the tap.
            QVERIFY(
                stepPaced([this] { return text("Canvas/Table/Seat5/Name") == "Dev" && manager()->getcard; }));
        }
        drawOne("BP10");
        GameManager* hand = manager();
        // Taking bpk into a group of its own adds one to the group opened by the drawn card. Then
        // a card of the first group is raised, which also brings up the discard button.
        hand->tapCard(cardNamed("bpk"));
        hand->clickedGroupButton();
        hand->tapCard(hand->hand().groups()[0].front().id);
        settlePaced(1.0);
        int groups = 0;
        for (const HandGroup& group : hand->hand().groups())
            groups += group.empty() ? 0 : 1;
        // A guard for the layout check itself: with fewer groups the hand would be narrower and
        // the overlaps looked for below might not show.
        QCOMPARE(groups, 6);
        QVERIFY(find("Canvas/Table/DiscardButton")->activeSelf());

        // Parts are compared only across different kinds. Giving all hand cards one kind lets them
        // overlap each other in the fan, while a card on a button is still found.
        struct Part {
            QString kind;
            QString path;
            QRectF rect;
        };
        std::vector<Part> parts;
        const auto add = [&parts](const QString& kind, const engine::GameObject* object, const QRectF& rect) {
            // A hidden part covers nothing, so it is left out; at a table for two this drops the
            // seats from Seat2 on.
            if (object->activeInHierarchy())
                parts.push_back({kind, object->path(), rect});
        };
        for (const char* control :
             {"DropButton", "GroupButton", "DiscardButton", "DeclareBack", "LeaveButton", "Music", "Sound",
              "TableId", "GameId", "Info", "PureSequenceTick", "SequenceTick", "ScoreTick", "placeholderCard",
              "Discard_Area", "FinishDesk", "FinishLabel", "wildcardlocation/WildCard"}) {
            const engine::GameObject* object = find(QStringLiteral("Canvas/Table/") + control);
            add(QString::fromLatin1(control), object, screenRect(object));
        }
        for (int i = 0; i < 6; ++i) {
            const engine::GameObject* seat = find(QStringLiteral("Canvas/Table/Seat%1").arg(i));
            // A seat is measured by what it draws, so its name, balance and plate count even where
            // they reach past the seat's own box. Its name serves as the kind, so seats are
            // checked against one another.
            add(seat->name(), seat, drawnRect(seat));
        }
        for (const engine::GameObject* label : find("Canvas/Table/Labels")->children())
            add(label->name(), label, screenRect(label));
        for (const engine::GameObject* card : find("Canvas/Table/Hand")->children())
            add(QStringLiteral("card"), card, screenRect(card));

        const QRectF screen(0, 0, 1280, 720);
        QStringList faults;
        // Faults are collected rather than asserted one by one, so a single run names every part
        // that is out of place.
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!screen.contains(parts[i].rect))
                faults.push_back(parts[i].path + " leaves the screen");
            // Starting at i + 1 visits each pair once. Rectangles that merely share an edge do not
            // intersect for QRectF, so parts may touch.
            for (size_t j = i + 1; j < parts.size(); ++j)
                if (parts[i].kind != parts[j].kind && parts[i].rect.intersects(parts[j].rect))
                    faults.push_back(parts[i].path + " and " + parts[j].path + " overlap");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void theResultPanelLeavesTheHeaderAndTitlesItsColumns() {
        dealt();
        m_peer.setJsonReply("/api/rummy/status", finished());
        m_peer.emitEvent("/rummy", "trigger", {"501"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        const QRectF panel = screenRect(find("Canvas/ResultPanel"));
        QVERIFY(QRectF(0, 0, 1280, 720).contains(panel));
        for (const char* top : {"TableId", "GameId", "Info", "LeaveButton", "Music", "Sound"})
            QVERIFY2(!panel.intersects(screenRect(find(QStringLiteral("Canvas/Table/") + top))), top);
        // The path finds the first row, and its columns stand for those of the other rows.
        const engine::GameObject* row = find("Canvas/ResultPanel/Rows/Content/RESULT_PENAL");
        const QRectF title = screenRect(find("Canvas/ResultPanel/Title"));
        for (const char* column : {"Text0", "Text1", "Cards", "Text2", "Text3", "Text4"}) {
            const engine::GameObject* header = find(QStringLiteral("Canvas/ResultPanel/Header/") + column);
            QVERIFY2(header && !text(header->path()).isEmpty(), column);
            const QRectF box = screenRect(header);
            // Over its column, between the panel's title and the first row.
            QCOMPARE(box.center().x(), screenRect(row->findPath(QString::fromLatin1(column))).center().x());
            // With y pointing up, bottom() is the upper edge. A header ending at y 500 passes
            // under a title whose top() is 500 or more, and its own top() must not fall below the
            // row's upper edge.
            QVERIFY2(box.bottom() <= title.top() && box.top() >= screenRect(row).bottom(), column);
        }
    }

    void theResultShowsOnceAndTheNextGameStarts() {
        dealt();
        m_peer.setJsonReply("/api/rummy/status", finished());
        m_peer.emitEvent("/rummy", "trigger", {"501"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        QCOMPARE(find("Canvas/ResultPanel/Rows/Content")->childCount(), 2);
        // Row texts: name, result, score, the amount won; a player without cards shows ten backs.
        QCOMPARE(text("Canvas/ResultPanel/Rows/Content/RESULT_PENAL/Text1"), QStringLiteral("Looser"));
        // The reply has no win for user 1001, and the missing amount prints as zero.
        QCOMPARE(text("Canvas/ResultPanel/Rows/Content/RESULT_PENAL/Text3"), QStringLiteral("\u20B90.00"));
        QCOMPARE(find("Canvas/ResultPanel/Rows/Content")
                     ->child(1)
                     ->findPath("Text3")
                     ->getComponent<engine::Text>()
                     ->text(),
                 QStringLiteral("\u20B912345.75"));
        QCOMPARE(find("Canvas/ResultPanel/Rows/Content")->child(1)->findPath("Cards")->childCount(), 10);
        // The same trigger fetches the same finished reply again. The list of final results must
        // keep its one entry, or the result would be handled twice.
        m_peer.emitEvent("/rummy", "trigger", {"501"});
        settlePaced();
        QCOMPARE(connection()->gameDataListFinal.size(), size_t(1));
        // The first countdown runs 5 seconds, then the table resets and asks for the next game.
        QVERIFY(stepPaced([this] { return emitsOf("start-game").size() == 1; }, 7.0));
        QVERIFY(!find("Canvas/ResultPanel")->activeSelf());
        QCOMPARE(manager()->hand().cardCount(), 0);
        // From the second result on the countdown uses the kind's own length instead of the first
        // one.
        QCOMPARE(connection()->countdownTime, RummyTableKind::points().nextCountdown);
        // A late reply for the finished game shows nothing again.
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        settlePaced();
        QVERIFY(!find("Canvas/ResultPanel")->activeSelf());
    }

    // No status reply has announced a game, so the pushed cards belong to nothing and the hand
    // stays empty.
    void aHandForNoGameIsIgnored() {
        openTable();
        m_peer.emitEvent("/rummy", "my-card", {R"({"cards":[{"card":"RP2"}],"code":200})"});
        settlePaced();
        QCOMPARE(manager()->hand().cardCount(), 0);
    }

    void refusedTableLeavesAndGoesHome() {
        openTable();
        m_peer.emitEvent("/rummy", "get-table", {R"({"message":"Low balance","table_data":[],"code":406})"});
        QVERIFY(stepPaced([this] { return toasts().contains("Low balance"); }));
        QVERIFY(stepPaced([this] { return emitsOf("leave-table").size() == 1; }, 2.0));
        // Leaving sends a null player count although "2" is stored as the choice.
        QCOMPARE(emitsOf("leave-table").at(0)["args"][0]["no_of_players"], Json(nullptr));
    }

    void lobbyListsTablesAndOpensTheChoice() {
        // Of the four tables, those with boots "0.00" and "0" are dropped, which leaves two rows.
        // The last table sends its values as numbers, so the lobby has to read both forms.
        m_peer.setJsonReply("/api/rummy/get_table_master",
                            {{"message", "Success"},
                             {"table_data",
                              {{{"point_value", "0.05"}, {"boot_value", "0.00"}, {"online_members", "1"}},
                               {{"point_value", "0.10"}, {"boot_value", "80.00"}, {"online_members", "4"}},
                               {{"point_value", "0.20"}, {"boot_value", "0"}, {"online_members", "0"}},
                               {{"point_value", 1}, {"boot_value", 1234567.89}, {"online_members", "2"}}}},
                             {"code", 200}});
        m_engine->scenes().loadDownloadableSceneAsync("PointTable");
        // A zero boot, however written, gets no row.
        QVERIFY(stepPaced([this] {
            return find("Canvas/Panel/List/Content") && find("Canvas/Panel/List/Content")->childCount() == 2;
        }));
        QCOMPARE(text("Canvas/Panel/List/Content/Row/PointValue"), QStringLiteral("\u20B90.10"));
        QCOMPARE(text("Canvas/Panel/List/Content/Row/MinEntry"), QStringLiteral("\u20B980.00"));
        engine::GameObject* last = find("Canvas/Panel/List/Content")->child(1);
        QCOMPARE(last->findPath("MinEntry")->getComponent<engine::Text>()->text(),
                 QStringLiteral("\u20B91234567.89"));
        QCOMPARE(text("Canvas/Panel/List/Content/Row/MaxPlayers"), QStringLiteral("2"));
        auto* lobby = find("Canvas/PointTable")->getComponent<PointRummyTableManager>();
        // Choosing six players refreshes the column in the rows already listed; the number of
        // tables does not change.
        lobby->chooseSixPlayers();
        QVERIFY(stepPaced([this] { return text("Canvas/Panel/List/Content/Row/MaxPlayers") == "6"; }));
        QCOMPARE(find("Canvas/Panel/List/Content")->childCount(), 2);
        lobby->rummyScene(engine::Money::fromWhole(80), "6");
        // A second choice made before the scene has changed is ignored: the preferences checked
        // next hold the first one, 80 and "6".
        lobby->rummyScene(engine::Money::fromWhole(1), "2");
        QCOMPARE(engine::PreferenceStore::getString("Getpointplayer"), QStringLiteral("6"));
        QCOMPARE(engine::PreferenceStore::getString("Getpointboot"), QStringLiteral("80"));
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "Rummy_13"; }, 5.0));
    }

    void aSeatedPlayerReturnsToTheTableAfterTwoSeconds() {
        m_peer.setJsonReply("/api/rummy/get_table_master",
                            {{"message", "Seated"},
                             {"table_data", {{{"boot_value", "800.00"}, {"no_of_players", "6"}}}},
                             {"code", 205}});
        m_engine->scenes().loadDownloadableSceneAsync("PointTable");
        // init stored "80.00" and two players, so "800" and "6" can only come from the seat in the
        // reply. The boot is stored without its decimals.
        QVERIFY(stepPaced([] { return engine::PreferenceStore::getString("Getpointboot") == "800"; }));
        QCOMPARE(engine::PreferenceStore::getString("Getpointplayer"), QStringLiteral("6"));
        // After 1.5 seconds the lobby must still be on screen; the table then has up to 2 more
        // seconds to open.
        GameTime::stepSeconds(1.5);
        QCOMPARE(m_engine->scenes().activeScene().name, QStringLiteral("PointTable"));
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "Rummy_13"; }, 2.0));
    }

    void aSeatReplyWithoutItsSeatIsIgnored() {
        m_peer.setJsonReply("/api/rummy/get_table_master",
                            {{"message", "Seated"}, {"table_data", Json::array()}, {"code", 205}});
        m_engine->scenes().loadDownloadableSceneAsync("PointTable");
        QVERIFY(stepPaced([this] { return requests("/api/rummy/get_table_master") == 1; }));
        // Three seconds outlast the two after which a seated player is taken back, so staying in
        // the lobby shows that no return was scheduled.
        settlePaced(3.0);
        QCOMPARE(m_engine->scenes().activeScene().name, QStringLiteral("PointTable"));
    }

private:
    // The status reply is set before the scene loads, so a status call made early finds an answer.
    // A QVERIFY that fails in a helper returns from the helper only, and the calling test runs on.
    void openTable() {
        m_peer.setJsonReply("/api/rummy/status", running("1001"));
        m_engine->scenes().loadDownloadableSceneAsync("Rummy_13");
        QVERIFY(stepPaced([this] { return !emitsOf("get-table").empty(); }));
    }

    // Seated, the game running on the user's turn with pileTop on the pile, and the hand dealt.
    void dealt(const char* pileTop = "RS5") {
        openTable();
        m_peer.setJsonReply("/api/rummy/status", running("1001", pileTop));
        m_peer.emitEvent("/rummy", "get-table",
                         {R"({"message":"Success","table_data":[{"table_id":"12"}],"code":200})"});
        m_peer.emitEvent("/rummy", "trigger", {"501"});
        // The client asks for its cards by itself once the status shows a running game. The deal
        // is pushed only after that request.
        QVERIFY(stepPaced([this] { return !emitsOf("my-card").empty(); }));
        QCOMPARE(emitsOf("my-card").at(0)["args"][0]["gameid"], Json("501"));
        Json cards = Json::array();
        for (const QString& code : Dealt)
            cards.push_back({{"card", code.toUpper().toStdString()}});
        m_peer.emitEvent("/rummy", "my-card", {Json({{"cards", cards}, {"code", 200}}).dump()});
        // Both conditions are needed: tests that draw next depend on getcard, and 13 cards alone
        // do not show that the user may draw.
        QVERIFY(stepPaced([this] { return manager()->hand().cardCount() == 13 && manager()->getcard; }));
    }

    // Returns the first match, so for rs9, which is dealt twice, it finds one of the two. Card ids
    // are not 0, which leaves 0 free to mean that no such card is held.
    int cardNamed(const QString& code) const {
        for (const HandCard& card : manager()->hand().cards())
            if (card.card.name() == code)
                return card.id;
        return 0;
    }

    // The card named code goes onto the finish slot and the finish is confirmed; the server accepts the
    // card before any game time passes, as a quick server does while the card is still on its way.
    void finishWith(const QString& code, bool anyway) {
        GameManager* hand = manager();
        const int card = cardNamed(code);
        QVERIFY(card != 0);
        // The three calls make up one drag and have to come in this order; the object given to
        // releaseCard is the drop target.
        hand->beginDrag(card);
        hand->dragCard(card, {5, 5});
        hand->releaseCard(card, find("Canvas/Table/FinishDesk"));
        QVERIFY(hand->finished);
        if (anyway)
            hand->finishWrongYes();
        else
            hand->finishYes();
        // qWaitFor runs the event loop in real time, up to 20 seconds, without stepping the game
        // as stepPaced does. The card therefore stays in mid-movement until the answer has been
        // handled.
        QVERIFY(QTest::qWaitFor([this] { return emitsOf("drop-card").size() == 1; }, 20000));
        m_peer.emitEvent("/rummy", "drop-card", {R"({"message":"Success","code":200})"});
        QVERIFY(QTest::qWaitFor([hand] { return !hand->discardInFlight(); }, 20000));
    }

    // Waits for the total of get-card emits to be 1 and for 14 cards, so it works once per test,
    // on a hand of 13 with the user allowed to draw.
    void drawOne(const char* code) {
        manager()->clickedDeck();
        QVERIFY(stepPaced([this] { return emitsOf("get-card").size() == 1; }));
        m_peer.emitEvent(
            "/rummy", "get-card",
            {Json({{"message", "Success"}, {"code", 200}, {"card", {{{"cards", code}}}}}).dump()});
        QVERIFY(stepPaced([this] { return manager()->hand().cardCount() == 14; }));
    }

    std::vector<Json> emitsOf(const char* event) { return emitsOn("/rummy", event); }

    int statusCalls() { return requests("/api/rummy/status"); }

    // The result of find is used unchecked, so manager and connection may be called only while the
    // table scene is open.
    GameManager* manager() const { return find("Canvas/GameManager")->getComponent<GameManager>(); }
    CachetaConnection* connection() const {
        return find("Canvas/Manager")->getComponent<CachetaConnection>();
    }
};

// The scene runs without a window system; the main made here provides just the event loop that the
// peer's traffic needs.
QTEST_GUILESS_MAIN(TestPointTable)
#include "tst_pointtable.moc"
