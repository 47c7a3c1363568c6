#include "TableRecorder.h"
#include "engine/Engine.h"
#include "engine/RandomSource.h"
#include "engine/Time.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "support/GameTime.h"

#include <QTest>

using namespace ludo;

class SocketNumberEventReceiverOfflineTest : public QObject {
    Q_OBJECT
private slots:
    void init() { RandomSource::setShared(&m_random); }
    void cleanup() { RandomSource::setShared(nullptr); }

    void runsOnScaledGameTime() {
        Engine engine;
        auto* receiver = GameObject::create("LocalTable")->addComponent<SocketNumberEventReceiverOffline>();
        TableRecorder recorder(receiver->table());
        receiver->table().setListener(&recorder);
        QVERIFY(receiver->table().playerJoinData({GameMode::Dice, 2, "Asha", false, 0}));

        Time::setTimeScale(0.5f);
        GameTime::stepSeconds(10.0);
        QCOMPARE(recorder.count("turn"), 0);
        QCOMPARE(recorder.lines("countdown").back(), QString("countdown 0"));
        Time::setTimeScale(1.0f);
        GameTime::stepSeconds(2.1);
        QCOMPARE(recorder.lines("turn"),
                 QStringList{"turn 0 v" + QString::number(receiver->table().diceValue()) + " x0"});
        QCOMPARE(receiver->table().phase(), LudoTable::Phase::AwaitingRoll);
        receiver->table().setListener(nullptr);
    }

    void aCopyHasItsOwnTable() {
        Engine engine;
        LudoTableSettings settings;
        settings.turnTimer = 12;
        auto* original =
            GameObject::create("LocalTable")->addComponent<SocketNumberEventReceiverOffline>(settings);
        QVERIFY(original->table().playerJoinData({GameMode::Classic, 4, "Asha", false, 0}));
        SocketNumberEventReceiverOffline copy(*original);
        QCOMPARE(copy.settings().turnTimer, 12);
        QCOMPARE(copy.table().phase(), LudoTable::Phase::Idle);
        QVERIFY(&copy.table() != &original->table());
    }

private:
    SeededRandom m_random{4};
};

QTEST_GUILESS_MAIN(SocketNumberEventReceiverOfflineTest)
#include "tst_SocketNumberEventReceiverOffline.moc"
