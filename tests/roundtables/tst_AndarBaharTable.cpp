/*
 * Drives the table scene as a player would, while the peer plays both the socket host and the HTTP
 * server. Before each test, init loads the scene and waits until the table has joined its
 * namespace. A test then usually opens a round with openBetting, prepares the peer's replies and
 * taps an option. It steps game time until the effect shows in the manager's totals, the scene
 * objects, the stored wallet, the toasts or the requests the peer recorded. Replies must be set
 * before the tap or push that triggers the request.
 */
#include "RoundTableFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roundtables/AndarBaharScene.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/TableArt.h"
#include "support/GameTime.h"

#include <QImage>
#include <QtTest>

using Json = PeerProcess::Json;
using roundtables::RoundTableManager;

namespace {

const QString Nsp = QStringLiteral("/ander_bahar");
const QString PlaceBet = QStringLiteral("/api/AnderBahar/place_bet");
// The double slash at the start belongs to the path the client requests, and recorded posts are
// looked up by this exact text.
const QString GetResult = QStringLiteral("//api/AnderBahar/get_result");

// Builds the arguments of one status event. State "0" means betting is open and "1" that it has
// closed. The defaults describe a round with no cards, no winner and one simulated player.
Json status(const std::string& round, const std::string& state, const Json& cards = Json::array(),
            const std::string& winning = "",
            const Json& bots = Json::array({{{"name", "Ravi"}, {"avatar", "a.png"}}})) {
    // In these brace lists, string-keyed pairs form an object and one more pair of braces makes an
    // array around it, so game_data is an array holding a single round.
    Json record = {
        {"bot_user", bots},
        {"game_data", {{{"id", round}, {"status", state}, {"main_card", "RP7"}, {"winning", winning}}}},
        {"game_cards", cards},
        {"last_winning", {{{"winning", "0"}}, {{"winning", "1"}}}},
        {"code", 200}};
    // The record travels as JSON text inside a one-element argument list, not as a nested object.
    return Json::array({record.dump()});
}

} // namespace

