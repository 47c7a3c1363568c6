#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "roulette/BetSpace.h"
#include "roulette/Roulette2DManager.h"
#include "roulette/RouletteManager.h"
#include "roulette/RouletteScenes.h"
#include "support/GameTime.h"
#include "support/TableFixture.h"

#include <QtTest>

using Json = PeerProcess::Json;
using engine::Money;

namespace {

const QString Nsp = QStringLiteral("/roulette");

// Builds the text of a status event for round 77. The state "0" opens betting and "1" ends the
// round. The JSON is dumped to a string because push sends it as text inside an array.
std::string status(const char* state) {
    return Json({{"game_data", Json::array({{{"id", "77"}, {"status", state}, {"winning", "17"}}})},
                 {"last_winning", Json::array({{{"winning", "5"}}})},
                 {"code", 200}})
        .dump();
}

// A label that does not exist reads as empty, so a wait on it goes on stepping instead of
// following a null reference.
QString shown(const engine::Ref<engine::Text>& label) {
    return label ? label->text() : QString();
}

} // namespace

// The amounts both roulette screens show and book, against the stand-in admin and socket hosts: a balance
// and a win of many digits keep every one (a double showed a win of 12345.75 as "12345.8"), and a reply
// without a balance leaves the stored one.
class TestTableAmounts : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once for the class but init before each test, so the replies one test
    // replaces are set back by the next init.
    void initTestCase() { QVERIFY2(startPeer(QString(64, u'a')), qPrintable(m_peer.lastError())); }

    void init() {
        // The stored 500.00 differs from the 1234567.89 in the bet reply, so a label tells which
        // of the two it shows.
        setUp({{"id", "1001"}, {"token", "session-1"}, {"wallet", "500.00"}});
        roulette::RouletteScenes::registerWith(m_engine->scenes());
        m_peer.setJsonReply("//api/Roulette/place_bet",
                            {{"message", "Bet placed"}, {"wallet", "1234567.89"}, {"code", 200}});
        // 12345.75 is sent as a JSON number and has an exact binary form, so a wrong digit on the
        // screen would come from the reading or the formatting. The difference is the win less the
        // stake: 12345.75 - 10 = 12335.75.
        m_peer.setJsonReply("//api/roulette/get_result", {{"win_amount", 12345.75},
                                                          {"bet_amount", 10},
                                                          {"diff_amount", 12335.75},
                                                          {"message", "Result"},
                                                          {"code", 102}});
        m_peer.setJsonReply("/api/User/profile", {{"code", 500}});
    }

    void cleanup() { tearDown(); }

    void boardBooksTheBalanceAndShowsTheWinToTheCent() {
        roulette::Roulette2DManager* board = open<roulette::Roulette2DManager>("Roulette2D");
        QVERIFY(board);
        // Before a bet is placed the label shows the stored balance, and the win reads 0.00 rather
        // than blank.
        QCOMPARE(shown(board->UserWalletText), QStringLiteral("\u20B9500.00"));
        QCOMPARE(shown(board->winningText), QStringLiteral("\u20B90.00"));
        QVERIFY(push("roulette_status", status("0")));
        QVERIFY(push("roulette_timer", "20"));
        QVERIFY(GameTime::stepUntil([board] { return board->round().bettingOpen(); }));

        board->PlceBet("17");
        // No chip is picked in this test, so 10.00 is the stake the board starts with. The total
        // is waited for because the bet is booked after the server's reply.
        QVERIFY(GameTime::stepUntil([board] { return shown(board->total_text) == "\u20B910.00"; }));
        QCOMPARE(shown(board->UserWalletText), QStringLiteral("\u20B91234567.89"));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QStringLiteral("1234567.89"));

        // A booked bet whose reply carries no balance books the stake and leaves the stored balance.
        m_peer.setJsonReply("//api/Roulette/place_bet", {{"message", "Bet placed"}, {"code", 200}});
        board->PlceBet("17");
        // 10.00 + 10.00 = 20.00 shows that the second stake is booked even though its reply has no
        // wallet field.
        QVERIFY(GameTime::stepUntil([board] { return shown(board->total_text) == "\u20B920.00"; }));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QStringLiteral("1234567.89"));
        QCOMPARE(shown(board->UserWalletText), QStringLiteral("\u20B91234567.89"));

        QVERIFY(push("roulette_status", status("1")));
        QVERIFY(GameTime::stepUntil([board] { return shown(board->winningText) == "\u20B912345.75"; }, 20.0));
        // The stakes are cleared in a wait of their own, since the win text may appear some steps
        // before the total returns to zero.
        QVERIFY(GameTime::stepUntil([board] { return shown(board->total_text) == "\u20B90.00"; }));
        // The board asks for its bets, cancels and results only; the profile is not its call.
        for (const Json& record : m_peer.httpRecords())
            QVERIFY(record.value("path", "") != "/api/User/profile");
        // The result reply has no balance and the board does not add the win itself: the label
        // stays at 1234567.89 and does not become 1246913.64.
        QCOMPARE(shown(board->UserWalletText), QStringLiteral("\u20B91234567.89"));
    }

    void tableShowsTheStakeTotalAndTheWin() {
        roulette::RouletteManager* table = open<roulette::RouletteManager>("Roulette");
        QVERIFY(table);
        QVERIFY(push("roulette_status", status("0")));
        QVERIFY(GameTime::stepUntil([table] { return table->round().bettingOpen(); }));
        QVERIFY(push("roulette_timer", "20"));
        // The spaces are looked up by path in the scene, so the test waits until the cloth has
        // them before it taps one.
        QVERIFY(GameTime::stepUntil([this] { return space("high17") != nullptr; }));
        table->buttonclick(10);
        QVERIFY(GameTime::stepUntil([table] { return shown(table->stoptext) == "PLACE BET"; }));
        table->tapSpace(space("high17"));
        QVERIFY(GameTime::stepUntil([table] { return shown(table->total_text) == "Total: \u20B910.00"; }));
        QCOMPARE(shown(table->UserWalletText), QStringLiteral("\u20B91234567.89"));
        // Compares the stack's stake as Money, so the booked value is checked apart from the text
        // made from it.
        QCOMPARE(space("high17")->stack->stake, Money::fromWhole(10));

        QVERIFY(push("roulette_status", status("1")));
        QVERIFY(
            GameTime::stepUntil([table] { return shown(table->winresulttext) == "\u20B912345.75"; }, 30.0));
        // The popup, the toast and the cleared total are read without a further wait, so the table
        // must have set them by the time the result text shows the win.
        QCOMPARE(shown(table->WinPopupText), QStringLiteral("\u20B912345.75"));
        QVERIFY(toasts().contains(QStringLiteral("congratulation!! You Won \u20B912345.75")));
        QCOMPARE(shown(table->total_text), QStringLiteral("Total: \u20B90.00"));
    }

    // A settled round without a win states the loss with its sign.
    void tableStatesALoss() {
        // The two amounts differ so that each text shows its source: the result text takes
        // bet_amount and reads 10.00, the toast takes diff_amount and reads 10.50. The latter
        // comes as a string here and as a number in init, and both forms must be read.
        m_peer.setJsonReply("//api/roulette/get_result", {{"win_amount", 0},
                                                          {"bet_amount", 10},
                                                          {"diff_amount", "10.50"},
                                                          {"message", "Result"},
                                                          {"code", 103}});
        roulette::RouletteManager* table = open<roulette::RouletteManager>("Roulette");
        QVERIFY(table);
        QVERIFY(push("roulette_status", status("0")));
        QVERIFY(GameTime::stepUntil([table] { return table->round().bettingOpen(); }));
        QVERIFY(push("roulette_timer", "20"));
        QVERIFY(GameTime::stepUntil([this] { return space("high17") != nullptr; }));
        table->buttonclick(10);
        QVERIFY(GameTime::stepUntil([table] { return shown(table->stoptext) == "PLACE BET"; }));
        table->tapSpace(space("high17"));
        QVERIFY(GameTime::stepUntil([table] { return shown(table->total_text) == "Total: \u20B910.00"; }));
        QVERIFY(push("roulette_status", status("1")));
        QVERIFY(GameTime::stepUntil([table] { return shown(table->winresulttext) == "-\u20B910.00"; }, 30.0));
        QVERIFY(toasts().contains(QStringLiteral("Better Luck Next Time, You Lost \u20B910.50")));
    }

