/*
 * Checks how the 3D table answers the server's replies to bets, repeats, undo and clear, and how
 * its panels, limits, captions and colours read. Before each test, init prepares default replies
 * and opens the table with betting open and the 10 chip chosen, so a test can tap a space at once.
 * A test then replaces the reply it is about, acts, and steps game time until the table shows the
 * outcome. Chips on the cloth, booked stakes, the pool and the stored balance are checked apart,
 * because a chip can lie on a space without a booked stake.
 */
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "roulette/BetPool.h"
#include "roulette/BetSpace.h"
#include "roulette/ClothRenderer.h"
#include "roulette/FPSDisplay.h"
#include "roulette/LimitBetPlate.h"
#include "roulette/RouletteManager.h"
#include "roulette/RouletteScenes.h"
#include "roulette/SceneRoulette.h"
#include "support/GameTime.h"
#include "support/TableFixture.h"

#include <QtTest>

using Json = PeerProcess::Json;
using engine::Money;
using roulette::BetSpace;
using roulette::RouletteManager;

namespace {

const QString Nsp = QStringLiteral("/roulette");

// The history goes out as last_winning and is empty unless given. A winning value of "-1" stands
// for 00, as the colour test shows.
std::string status(const char* state, const char* winning = "17", Json history = Json::array()) {
    return Json({{"game_data", Json::array({{{"id", "77"}, {"status", state}, {"winning", winning}}})},
                 {"last_winning", history},
                 {"code", 200}})
        .dump();
}

// Puts the code into a refusal's message, such as "Refused 402", so a toast can be matched to its
// reply. The wallet is sent with refusals too: 490.00 against the stored 500.00 shows whether a
// refused bet changed the balance.
Json putReply(int code, const char* wallet = "490.00") {
    return {{"message", code == 200 ? "Bet placed" : "Refused " + std::to_string(code)},
            {"wallet", wallet},
            {"code", code}};
}

} // namespace