// The andar bahar table against the stand-in socket host: the rounds it follows, the bets it places and
// books, the refusals it shows, and what it ignores (earlier rounds, closed betting, replies after leaving).
class TestAndarBaharTable : public QObject, public RoundTableFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(startRoundPeer(), qPrintable(m_peer.lastError())); }

    // Runs before every test and every data row. Waiting for the manager alone is not enough: a
    // status emitted before the table has joined the namespace could miss it, so the recorded join
    // is awaited too.
    void init() {
        setUpRound();
        m_engine->scenes().loadDownloadableSceneAsync(roundtables::AndarBaharScene::Key);
        QVERIFY(GameTime::stepUntil([this] { return table() != nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil([this] { return joined(); }, 5.0));
    }

    void cleanup() { tearDown(); }

    void aRefusedBetLeavesNoChip_data() {
        refusedBetColumns();
        refusedBetRows({});
    }
    void aRefusedBetLeavesNoChip() {
        // This local is the status of the HTTP reply, while code is the one inside its body. It
        // hides the status() helper within this function.
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QStringList, shown);
        openBetting("12");
        // The refusal names a balance of 1.00, so wrongly taking it over would show against the
        // stored 500.00 checked below.
        m_peer.setJsonReply(PlaceBet, betReply(code, "1.00", "Low balance"), status);
        table()->clickedOption("0");
        QVERIFY(GameTime::stepUntil([this] { return posts(PlaceBet).size() == 1; }));
        // The request has only just been recorded here. The extra time lets a wrongly placed chip
        // or a toast appear before their absence is checked.
        GameTime::stepSeconds(1.5);
        QCOMPARE(table()->ownTotal(0), engine::Money());
        QCOMPARE(ownChips("Andar"), 0);
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("500.00"));
        QCOMPARE(toasts(), shown);
    }

    void aReplyBooksWhatItsRequestSent() {
        openBetting("12");
        table()->chipClicked(1);
        // The delay of 400 ms leaves a gap between request and reply in which the selected chip
        // can change.
        m_peer.setReply("POST", PlaceBet, {{"json", betReply(200, "450.00")}, {"delayMs", 400}});
        table()->clickedOption("1");
        // The player picks another chip before the reply comes.
        table()->chipClicked(0);
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(1).isPositive(); }));
        // The total must be the 50 that was sent. Booking by the chip selected when the reply
        // arrives would give a different amount.
        QCOMPARE(table()->ownTotal(1), engine::Money::fromWhole(50));
        QCOMPARE(table()->ownTotal(0), engine::Money());
        GameTime::stepSeconds(1.2);
        QCOMPARE(ownChips("Bahar"), 1);
        QCOMPARE(m_engine->findPath("Canvas/Bahar/OwnCoin50") != nullptr, true);
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("450.00"));
        const Json sent = Json::parse(posts(PlaceBet).at(0)["jsonText"].get<std::string>());
        // The whole body is compared, so a missing or additional field fails as well. Every value
        // is a string, the amount included.
        QCOMPARE(sent, Json({{"user_id", "1001"},
                             {"token", "session-1"},
                             {"game_id", "12"},
                             {"bet", "1"},
                             {"amount", "50"}}));
    }

    void aBalanceEqualToTheChipIsEnoughOnEitherSide() {
        engine::PreferenceStore::setString("wallet", "10");
        openBetting("12");
        // The reply leaves the balance at 10, so the second tap can be afforded whether or not the
        // first reply has already been stored.
        m_peer.setJsonReply(PlaceBet, betReply(200, "10"));
        table()->clickedOption("0");
        table()->clickedOption("1");
        QVERIFY(GameTime::stepUntil([this] {
            return table()->ownTotal(0) == engine::Money::fromWhole(10) &&
                   table()->ownTotal(1) == engine::Money::fromWhole(10);
        }));
        QVERIFY(toasts().isEmpty());
        // One cent below the chip of 10. The tap must be refused before a request is made, which
        // is why the count of posts stays at 2.
        engine::PreferenceStore::setString("wallet", "9.99");
        table()->clickedOption("1");
        GameTime::stepSeconds(0.5);
        QCOMPARE(posts(PlaceBet).size(), std::size_t(2));
        QCOMPARE(toasts(), QStringList{"Insufficient Balance"});
    }

    // Three taps give two requests. The second tap comes while the first bet is unanswered and is
    // dropped without a toast check. Once the first 10 is booked, the option is free again and the
    // third tap brings the total to 20. If the second tap were sent too, there would be three
    // posts.
    void oneBetPerOptionIsOnItsWay() {
        openBetting("12");
        m_peer.setReply("POST", PlaceBet, {{"json", betReply(200, "490.00")}, {"delayMs", 400}});
        table()->clickedOption("0");
        table()->clickedOption("0");
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(0).isPositive(); }));
        table()->clickedOption("0");
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(0) == engine::Money::fromWhole(20); }));
        QCOMPARE(posts(PlaceBet).size(), std::size_t(2));
    }

    void closedBettingSendsNothing() {
        openBetting("12");
        m_peer.emitEvent(Nsp, "ander_bahar_status", status("12", "1"));
        // The tap has to wait until the table has taken in the closing status, or it would race
        // the push and could still count as a tap during open betting.
        QVERIFY(GameTime::stepUntil([this] { return table()->status().status == "1"; }));
        table()->clickedOption("0");
        GameTime::stepSeconds(0.5);
        QVERIFY(posts(PlaceBet).empty());
        QVERIFY(toasts().isEmpty());
    }

    void aStatusOfAnEarlierRoundIsIgnored() {
        openBetting("12");
        // Everything in this status differs from round 12: closed, with a card and a winner.
        // Adopting any of it would show in the round id or in bettingOpen().
        m_peer.emitEvent(Nsp, "ander_bahar_status", status("11", "1", Json::array({{{"card", "RS7"}}}), "1"));
        // Pushes arrive in order: once this tick shows, the earlier round's status has been handled.
        m_peer.emitEvent(Nsp, "ander_bahar_timer", Json::array({"7"}));
        QVERIFY(GameTime::stepUntil([this] { return timerText() == "7"; }));
        QCOMPARE(table()->status().roundId, QString("12"));
        QVERIFY(table()->status().bettingOpen());
    }

    void aBetReplyOfAnEarlierRoundOnlyMovesTheBalance() {
        openBetting("12");
        m_peer.setReply("POST", PlaceBet, {{"json", betReply(200, "490.00")}, {"delayMs", 500}});
        table()->clickedOption("0");
        // Returns only after the table has moved on to round 13, so the reply delayed by 500 ms is
        // meant to find a newer round than the one it was sent for.
        openBetting("13");
        // The change from 500.00 to 490.00 proves that the late reply was handled. Only then does
        // it mean something that no total and no chip appeared.
        QVERIFY(GameTime::stepUntil([] { return engine::PreferenceStore::getString("wallet") == "490.00"; }));
        GameTime::stepSeconds(0.3);
        QCOMPARE(table()->ownTotal(0), engine::Money());
        QCOMPARE(ownChips("Andar"), 0);
    }

    void repliesAfterLeavingReachNothing() {
        openBetting("12");
        // A refusal is used because it would raise a toast if the table still handled it, so
        // silence is a real sign that the reply reached nothing.
        m_peer.setReply("POST", PlaceBet, {{"json", betReply(402, "1.00", "Low balance")}, {"delayMs", 300}});
        table()->clickedOption("0");
        m_engine->scenes().loadDownloadableSceneAsync("Elsewhere");
        QVERIFY(GameTime::stepUntil([this] { return table() == nullptr; }, 2.0));
        // Confirms that the bet had left before the scene did. The second stepped afterwards
        // outlasts the delay of 300 ms.
        QVERIFY(GameTime::stepUntil([this] { return posts(PlaceBet).size() == 1; }));
        GameTime::stepSeconds(1.0);
        QVERIFY(toasts().isEmpty());
        // Leaving closed the namespace's connection.
        QVERIFY(GameTime::stepUntil([this] { return !m_peer.socketRecords().back()["live"].get<bool>(); }));
    }

    void theRoundEndDealsTheDrawAndShowsTheOwnResult() {
        openBetting("12");
        m_peer.setJsonReply(PlaceBet, betReply(200, "490.00"));
        table()->clickedOption("1");
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(1) == engine::Money::fromWhole(10); }));
        // Must be in place before the closing status below, since the table asks for its result on
        // its own once the cards are dealt.
        m_peer.setJsonReply(GetResult,
                            {{"win_amount", 20}, {"bet_amount", 10}, {"message", "ok"}, {"code", 102}});
        m_peer.emitEvent(Nsp, "ander_bahar_timer", Json::array({"1"}));
        const Json cards = Json::array({{{"card", "RS2"}}, {{"card", "BL7"}}});
        m_peer.emitEvent(Nsp, "ander_bahar_status", status("12", "1", cards, "1"));
        // The request marks the end of the deal, so both cards must already lie on the table when
        // it is seen.
        QVERIFY(GameTime::stepUntil([this] { return !posts(GetResult).empty(); }, 6.0));
        QCOMPARE(m_engine->findPath("Canvas/CardTable")->childCount(), 2);
        QVERIFY(GameTime::stepUntil([this] { return toasts().contains("congratulation!! You Won ₹20.00"); },
                                    4.0));
        // The round's winner is announced first and the player's own result follows.
        QCOMPARE(toasts().first(), QString("winning: 1 , Game Id: 12"));
        // 777.00 is the fixture's answer to the wallet call. The bet reply said 490.00, so this
        // text can only come from asking for the balance again.
        QVERIFY(GameTime::stepUntil([this] {
            return m_engine->findPath("Canvas/TopBar/UserWalletText")->getComponent<engine::Text>()->text() ==
                   "₹777.00";
        }));
        const Json asked = posts(GetResult).at(0);
        QCOMPARE(asked["multipart"].size(), std::size_t(3));
        QCOMPARE(asked["multipart"][2]["value"], Json("12"));
        QVERIFY(!table()->bettingEnabled());
    }

    // However long the draw, every card is dealt inside the card area, each row's cards apart enough for
    // their corners to read.
    void everyCardOfALongDrawIsDealt_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("two") << 2;
        QTest::newRow("one past the old sixteen") << 17;
        QTest::newRow("the whole deck but the joker") << 51;
    }
    void everyCardOfALongDrawIsDealt() {
        QFETCH(int, count);
        openBetting("12");
        // A chip on the table keeps the dealt cards there while it is gathered.
        m_peer.setJsonReply(PlaceBet, betReply(200, "490.00"));
        table()->clickedOption("0");
        QVERIFY(GameTime::stepUntil([this] { return ownChips("Andar") == 1; }));
        Json cards = Json::array();
        const QStringList suits{"RP", "BL", "RS", "BP"};
        const QStringList ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        // The suit changes with each card and the rank after every four: card 5 is BL with rank
        // index 1, "BL2", and card 50 is "RSK". The 52 combinations do not repeat within 51 cards.
        for (int i = 0; i < count; ++i)
            cards.push_back({{"card", (suits[i % 4] + ranks[i / 4 % 13]).toStdString()}});
        m_peer.emitEvent(Nsp, "ander_bahar_timer", Json::array({"1"}));
        m_peer.emitEvent(Nsp, "ander_bahar_status", status("12", "1", cards, "0"));
        engine::GameObject* dealt = m_engine->findPath("Canvas/CardTable");
        // True once exactly count cards exist and each is active and within 0.5 of its end
        // position. The sizes are tested first because the loop indexes both lists by card number.
        const auto allDealt = [this, dealt, count] {
            const std::vector<engine::GameObject*> copies = dealt->children();
            if (int(copies.size()) != count || int(table()->endPositions.size()) < count)
                return false;
            for (int i = 0; i < count; ++i)
                if (!copies[i]->activeSelf() ||
                    (copies[i]->transform()->position() - table()->endPositions[i]->transform()->position())
                            .length() > 0.5f)
                    return false;
            return true;
        };
        // The time allowed grows with the draw, from 4.6 s for two cards to 19.3 s for 51.
        QVERIFY(GameTime::stepUntil(allDealt, 4.0 + count * 0.3));
        const QRectF area = worldRect("Canvas/Slots");
        QList<float> rows[2];
        const std::vector<engine::GameObject*> copies = dealt->children();
        for (int i = 0; i < count; ++i) {
            const QVector3D at = copies[i]->transform()->position();
            QVERIFY2(area.contains(at.x(), at.y()), qPrintable(QString("card %1 off the table").arg(i)));
            // Cards alternate between the two rows, so 17 cards give nine in the first and eight
            // in the second.
            rows[i % 2].push_back(at.x());
        }
        // The difference is signed, so this demands left to right order as well as a step of at
        // least 15.
        for (const QList<float>& row : rows)
            for (int i = 1; i < row.size(); ++i)
                QVERIFY2(row[i] - row[i - 1] >= 15.0f,
                         qPrintable(QString("step %1").arg(row[i] - row[i - 1])));
    }

    // Chips, the player's and the simulated players', lie under an area's title and totals.
    void chipsLieUnderTheAreasLabels() {
        openBetting("12");
        m_peer.setJsonReply(PlaceBet, betReply(200, "490.00"));
        table()->clickedOption("0");
        QVERIFY(GameTime::stepUntil([this] { return ownChips("Andar") == 1; }));
        // Gives the simulated players' chips time to arrive. Bahar gets no bet from the player, so
        // its check for at least one chip depends on them.
        GameTime::stepSeconds(2.0);
        for (const QString area : {"Andar", "Bahar"}) {
            // Children are taken in sibling order, and the test treats a later sibling as lying on
            // top of an earlier one.
            const std::vector<engine::GameObject*> children =
                m_engine->findPath("Canvas/" + area)->children();
            int firstLabel = -1;
            int lastChip = -1;
            for (int i = 0; i < int(children.size()); ++i) {
                if (children[i]->name().contains("Coin"))
                    lastChip = i;
                else if (firstLabel < 0)
                    firstLabel = i;
            }
            QVERIFY2(lastChip >= 0, qPrintable(area));
            // Also fails for an area without labels, because firstLabel then stays at -1 and no
            // chip index is below that.
            QVERIFY2(lastChip < firstLabel, qPrintable(area));
        }
    }

    void seatPicturesAreDownloadedOnceOverManyRounds() {
        m_peer.setReply("GET", "/data/post/bot-ravi.png", {{"base64", greenPng().toBase64().toStdString()}});
        m_peer.setReply("GET", "/data/post/bot-gone.png", {{"status", 404}, {"text", "gone"}});
        // One picture that loads, one that answers 404 and one seat with no picture name, so each
        // way a seat can end up is covered.
        const Json bots = {{{"name", "Ravi"}, {"avatar", "bot-ravi.png"}},
                           {{"name", "Meena"}, {"avatar", "bot-gone.png"}},
                           {{"name", "Sunil"}, {"avatar", ""}}};
        // Fourteen rounds, each a status a second while betting is open and a few once it closed.
        for (int round = 20; round < 34; ++round) {
            const std::string id = std::to_string(round);
            for (int push = 0; push < 6; ++push) {
                // Of the six pushes per round, the first four are open and the last two closed.
                // Over 14 rounds that is 84 statuses, each naming the same pictures.
                m_peer.emitEvent(Nsp, "ander_bahar_status",
                                 status(id, push < 4 ? "0" : "1", Json::array(), "", bots));
                GameTime::stepSeconds(0.1);
            }
        }
        QVERIFY(GameTime::stepUntil([this] { return table()->status().roundId == "33"; }));
        GameTime::stepSeconds(0.5);
        QCOMPARE(gets("/data/post/bot-ravi.png"), 1);
        // A failed download counts as settled too: later statuses must not ask for the missing
        // picture again.
        QCOMPARE(gets("/data/post/bot-gone.png"), 1);
        // An empty avatar name must cause no request at all, not one for the bare folder.
        QCOMPARE(gets("/data/post/"), 0);

        // The first seat draws its picture; the others keep the waiting seat's silhouette.
        QVERIFY(seatPicture(0).name().endsWith("/data/post/bot-ravi.png"));
        // The centre pixel is enough to tell the downloaded green picture from the silhouette.
        const QImage drawn = seatPicture(0).render(QSize(90, 90));
        QCOMPARE(drawn.pixelColor(45, 45).rgb(), QColor(Qt::green).rgb());
        for (int seat : {1, 2}) {
            QVERIFY(!seatPicture(seat).name().endsWith(".png"));
            QCOMPARE(seatPicture(seat).render(QSize(90, 90)),
                     roundtables::TableArt::silhouette().render(QSize(90, 90)));
        }
    }

