/*
 * Checks that the offline receiver moves its table on by scaled game time, and that a copied
 * receiver takes the settings but not the game. Each test builds its own Engine and a receiver on
 * a game object. A seeded random source is shared with the engine code for the length of each test
 * and withdrawn afterwards.
 */
#include "TableRecorder.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "support/GameTime.h"

#include <QTest>

using namespace ludo;

class SocketNumberEventReceiverOfflineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { engine::RandomSource::setShared(&m_random); }
    void cleanup() { engine::RandomSource::setShared(nullptr); }

    void runsOnScaledGameTime() {
        engine::Engine engine;
        auto* receiver =
            engine::GameObject::create("LocalTable")->addComponent<ludo::SocketNumberEventReceiverOffline>();
        TableRecorder recorder(receiver->table());
        receiver->table().setListener(&recorder);
        QVERIFY(receiver->table().playerJoinData({ludo::GameMode::Dice, 2, "Asha", false, 0}));

        // At half speed the 10 seconds count as 10 x 0.5 = 5: enough for the countdown to reach 0,
        // too few for the first turn.
        engine::Time::setTimeScale(0.5f);
        GameTime::stepSeconds(10.0);
        QCOMPARE(recorder.count("turn"), 0);
        QCOMPARE(recorder.lines("countdown").back(), QString("countdown 0"));
        engine::Time::setTimeScale(1.0f);
        GameTime::stepSeconds(2.1);
        // The dice value is read back from the table, so the expected line does not depend on what
        // the seed yields.
        QCOMPARE(recorder.lines("turn"),
                 QStringList{"turn 0 v" + QString::number(receiver->table().diceValue()) + " x0"});
        QCOMPARE(receiver->table().phase(), ludo::LudoTable::Phase::AwaitingRoll);
        // The recorder is destroyed before the engine, so the table must let go of it first.
        receiver->table().setListener(nullptr);
    }

    void aCopyHasItsOwnTable() {
        engine::Engine engine;
        ludo::LudoTableSettings settings;
        settings.turnTimer = 12;
        auto* original = engine::GameObject::create("LocalTable")
                             ->addComponent<ludo::SocketNumberEventReceiverOffline>(settings);
        QVERIFY(original->table().playerJoinData({ludo::GameMode::Classic, 4, "Asha", false, 0}));
        // The original has a game joined by now, so an Idle copy shows that only the settings went
        // across.
        ludo::SocketNumberEventReceiverOffline copy(*original);
        QCOMPARE(copy.settings().turnTimer, 12);
        QCOMPARE(copy.table().phase(), ludo::LudoTable::Phase::Idle);
        QVERIFY(&copy.table() != &original->table());
    }

private:
    // Not reseeded between tests, so what a test draws depends on the draws before it.
    engine::SeededRandom m_random{4};
};

QTEST_GUILESS_MAIN(SocketNumberEventReceiverOfflineTest)
#include "tst_SocketNumberEventReceiverOffline.moc"