// The 3D table's replies, buttons and panels against the stand-in admin and socket hosts: the chip a tap
// lays follows the server's answer, undo, clear and rebet change the table only on the server's word, and
// the result and history show the numbers' colours.
class TestTableReplies : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(startPeer(QString(64, u'a')), qPrintable(m_peer.lastError())); }

    void init() {
        setUp({{"id", "1001"}, {"token", "session-1"}, {"wallet", "500.00"}});
        roulette::RouletteScenes::registerWith(m_engine->scenes());
        m_peer.setJsonReply("//api/Roulette/place_bet", putReply(200));
        m_peer.setJsonReply("/api/User/profile", {{"code", 500}});
        // This default result reply carries a code and no amounts, since the tests here do not
        // check a win or a loss.
        m_peer.setJsonReply("//api/roulette/get_result", {{"code", 101}});
        // The wait in openTable ends as soon as m_table is set and the socket is live, so a
        // pointer left by the test before would be taken for the new table.
        m_table = nullptr;
        // A failure in init makes QtTest skip the test function, so the tests can use m_table
        // without checking it.
        QVERIFY(openTable());
    }

    void cleanup() { tearDown(); }

    // 204 and 226 leave the tapped chip lying without its stake; a 402 takes it back, but not before a
    // second after the tap; any other failure takes it back at once. None books a stake or a balance.
    void refusalsTreatTheChipAsTheServerSays_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("chipStays");
        QTest::newRow("204") << 204 << 0 << true;
        QTest::newRow("226") << 226 << 0 << true;
        // The two 402 rows lie on either side of the one-second hold. An immediate reply must wait
        // for the rest of that second, while one delayed by 1500 ms comes when it is already over.
        QTest::newRow("402 at once") << 402 << 0 << false;
        QTest::newRow("402 after a second") << 402 << 1500 << false;
        QTest::newRow("500") << 500 << 0 << false;
    }
    void refusalsTreatTheChipAsTheServerSays() {
        QFETCH(int, code);
        QFETCH(int, delayMs);
        QFETCH(bool, chipStays);
        m_peer.setReply("POST", "//api/Roulette/place_bet", {{"json", putReply(code)}, {"delayMs", delayMs}});
        // Read before the tap, so the time measured below covers the whole life of the chip.
        // Unscaled time does not depend on the engine's time scale.
        const double tappedAt = engine::Time::unscaledTime();
        m_table->tapSpace(space("high17"));
        // No step lies between the tap and this check, so the chip has to be laid at once, before
        // the server has answered.
        QCOMPARE(chips("high17"), 1);
        QVERIFY(GameTime::stepUntil([this] { return requests("//api/Roulette/place_bet") == 1; }));
        if (chipStays) {
            QVERIFY(GameTime::stepUntil(
                [this, code] { return toasts().contains(QStringLiteral("Refused %1").arg(code)); }));
            // Two more seconds are twice the hold of a 402, so a chip that was taken back late
            // would be noticed.
            GameTime::stepSeconds(2.0);
            QCOMPARE(chips("high17"), 1);
        } else {
            QVERIFY(GameTime::stepUntil([this] { return chips("high17") == 0; }, 5.0));
            // The 1e-3 allows for rounding where frame times are added up to one second.
            if (code == 402)
                QVERIFY(engine::Time::unscaledTime() - tappedAt >= 1.0 - 1e-3);
        }
        // The refused reply named 490.00, yet the space, the total, the stored wallet and the pool
        // must be as they were before the tap. The round also keeps its id, so a refusal does not
        // end it.
        QCOMPARE(space("high17")->total_bet, Money());
        QCOMPARE(m_table->round().roundId(), QStringLiteral("77"));
        QCOMPARE(shown(m_table->total_text), QStringLiteral("Total: \u20B90.00"));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QStringLiteral("500.00"));
        QVERIFY(pool()->empty());
        if (code != 500)
            QVERIFY(toasts().contains(QStringLiteral("Refused %1").arg(code)));
    }

    // A repeat whose rows name one space twice lays one chip there with both stakes.
    void repeatLaysOneChipPerSpace() {
        // Bet "17" comes twice, 10 + 20 = 30 on high17, and bet "44" is the space named red with
        // 50. Together they make the 80 in the reply, and 500 - 80 gives the wallet of 420.
        m_peer.setJsonReply("//api/Roulette/repeat_bet", {{"message", "Repeated"},
                                                          {"bet",
                                                           {{{"bet", "17"}, {"amount", "10"}},
                                                            {{"bet", "17"}, {"amount", "20"}},
                                                            {{"bet", "44"}, {"amount", "50"}}}},
                                                          {"amount", 80},
                                                          {"wallet", "420.00"},
                                                          {"code", 200}});
        QVERIFY(roul()->rebetButton->gameObject()->activeSelf());
        roul()->OnButtonRebet();
        // Red is the last row of the reply, so once its chip lies there the rows before it can be
        // checked without another wait.
        QVERIFY(GameTime::stepUntil([this] { return chips("red") == 1; }));
        QCOMPARE(chips("high17"), 1);
        QCOMPARE(space("high17")->total_bet, Money::fromWhole(30));
        QCOMPARE(shown(m_table->total_text), QStringLiteral("Total: \u20B980.00"));
        QCOMPARE(shown(m_table->UserWalletText), QStringLiteral("\u20B9420.00"));
        // The rebet button is active before the repeat and hidden after it has been booked.
        QVERIFY(!roul()->rebetButton->gameObject()->activeSelf());
        // The pool keeps a footprint for each row of the reply and not for each chip: three rows,
        // two chips.
        QCOMPARE(int(pool()->footprints().size()), 3);
    }

    // Undo asks the server to cancel the round's bets, then places again every bet but the newest; the
    // table shows what the server booked.
    void undoGoesThroughTheServer() {
        // With no bet booked there is nothing to undo, so the button starts disabled. It must
        // become usable once bets are booked.
        QVERIFY(!roul()->undoButton->interactable());
        placeBooked("high17", 10, "490.00");
        m_table->buttonclick(50);
        placeBooked("red", 50, "440.00");
        QVERIFY(roul()->undoButton->interactable());
        QVERIFY(roul()->rollButton->interactable());
        m_peer.setJsonReply("//api/Roulette/cancel_bet",
                            {{"message", "Cancelled"}, {"wallet", "500.00"}, {"code", 200}});
        // Both replies are set before the button is pressed, because one undo sends the cancel and
        // then the new bets. The cancel brings the wallet back to 500.00, and placing the 10 again
        // leaves 490.00.
        m_peer.setJsonReply("//api/Roulette/place_bet", putReply(200, "490.00"));
        roul()->OnButtonUndo();
        // Three requests are the two first bets and the one placed again; the newest, 50 on red,
        // is not sent. The wallet text is waited for too, since a request is counted before its
        // reply has reached the table.
        QVERIFY(GameTime::stepUntil([this] {
            return requests("//api/Roulette/place_bet") == 3 &&
                   shown(m_table->UserWalletText) == "\u20B9490.00";
        }));
        QCOMPARE(requests("//api/Roulette/cancel_bet"), 1);
        // The form fields are read by position: entry 3 is the bet and entry 4 the amount. A
        // change to the order of the fields in the request has to be followed here.
        const Json again = lastRequest("//api/Roulette/place_bet");
        QCOMPARE(QString::fromStdString(again["urlencoded"][3]["value"].get<std::string>()),
                 QStringLiteral("17"));
        QCOMPARE(QString::fromStdString(again["urlencoded"][4]["value"].get<std::string>()),
                 QStringLiteral("10"));
        QCOMPARE(chips("high17"), 1);
        QCOMPARE(chips("red"), 0);
        QCOMPARE(space("high17")->total_bet, Money::fromWhole(10));
        QCOMPARE(shown(m_table->total_text), QStringLiteral("Total: \u20B910.00"));
        // The pool is rebuilt along with the table: of the two footprints only the one for high17
        // is left.
        QCOMPARE(int(pool()->footprints().size()), 1);
    }

    // Clear is the server's cancel: a refusal leaves the table as it is, a success clears it.
    void clearOnlyOnTheServersWord() {
        placeBooked("high17", 10, "490.00");
        m_peer.setJsonReply("//api/Roulette/cancel_bet", {{"message", "Nothing"}, {"code", 404}});
        roul()->OnButtonClear();
        // The toast is the table's own text for this refusal, not the reply's message "Nothing".
        // Waiting for it makes sure the refusal was handled before the chip is checked.
        QVERIFY(
            GameTime::stepUntil([this] { return toasts().contains(QStringLiteral("No bet to cancel")); }));
        QCOMPARE(chips("high17"), 1);
        QCOMPARE(shown(m_table->total_text), QStringLiteral("Total: \u20B910.00"));
        m_peer.setJsonReply("//api/Roulette/cancel_bet",
                            {{"message", "Cancelled"}, {"wallet", "500.00"}, {"code", 200}});
        roul()->OnButtonClear();
        QVERIFY(GameTime::stepUntil([this] { return chips("high17") == 0; }));
        QCOMPARE(shown(m_table->total_text), QStringLiteral("Total: \u20B90.00"));
        QCOMPARE(shown(m_table->UserWalletText), QStringLiteral("\u20B9500.00"));
        // A booked cancel also empties the pool, and with it goes the chance to undo.
        QVERIFY(pool()->empty());
        QVERIFY(!roul()->undoButton->interactable());
    }

    // The strip and the result show red numbers red, 0 and 00 green and black ones dark.
    void resultAndHistoryShowTheNumbersColours() {
        // The three entries cover the three colours: 5 is red, "-1" is 00 and green, and 2 is
        // black. The round itself ends on "-1" as well.
        const Json history = Json::array({{{"winning", "5"}}, {{"winning", "-1"}}, {{"winning", "2"}}});
        QVERIFY(push("roulette_status", status("1", "-1", history)));
        QVERIFY(GameTime::stepUntil([this] { return shown(m_table->resultText) == "00"; }, 40.0));
        // The result text uses pure green, while the tiles use a darker green, so the two are
        // compared with different values.
        QCOMPARE(m_table->resultText->color(), QColor::fromRgbF(0, 1, 0, 1));
        // The front tile is green, which fits the 00 of this round and not the red 5 that leads
        // the pushed history.
        engine::GameObject* tile = m_table->historyContent->children().front();
        QCOMPARE(tile->getComponent<engine::Image>()->color(), QColor(0x15, 0x7F, 0x32));
        // The colour belongs to the Image on the object that holds the text, so the lookup goes
        // from the text up to its parent.
        const auto stripColour = [this](int i) {
            return m_table->lastwinningpredictiontext[std::size_t(i)]
                ->gameObject()
                ->parent()
                ->getComponent<engine::Image>()
                ->color();
        };
        // The strip has a wait of its own, as it need not be filled when the result text appears.
        // It keeps the order of the pushed history, so 00 stands at index 1.
        QVERIFY(GameTime::stepUntil([this] { return shown(m_table->lastwinningpredictiontext[1]) == "00"; },
                                    20.0));
        QCOMPARE(stripColour(0), QColor(0xC0, 0x1F, 0x1F));
        QCOMPARE(stripColour(1), QColor(0x15, 0x7F, 0x32));
        QCOMPARE(stripColour(2), QColor(0x1A, 0x1A, 0x1A));
    }

    // The exit and settings panels stop taps from becoming bets while they are open.
    void panelsHoldBetsWhileOpen() {
        m_table->exit();
        QVERIFY(m_table->exitPanel->activeSelf());
        m_table->tapSpace(space("high17"));
        // A tap lays its chip at once when bets are taken, so a count of zero right after the tap
        // shows that it was held.
        QCOMPARE(chips("high17"), 0);
        m_table->backtogame();
        // The panel may take some steps to close, and it has to be inactive before the next one is
        // opened.
        QVERIFY(GameTime::stepUntil([this] { return !m_table->exitPanel->activeSelf(); }, 2.0));
        m_table->OpenSetting();
        QVERIFY(m_table->settingPanel->activeSelf());
        QVERIFY(m_table->settingPanel->findPath(QStringLiteral("MusicToggle")) != nullptr);
        m_table->tapSpace(space("high17"));
        QCOMPARE(chips("high17"), 0);
        m_table->closeSetting();
        QVERIFY(GameTime::stepUntil([this] { return !m_table->settingPanel->activeSelf(); }, 2.0));
        // Once closed, the panel must be back at full scale, so that it is not left shrunken for
        // the next opening.
        QCOMPARE(m_table->settingPanel->transform()->localScale(), QVector3D(1, 1, 1));
        placeBooked("high17", 10, "490.00");
        // One request in all, the one from placeBooked, shows that neither held tap reached the
        // server, even after its panel was closed.
        QCOMPARE(requests("//api/Roulette/place_bet"), 1);
    }

    void limitsAndFrameRateRead() {
        engine::GameObject* controllers = m_table->gameObject();
        auto* plate = controllers->getComponent<roulette::LimitBetPlate>();
        QCOMPARE(plate->minT->plainText(), QStringLiteral("Min \u20B91.00"));
        QCOMPARE(plate->maxT->plainText(), QStringLiteral("Max \u20B93000.00"));
        // A frame of 1/60 second lasts 16.67 ms, which is shown with one decimal as 16.7, and its
        // inverse gives 60 fps.
        QCOMPARE(roulette::FPSDisplay::line(1.0f / 60.0f), QStringLiteral("16.7 ms (60 fps)"));
        auto* fps = controllers->getComponent<roulette::FPSDisplay>();
        GameTime::stepSeconds(0.5);
        QVERIFY(fps->text->text().endsWith(QStringLiteral(" fps)")));
        // Between refreshes the line holds still, so it does not repaint on every frame.
        fps->text->setText(QStringLiteral("held"));
        // The word "held" can only stay if no refresh writes over it, so it shows that the text is
        // left alone during this half interval.
        GameTime::stepSeconds(roulette::FPSDisplay::RefreshSeconds / 2);
        QCOMPARE(fps->text->text(), QStringLiteral("held"));
        // Together with the half interval above, one and a half intervals have now passed, so a
        // refresh must have fallen due and replaced the word.
        GameTime::stepSeconds(roulette::FPSDisplay::RefreshSeconds);
        QVERIFY(fps->text->text().endsWith(QStringLiteral(" fps)")));
    }

    // Every chip's value stands out from its face: the middle of the chip holds both light and dark.
    void chipValuesContrastWithTheirFace() {
        QCOMPARE(int(m_table->coinbtns.size()), 6);
        for (const engine::Ref<engine::Button>& button : m_table->coinbtns) {
            const QImage face =
                button->gameObject()->getComponent<engine::Image>()->sprite().render(QSize(120, 120));
            // The limits start at the wrong ends, so the first pixel sets both. A face of a single
            // grey then gives a difference of 0 and fails.
            int darkest = 255, lightest = 0;
            // Pixels 42 to 77 of 120 are the middle 36 in each direction, where the value is
            // drawn. The rim is left out, so its colours cannot supply the contrast.
            for (int y = 42; y < 78; ++y)
                for (int x = 42; x < 78; ++x) {
                    const int grey = qGray(face.pixel(x, y));
                    darkest = std::min(darkest, grey);
                    lightest = std::max(lightest, grey);
                }
            QVERIFY2(lightest - darkest > 100, qPrintable(button->gameObject()->name()));
        }
    }

    // Each space's caption is short enough for it: a column reads "2 to 1".
    void clothCaptions_data() {
        // The rows show how a name becomes a caption: "high17" loses its prefix, "2to1row3" loses
        // its row and gains spaces, and "1st 12" stays as it is.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("number") << "high17"
                                << "17";
        QTest::newRow("double zero") << "high00"
                                     << "00";
        QTest::newRow("column") << "2to1row3"
                                << "2 to 1";
        QTest::newRow("dozen") << "1st 12"
                               << "1st 12";
    }
    void clothCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(roulette::ClothRenderer::captionOf(name), caption);
    }