private:
    // Loads the scene and steps until its manager is found and the socket namespace is live,
    // because an event pushed earlier would have no listener. Both canvas paths are tried, and
    // getComponent picks the one that holds the wanted type. Returns null if the wait runs out,
    // which callers check before going on.
    template <class Manager> Manager* open(const char* key) {
        m_engine->scenes().loadDownloadableSceneAsync(QString::fromLatin1(key));
        Manager* found = nullptr;
        GameTime::stepUntil([&] {
            for (const char* path : {"Canvas/Roulette2DManager", "Canvas/RouletteManager"})
                if (engine::GameObject* object = m_engine->findPath(QString::fromLatin1(path)))
                    found = object->getComponent<Manager>();
            return found != nullptr && live(Nsp);
        });
        return live(Nsp) ? found : nullptr;
    }

    roulette::BetSpace* space(const char* name) const {
        engine::GameObject* object = m_engine->findPath(QStringLiteral("Table/Cloth/") + name);
        return object ? object->getComponent<roulette::BetSpace>() : nullptr;
    }

    // A result of 0 from emitEvent counts as a failure, so a test stops at the push instead of at
    // a later wait.
    bool push(const QString& event, const std::string& text) {
        return m_peer.emitEvent(Nsp, event, Json::array({text})) > 0;
    }
};

QTEST_MAIN(TestTableAmounts)
#include "tst_TableAmounts.moc"
