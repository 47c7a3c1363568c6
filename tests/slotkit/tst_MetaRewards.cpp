/*
 * Drives the chest game, the shop and the spin hooks from a click or a call to the coins that
 * reach the purse. A shared scene puts the purse on local play coins; each test using it hangs its
 * components on the scene and then starts the machine. Windows are built under the Templates
 * object as patterns, and the window manager opens them, so checks are made on the opened window
 * rather than on the pattern. The dealing, trigger and progress rules are static functions and are
 * tested with plain values. Tests that install a shared random source or store take it out again
 * before it leaves scope.
 */
#include "MachineFixture.h"
#include "MetaGameFixture.h"
#include "slotkit/ChestBehavior.h"
#include "slotkit/ChestMiniGamePU.h"
#include "slotkit/CoinProcAnim.h"
#include "slotkit/ProductStore.h"
#include "slotkit/PurchaseEvents.h"
#include "slotkit/Purchaser.h"
#include "slotkit/SlotEvents.h"

#include <QtTest>

#include <algorithm>

namespace {

const QStringList Loss{"23456", "34562", "45623"};
// The key of the local purse. Rewards move the amount under this key, while "wallet" has to keep
// its stored value.
const QString LocalCoins = QStringLiteral("tv_slot_coins");

// A store that answers when told to, as a device's store does some time after the request.
class HeldStore : public slotkit::ProductStore {
public:
    void purchase(const slotkit::ShopThingData& product, Answer answer) override {
        asked << product.id;
        m_answer = std::move(answer);
    }
    // The held answer is moved out before it is called, so the callback may place a new request
    // without this call wiping it afterwards. A request must be held when this is called.
    void answer(bool bought, const QString& reason = {}) { std::exchange(m_answer, {})(bought, reason); }
    // Product ids in the order they were asked for; a refused second request shows as an id that
    // is not here.
    QStringList asked;

private:
    Answer m_answer;
};

// A machine on local play coins with the window manager of the meta-game.
struct Scene {
    // Sets the key before any test calls start(), so the purse begins on local coins.
    Scene() : meta(machine.root) {
        machine.reelsShowing(Loss);
        machine.line(1, {1, 1, 1, 1, 1});
        machine.player->coinsKey = LocalCoins;
        templates = machine.root->find(QStringLiteral("Templates"));
    }

    // Gives the first message box in the manager's list, as "caption | message". Boxes left open
    // would hide a newer one, so tests close them before they expect the next message.
    QString lastMessage() const {
        for (slotkit::PopUpsController* window : meta.gui->getAllPopUps())
            if (auto* box = dynamic_cast<slotkit::WarningMessageController*>(window))
                return box->Caption() + " | " + box->Message();
        // An empty string means that no message box is open.
        return {};
    }

    // Must stay above meta: members are built in the order they are declared, and meta is built on
    // machine.root.
    MachineFixture machine;
    MetaGameFixture meta;
    engine::GameObject* templates = nullptr;
};

} // namespace