private:
    // The path and its Image are used unchecked, so the table must be loaded and the seat must
    // exist.
    engine::Sprite seatPicture(int seat) const {
        return m_engine->findPath(QStringLiteral("Canvas/Seats/Seat%1/UserCome/ProfileImage").arg(seat))
            ->getComponent<engine::Image>()
            ->sprite();
    }

    // Looked up afresh on each call and null while the scene is not loaded. The tests rely on that
    // to wait for both arriving and leaving, so the pointer should not be kept across a scene
    // change.
    RoundTableManager* table() const {
        engine::GameObject* controller = m_engine->findPath("Canvas/AndarBaharManager");
        return controller ? controller->getComponent<RoundTableManager>() : nullptr;
    }

    // Looks at the first connection in the namespace that has emitted something, and decides by
    // its first event alone. False also covers a connection that is open but has not sent anything
    // yet.
    bool joined() {
        for (const Json& socket : m_peer.socketRecords())
            if (socket["namespace"] == Nsp.toStdString() && !socket["emits"].empty())
                return socket["emits"][0]["event"] == "ander_bahar_timer";
        return false;
    }

    // Opens betting for a round: the first tick enables the chips, the status opens the round.
    void openBetting(const std::string& round) {
        m_peer.emitEvent(Nsp, "ander_bahar_timer", Json::array({"9"}));
        m_peer.emitEvent(Nsp, "ander_bahar_status", status(round, "0"));
        // Both conditions are needed, as the tick and the status arrive as separate events. A
        // failing QVERIFY here returns only from this helper: the failure is recorded, but the
        // calling test runs on.
        QVERIFY(GameTime::stepUntil([this, round] {
            return table()->status().roundId.toStdString() == round && table()->bettingEnabled();
        }));
    }

    // An object's rectangle in world coordinates (the canvas is unrotated and unscaled).
    QRectF worldRect(const QString& path) const {
        engine::GameObject* object = m_engine->findPath(path);
        const QRectF local = object->rectTransform()->rect();
        // The local rectangle is moved by the object's position: one from (-50, -20) sized 100 by
        // 40 at (200, 100) becomes one from (150, 80).
        const QVector3D centre = object->transform()->position();
        return local.translated(centre.x(), centre.y());
    }

    QString timerText() const {
        return m_engine->findPath("Canvas/timertext")->getComponent<engine::Text>()->text();
    }
};

QTEST_GUILESS_MAIN(TestAndarBaharTable)
#include "tst_AndarBaharTable.moc"
