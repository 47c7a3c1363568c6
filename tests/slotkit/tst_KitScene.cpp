#include "MachineFixture.h"
#include "MetaGameFixture.h"
#include "engine/render/ScenePainter.h"
#include "slotkit/WinSymbolBehavior.h"

#include <QDir>
#include <QtTest>

namespace {

const QStringList Scatters{"71234", "23714", "34172"};
const QStringList LineWin{"23456", "11123", "45623"};
const QStringList Loss{"23456", "34562", "45623"};

} // namespace

// A small kit scene of five reels, three lines, a pay table with a scatter row that gives free spins, run
// in auto mode: whole spin cycles that land the boards written for them, pay the line wins into the purse,
// use up the free spins they won without counting them as auto spins, and stop after the auto spins asked.
class TestKitScene : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void autoAndFreeSpinsRunWholeCycles() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        for (int r = 0; r < 3; ++r)
            machine.line(r + 1, {r, r, r, r, r});
        machine.slot->mainRotateTime = 1.0f;
        machine.slot->payTable = {{{1, 1, 1, -1, -1}, 10, 0}, {{2, 2, 2, -1, -1}, 20, 0}};
        machine.slot->useScatter = true;
        machine.slot->scatter_id = 7;
        machine.slot->scatterPayTable = {{3, 0, 2, 1, 1, {}}};
        // The winning tiles pulse.
        engine::GameObject* pulse = engine::GameObject::create(QStringLiteral("Pulse"), machine.root,
                                                               engine::GameObject::TransformKind::Rect);
        auto* effect = pulse->addComponent<slotkit::WinSpriteScaleBehavior>();
        effect->winTag = QStringLiteral("win");
        pulse->setActive(false);
        machine.slot->winSymbolBehaviors.emplace_back(effect);

        // Each spin lands the next board of the script.
        const std::vector<QStringList> boards{Scatters, LineWin, Loss, LineWin, Loss};
        int spins = 0;
        QList<int> freeSpinsAtStart;
        int freeGamesStarted = 0;
        int freeGamesEnded = 0;
        machine.slot->StartSpinEvent.addListener([&] {
            freeSpinsAtStart << machine.controls->FreeSpins();
            machine.writeBoard(boards[std::min(spins, int(boards.size()) - 1)]);
            ++spins;
        });
        machine.slot->StartFreeGamesEvent.addListener([&] { ++freeGamesStarted; });
        machine.slot->EndFreeGamesEvent.addListener([&] { ++freeGamesEnded; });
        QList<QStringList> landed;
        QList<int> wins;
        machine.slot->EndWinCalcEvent.addListener([&] { wins << machine.slot->lastWinCoins(); });
        machine.slot->EndSpinEvent.addListener([&] { landed << machine.window(); });
        machine.start();

        machine.controls->SetAutoSpinsCount(3);
        machine.controls->AutoSpin_Click();
        QVERIFY(machine.controls->Auto());
        const QString shot = QDir(qEnvironmentVariable("CLIENT_ARTIFACTS_DIR", QDir::tempPath()))
                                 .filePath("slot-kit-spin-cycle.png");
        bool shotTaken = false;
        for (int frame = 0; frame < 4000; ++frame) {
            step();
            if (!shotTaken && spins == 2 && wins.size() == 2) {
                // A second into the line's show, its flashing is at full strength again.
                step(8);
                QVERIFY(engine::ScenePainter::render().save(shot));
                shotTaken = true;
            }
            if (spins == 5 && !machine.slot->slotsRunned() && !machine.controls->Auto())
                break;
        }
        QCOMPARE(spins, 5);
        QCOMPARE(machine.slot->spinCount(), 5u);
        QVERIFY(!machine.controls->Auto());
        QCOMPARE(landed, (QList<QStringList>{Scatters, LineWin, Loss, LineWin, Loss}));
        // Two free spins won on the first spin, used by the next two; the auto counter skips them.
        QCOMPARE(freeSpinsAtStart, (QList<int>{0, 2, 1, 0, 0}));
        QCOMPARE(machine.controls->FreeSpins(), 0);
        QCOMPARE(machine.controls->AutoSpinsCounter(), 3);
        QCOMPARE(freeGamesStarted, 1);
        QCOMPARE(freeGamesEnded, 1);
        QCOMPARE(wins, (QList<int>{0, 10, 10}));
        // The wins are paid into the stored balance at its precision; no spin took a bet.
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("1270.50"));
        QVERIFY(shotTaken);
        qInfo().noquote() << "screenshot:" << shot;
        // More turns than the loop asked for never come: the machine stays idle.
        step(400);
        QCOMPARE(spins, 5);
    }

    // The meta-game pieces placed around the same machine: the daily reward window and the level display
    // follow the spins and the purse; their coins are shown and the wallet keeps what the spins paid.
    void metaGamePiecesBesideTheMachine() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        machine.line(1, {1, 1, 1, 1, 1});
        machine.slot->mainRotateTime = 1.0f;
        machine.slot->payTable = {{{1, 1, 1, -1, -1}, 10, 0}};
        MetaGameFixture meta(machine.root);
        machine.start();
        QCOMPARE(meta.dailyReward->RewardDay(), std::optional<int>(0));
        meta.dailyWindow->getButton->onClick.invoke();
        QCOMPARE(meta.dailyWindow->infoText->text(), QStringLiteral("Day 1: 100 coins"));

        // A winning spin's level progress brings the next level and its reward message.
        machine.player->SetLevelProgress(98.5f, true);
        machine.slot->StartSpinEvent.addListener([&] { machine.writeBoard(LineWin); });
        machine.controls->Spin_Click();
        const auto messageBox = [&] {
            return meta.gui->gameObject()->getComponentInChildren<slotkit::WarningMessageController>();
        };
        QVERIFY(GameTime::stepUntil([&] { return messageBox() != nullptr; }, 30.0, Dt));
        step(4);
        QCOMPARE(meta.level->levelText->text(), QStringLiteral("Level 1"));
        QCOMPARE(meta.level->progressText->text(), QStringLiteral("00.0"));
        QCOMPARE(messageBox()->Message(), QStringLiteral("Level up reward: 3000 coins"));
        const QString shot = QDir(qEnvironmentVariable("CLIENT_ARTIFACTS_DIR", QDir::tempPath()))
                                 .filePath("slot-kit-meta-game.png");
        QVERIFY(engine::ScenePainter::render().save(shot));
        // Closing the message lets the spin end; the line's 10 coins are the only change to the balance.
        messageBox()->cancelClick();
        QVERIFY(GameTime::stepUntil([&] { return !machine.slot->slotsRunned() && !messageBox(); }, 30.0, Dt));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("1260.50"));
        qInfo().noquote() << "screenshot:" << shot;
    }

    void aSpinPressedWhileOneRunsIsIgnored() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        machine.slot->mainRotateTime = 1.0f;
        machine.start();
        machine.controls->Spin_Click();
        step();
        machine.controls->Spin_Click();
        for (int frame = 0; frame < 200 && machine.slot->slotsRunned(); ++frame)
            step();
        QCOMPARE(machine.slot->spinCount(), 1u);
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("1250.50"));
    }

    void jackpotsGrowEachSpin_data() {
        QTest::addColumn<int>("incType");
        QTest::addColumn<int>("incValue");
        QTest::addColumn<int>("mini");
        QTest::newRow("a constant") << int(slotkit::JackPotIncType::Const) << 3 << 13;
        QTest::newRow("a percentage of the start") << int(slotkit::JackPotIncType::Percent) << 50 << 15;
        QTest::newRow("a percentage rounding to nothing") << int(slotkit::JackPotIncType::Percent) << 1 << 10;
    }
    void jackpotsGrowEachSpin() {
        QFETCH(int, incType);
        QFETCH(int, incValue);
        QFETCH(int, mini);
        MachineFixture machine;
        machine.reelsShowing(Loss);
        machine.slot->useMiniJacPot = true;
        machine.slot->miniJackPotCount = 15;
        machine.slot->jackPotIncType = slotkit::JackPotIncType(incType);
        machine.slot->jackPotIncValue = incValue;
        machine.start();
        QCOMPARE(machine.controls->MiniJackPot(), 10);
        machine.slot->IncreaseJackPots();
        QCOMPARE(machine.controls->MiniJackPot(), mini);
    }
};

QTEST_MAIN(TestKitScene)
#include "tst_KitScene.moc"