// The meta-game's rewards: chests dealt and opened once with their coins flying to the purse, the shop
// through the device's store (the desktop has none and refuses), and the hooks that add level progress
// and bring the chest game every few spins. All of it is the scene's play coins, never the stored wallet.
class TestMetaRewards : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected coins are listed in rising order, since the order in which chests receive them
    // is random.
    void chestsAreDealtTheRewards_data() {
        QTest::addColumn<QList<int>>("rewards");
        QTest::addColumn<int>("chests");
        QTest::addColumn<QList<int>>("dealt");
        QTest::newRow("one each") << QList<int>{100, 250, 500} << 3 << QList<int>{100, 250, 500};
        // The rewards are used again in turn until the chests are full: two whole rounds for four
        // chests, and the fifth starts over at 100.
        QTest::newRow("more chests than rewards")
            << QList<int>{100, 500} << 5 << QList<int>{100, 100, 100, 500, 500};
        // The rewards are taken from the front of the list, so 500 is the one left out.
        QTest::newRow("fewer chests than rewards") << QList<int>{100, 250, 500} << 2 << QList<int>{100, 250};
        // Every chest still gets a value, and that value is 0.
        QTest::newRow("no rewards") << QList<int>{} << 3 << QList<int>{0, 0, 0};
        QTest::newRow("no chests") << QList<int>{100} << 0 << QList<int>{};
    }
    void chestsAreDealtTheRewards() {
        QFETCH(QList<int>, rewards);
        QFETCH(int, chests);
        QFETCH(QList<int>, dealt);
        // A fixed seed makes a failure repeatable. The shared pointer refers to this local object.
        engine::SeededRandom random(3);
        engine::RandomSource::setShared(&random);
        std::vector<int> coins =
            slotkit::ChestMiniGamePU::deal(std::vector<int>(rewards.begin(), rewards.end()), chests);
        // Taken out before the comparison, because a failing QCOMPARE returns at once and would
        // leave the shared pointer on a dead object.
        engine::RandomSource::setShared(nullptr);
        std::sort(coins.begin(), coins.end());
        QCOMPARE(QList<int>(coins.begin(), coins.end()), dealt);
    }

    // The first chest opened pays its coins into the purse at once and sends its coins to the target;
    // the other chests stay shut and pay nothing.
    void theFirstChestOpenedPaysOnce() {
        Scene scene;
        // This window is the pattern handed to showPopUp() below; its chests are wired up here and
        // the opened window has to bring the same wiring with it.
        engine::GameObject* window = scene.meta.rect("Chests", scene.templates, {0, 0}, {800, 400});
        auto* game = window->addComponent<slotkit::ChestMiniGamePU>();
        game->rewards = {100, 250, 500};
        engine::GameObject* coin = scene.meta.rect("Coin", scene.templates, {0, 0}, {20, 20});
        engine::GameObject* purseText = scene.meta.rect("Purse", scene.machine.root, {500, 320}, {200, 40});
        for (int i = 0; i < 3; ++i) {
            // Places the three chests at x = -250, 0 and 250.
            engine::GameObject* box =
                scene.meta.rect("Chest", window, {-250.0f + 250.0f * float(i), 0}, {200, 160});
            auto* chest = box->addComponent<slotkit::ChestBehavior>();
            chest->game = game;
            chest->button = box->addComponent<engine::Button>();
            chest->coinsText = scene.meta.text(box, {0, 0}, {180, 40}, 20);
            auto* fountain =
                scene.meta.rect("Fountain", box, {0, 0}, {0, 0})->addComponent<slotkit::CoinProcAnim>();
            fountain->coinPrefab.emplace_back(coin);
            fountain->coinsCount = 4;
            // The target lies outside the window, on the machine itself, so the coins have to
            // travel between different parents.
            fountain->target = purseText;
            chest->fountain = fountain;
            game->chests.emplace_back(chest);
        }
        scene.machine.start();
        const engine::Money before = scene.machine.player->Coins();
        // From here on the test uses the chests of the opened window.
        auto* shown = dynamic_cast<slotkit::ChestMiniGamePU*>(scene.meta.gui->showPopUp(game));
        QVERIFY(shown);
        // A few frames for the window to open and deal its rewards.
        step(4);
        std::vector<int> dealt;
        for (const auto& chest : shown->chests)
            dealt.push_back(chest->Coins());
        std::sort(dealt.begin(), dealt.end());
        QCOMPARE(dealt, (std::vector<int>{100, 250, 500}));

        slotkit::ChestBehavior* picked = shown->chests[1].get();
        slotkit::CoinProcAnim* fountain = picked->fountain.get();
        int started = 0, ended = 0, arrived = 0;
        fountain->StartMoveEvent.addListener([&] { ++started; });
        fountain->EndMoveEvent.addListener([&] { ++ended; });
        // Counts a coin as arrived when it ends its move within half a unit of the target,
        // compared in world positions because coin and target have different parents.
        fountain->EndMoveEachEvent.addListener([&](engine::GameObject* c) {
            if ((c->transform()->position() - purseText->transform()->position()).length() < 0.5f)
                ++arrived;
        });
        picked->button->onClick.invoke();
        const int won = picked->Coins();
        // Checked before any frame runs: the purse is paid by the click itself and does not wait
        // for the coins to land.
        QCOMPARE(scene.machine.player->Coins(), before + engine::Money::fromWhole(won));
        QVERIFY(picked->IsOpened());
        QCOMPARE(picked->coinsText->text(), QStringLiteral("%1 coins").arg(won));
        QCOMPARE(started, 1);
        // A second chest pays nothing.
        shown->chests[0]->button->onClick.invoke();
        // Calling the game directly is held to the same rule as the button: once a chest is open,
        // another returns 0 coins.
        QCOMPARE(shown->OpenChest(shown->chests[2].get()), 0);
        QVERIFY(!shown->chests[0]->IsOpened());
        QCOMPARE(scene.machine.player->Coins(), before + engine::Money::fromWhole(won));
        // The frame limit turns an animation that never ends into a failed comparison instead of a
        // hang.
        for (int frame = 0; frame < 200 && ended == 0; ++frame)
            step();
        QCOMPARE(ended, 1);
        // All four coins of coinsCount reached the target, under a single end event.
        QCOMPARE(arrived, 4);
        QCOMPARE(engine::PreferenceStore::getString(QStringLiteral("wallet")), QStringLiteral("1250.50"));
    }

    void moveToTargetNeedsATargetAndACoin() {
        Scene scene;
        auto* fountain = scene.meta.rect("Fountain", scene.machine.root, {0, 0}, {0, 0})
                             ->addComponent<slotkit::CoinProcAnim>();
        int started = 0;
        fountain->StartMoveEvent.addListener([&] { ++started; });
        scene.machine.start();
        // The first call has neither target nor coin, the second has a target but still no coin.
        // Both must return without raising the start event, or a listener would wait for coins
        // that never fly.
        fountain->MoveToTarget();
        fountain->target = scene.machine.board;
        fountain->MoveToTarget();
        QCOMPARE(started, 0);
        QCOMPARE(fountain->coinsInFlight(), 0);
    }

    // Buying through the store: an unknown id asks nothing; the desktop's refusal and a store's refusal
    // change no coins and say why; a sale adds the product's coins; one purchase at a time.
    void shopBuysThroughTheStore() {
        Scene scene;
        auto* purchaser = scene.machine.root->addComponent<slotkit::Purchaser>();
        // One product: its id, its name as used in messages, the coins it brings and its price
        // text.
        purchaser->products = {{"coins_small", "Handful of coins", 5000, "$0.99"}};
        purchaser->events = scene.machine.root->addComponent<slotkit::PurchaseEvents>();
        scene.machine.start();
        const engine::Money before = scene.machine.player->Coins();

        // An unknown id ends before the store is reached, so the purchaser is not left busy and no
        // message appears.
        purchaser->BuyProductID(QStringLiteral("coins_huge"));
        QVERIFY(!purchaser->busy());
        QCOMPARE(scene.lastMessage(), QString());

        purchaser->BuyProductID(QStringLiteral("coins_small"));
        // With no store installed the refusal comes within the call, so the purchaser is free
        // again straight away.
        QVERIFY(!purchaser->busy());
        QCOMPARE(scene.lastMessage(),
                 "Sorry. | Handful of coins - purchase failed.\n" + slotkit::DesktopProductStore::NoStore);
        QCOMPARE(scene.machine.player->Coins(), before);
        // Closes the message so that lastMessage() finds the next one; the frames after it let the
        // closing finish.
        for (slotkit::PopUpsController* window : scene.meta.gui->getAllPopUps())
            window->closeWindow(false);
        step(4);

        HeldStore store;
        slotkit::ProductStore::install(&store);
        purchaser->BuyProductID(QStringLiteral("coins_small"));
        // Dropped because the first request is unanswered. If it went through, the store would be
        // asked twice and the first answer lost.
        purchaser->BuyProductID(QStringLiteral("coins_small"));
        QCOMPARE(store.asked, QStringList{"coins_small"});
        QVERIFY(purchaser->busy());
        store.answer(false, QStringLiteral("Cancelled"));
        QCOMPARE(scene.lastMessage(),
                 QStringLiteral("Sorry. | Handful of coins - purchase failed.\nCancelled"));
        QCOMPARE(scene.machine.player->Coins(), before);
        for (slotkit::PopUpsController* window : scene.meta.gui->getAllPopUps())
            window->closeWindow(false);
        step(4);

        // The refusal above has ended the busy state, so the same product can be asked for again.
        purchaser->BuyProductID(QStringLiteral("coins_small"));
        store.answer(true);
        // The store is a local object, so the pointer to it is withdrawn as soon as the sale is
        // answered and before the checks that could return early.
        slotkit::ProductStore::install(nullptr);
        QCOMPARE(scene.machine.player->Coins(), before + engine::Money::fromWhole(5000));
        QCOMPARE(scene.lastMessage(),
                 QStringLiteral("Succesfull!!! | Handful of coins purchased successfull."));
        QCOMPARE(engine::PreferenceStore::getString(QStringLiteral("wallet")), QStringLiteral("1250.50"));
    }

    // The rule weighs the spins since the last chest against the interval, then whether anything
    // else has the screen.
    void chestTriggerRule_data() {
        QTest::addColumn<int>("spins");
        QTest::addColumn<int>("every");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<bool>("chest");
        QTest::newRow("not yet") << 2 << 3 << false << false << false;
        QTest::newRow("the third spin") << 3 << 3 << false << false << true;
        // The count is compared with "at least", so a chest that came due behind a window is given
        // later and not lost.
        QTest::newRow("waited past a window") << 5 << 3 << false << false << true;
        QTest::newRow("auto or free spins run") << 3 << 3 << true << false << false;
        QTest::newRow("a window is open") << 3 << 3 << false << true << false;
        // An interval of 0 turns the chest off, whatever the count.
        QTest::newRow("never") << 100 << 0 << false << false << false;
    }
    void chestTriggerRule() {
        QFETCH(int, spins);
        QFETCH(int, every);
        QFETCH(bool, running);
        QFETCH(bool, windowOpen);
        QFETCH(bool, chest);
        QCOMPARE(slotkit::SlotEvents::afterSpin(spins, every, running, windowOpen) ==
                     slotkit::SlotEvents::Trigger::Chest,
                 chest);
    }

    // Both limits belong to the higher step: 199 gives 0 and 200 gives 50, 999 gives 50 and 1000
    // gives 100.
    void levelProgressForAWin_data() {
        QTest::addColumn<int>("win");
        QTest::addColumn<int>("progress");
        QTest::newRow("no win") << 0 << 0;
        QTest::newRow("a small win") << 199 << 0;
        QTest::newRow("a win that counts") << 200 << 50;
        QTest::newRow("just short of big") << 999 << 50;
        QTest::newRow("a big win") << 1000 << 100;
    }
    void levelProgressForAWin() {
        QFETCH(int, win);
        QFETCH(int, progress);
        QCOMPARE(slotkit::SlotEvents::progressFor(win, 200, 1000), progress);
    }

    // On the machine: every second finished spin brings the chest game.
    void chestGameComesEveryFewSpins() {
        Scene scene;
        scene.machine.slot->mainRotateTime = 1.0f;
        auto* events = scene.machine.root->addComponent<slotkit::SlotEvents>();
        events->slot = scene.machine.slot;
        events->controls = scene.machine.controls;
        events->chestEverySpins = 2;
        engine::GameObject* window = scene.meta.rect("Chests", scene.templates, {0, 0}, {800, 400});
        auto* game = window->addComponent<slotkit::ChestMiniGamePU>();
        // The test finds the opened window by this text.
        game->description = QStringLiteral("chests");
        events->chestGamePrefab = game;
        scene.machine.start();
        // Plays one spin to its end. Waiting for the reels alone could stop too early, before they
        // have begun to turn, so the loop also waits for the spin count to change. 400 frames is
        // the limit.
        const auto spin = [&] {
            const unsigned before = scene.machine.slot->spinCount();
            scene.machine.controls->Spin_Click();
            for (int frame = 0; frame < 400 && (scene.machine.slot->spinCount() == before ||
                                                scene.machine.slot->slotsRunned());
                 ++frame)
                step();
            // Gives the chest window time to open after the reels have stopped.
            step(4);
            return !scene.machine.slot->slotsRunned();
        };
        const auto chestOpen = [&] {
            return scene.meta.gui->getPopUpWindowByDescription("chests") != nullptr;
        };
        QVERIFY(spin());
        QVERIFY(!chestOpen());
        QVERIFY(spin());
        QVERIFY(chestOpen());
        // The count starts again when the chest is shown, which is why the next one needs two more
        // spins.
        QCOMPARE(events->SpinsSinceChest(), 0);
        // An open window holds the next chest back, so this one is closed before spinning on.
        scene.meta.gui->getPopUpWindowByDescription("chests")->closeWindow(false);
        step(4);
        QVERIFY(spin());
        QVERIFY(!chestOpen());
        QVERIFY(spin());
        QVERIFY(chestOpen());
    }
};

// Needs no display, since windows here are objects of the engine and are never drawn on a screen.
QTEST_GUILESS_MAIN(TestMetaRewards)
#include "tst_MetaRewards.moc"
