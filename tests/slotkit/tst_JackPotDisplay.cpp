#include "MachineFixture.h"
#include "engine/ui/Text.h"
#include "slotkit/JackPotController.h"
#include "slotkit/JackPotWin.h"

#include <QtTest>

// A jackpot win shown on the board: the tier's display comes up under the board with its win pictures and
// a flashing copy of the amount, and the board is as it was once the display is cancelled.
class TestJackPotDisplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theWinFlashesOnTheBoardUntilCancelled() {
        MachineFixture machine;
        machine.reelsShowing({"222", "222", "456"});
        engine::GameObject* board = engine::GameObject::create(QStringLiteral("JackPotBoard"), machine.root,
                                                               engine::GameObject::TransformKind::Rect);
        auto* jackpots = board->addComponent<slotkit::JackPotController>();
        jackpots->jackPotTitle =
            engine::GameObject::create(QStringLiteral("Title"), board)->addComponent<engine::Text>();
        engine::Text* amount =
            engine::GameObject::create(QStringLiteral("Amount"), board)->addComponent<engine::Text>();
        amount->setText(QStringLiteral("20"));
        jackpots->jackPotAmount = amount;
        engine::GameObject* lights = engine::GameObject::create(QStringLiteral("Lights"), board);
        lights->setActive(false);
        jackpots->winRenderers.emplace_back(lights);
        engine::GameObject* display = engine::GameObject::create(QStringLiteral("MaxiWin"), machine.root);
        display->addComponent<slotkit::JackPotWin>();
        display->setActive(false);
        machine.controls->jackPotBoard = board;
        machine.controls->maxiJackPotWinPrefab = display;
        machine.slot->useMaxiJacPot = true;
        machine.slot->maxiJackPotCount = 6;
        machine.slot->mainRotateTime = 1.0f;
        machine.start();

        machine.controls->Spin_Click();
        QVERIFY(GameTime::stepUntil([&] { return board->find(QStringLiteral("AmountTemp")) != nullptr; },
                                    10.0, Dt));
        QCOMPARE(machine.slot->jackPotType(), slotkit::JackPotType::Maxi);
        QVERIFY(lights->activeSelf());
        QVERIFY(!amount->enabled());
        step(4);
        auto* copy = board->find(QStringLiteral("AmountTemp"))->getComponent<engine::Text>();
        QVERIFY(copy->color().alphaF() < 0.9);
        // Shown for 3 s outside auto and free spins, then cancelled; the purse has the jackpot's coins, 20 and
        // the spin's increase of 1.
        QVERIFY(GameTime::stepUntil([&] { return board->find(QStringLiteral("AmountTemp")) == nullptr; },
                                    10.0, Dt));
        QVERIFY(!lights->activeSelf());
        QVERIFY(amount->enabled());
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("1271.50"));
        // The won tier starts again from its start amount.
        QCOMPARE(machine.controls->MaxiJackPot(), machine.controls->maxiStart);
    }
};

QTEST_GUILESS_MAIN(TestJackPotDisplay)
#include "tst_JackPotDisplay.moc"