private:
    // Loads the scene, waits for the manager and a live socket, and only then pushes the events,
    // since they need a listener. It picks the 10 chip, which is the stake of a test that taps
    // without choosing another. Returns false if a push fails or betting does not open in time.
    bool openTable() {
        m_engine->scenes().loadDownloadableSceneAsync(QStringLiteral("Roulette"));
        GameTime::stepUntil([&] {
            if (engine::GameObject* object = m_engine->findPath(QStringLiteral("Canvas/RouletteManager")))
                m_table = object->getComponent<RouletteManager>();
            return m_table != nullptr && live(Nsp);
        });
        if (!m_table || !push("roulette_status", status("0")) || !push("roulette_timer", "20"))
            return false;
        m_table->buttonclick(10);
        return GameTime::stepUntil(
            [this] { return m_table->round().bettingOpen() && shown(m_table->stoptext) == "PLACE BET"; });
    }

    // Lays a bet and returns once its balance is stored, so the caller can go on from a booked
    // state. The wallet passed in must differ from the stored one, or that half of the wait would
    // hold before the reply came.
    void placeBooked(const char* name, int chip, const char* wallet) {
        m_table->buttonclick(chip);
        m_peer.setJsonReply("//api/Roulette/place_bet", putReply(200, wallet));
        // Counting from the requests already sent lets a test place several bets in a row.
        const int before = requests("//api/Roulette/place_bet");
        m_table->tapSpace(space(name));
        QVERIFY(GameTime::stepUntil([this, before, wallet] {
            return requests("//api/Roulette/place_bet") == before + 1 &&
                   engine::PreferenceStore::getString("wallet") == QLatin1String(wallet);
        }));
    }

    // These two borrow pointers through m_table, so they can be used only after openTable has
    // found the table.
    roulette::SceneRoulette* roul() const { return m_table->roul.get(); }
    roulette::BetPool* pool() const { return m_table->pool.get(); }

    BetSpace* space(const char* name) const {
        engine::GameObject* object = m_engine->findPath(QStringLiteral("Table/Cloth/") + name);
        return object ? object->getComponent<BetSpace>() : nullptr;
    }

    // Counts the chips lying on a space whether or not their stake is booked. The name must be
    // that of a space on the cloth, because the pointer is followed directly.
    int chips(const char* name) const { return int(space(name)->stack->chips().size()); }

    static QString shown(const engine::Ref<engine::Text>& label) { return label ? label->text() : QString(); }

    bool push(const QString& event, const std::string& text) {
        return m_peer.emitEvent(Nsp, event, Json::array({text})) > 0;
    }

    // Set by openTable from the scene and cleared by init before each test; the test class does
    // not delete it.
    RouletteManager* m_table = nullptr;
};

QTEST_MAIN(TestTableReplies)
#include "tst_TableReplies.moc"
