#include "cardtables/anim/GetCoin.h"
#include "cardtables/anim/PattiAnimScript.h"
#include "cardtables/anim/PoseMove.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/GameTime.h"

#include <QtTest>

using namespace cardtables;

namespace {

engine::GameObject* at(const char* name, const QVector3D& position, float scale = 1.0f) {
    engine::GameObject* object = engine::GameObject::create(QString::fromLatin1(name));
    object->transform()->setPosition(position);
    object->transform()->setLocalScale(QVector3D(scale, scale, scale));
    return object;
}

} // namespace

// The deal and the pot's chip spots on game time.
class TestCardAnimations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_engine = std::make_unique<engine::Engine>(); }
    void cleanup() { m_engine.reset(); }

    void aPoseMovesInALineAndStopsAtItsEnd() {
        const Pose from{{0, 0, 0}, {}, {1, 1, 1}};
        const Pose to{{100, 50, 0}, QQuaternion::fromEulerAngles(0, 0, 90), {2, 2, 2}};
        QCOMPARE(posed(from, to, 0.5f).position, QVector3D(50, 25, 0));
        QCOMPARE(posed(from, to, 0.5f).scale, QVector3D(1.5f, 1.5f, 1.5f));
        QCOMPARE(posed(from, to, 3.0f).position, to.position);
        QCOMPARE(posed(from, to, -1.0f).position, from.position);
    }

    void theDealSendsEachCardToItsPlace() {
        auto* table = at("Table", {})->addComponent<TeenPattiSocketManager>();
        table->showblind = false;
        auto* deal = at("Deal", {})->addComponent<PattiAnimScript>();
        deal->startPosition = at("Dealer", {0, 0, 0});
        deal->moveDuration = 0.5f;
        deal->delayBetweenCards = 0.1f;
        deal->scenename = QStringLiteral("teenpatti");
        deal->tpSocket = table;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* card = at("Card", {});
            card->setActive(false);
            deal->cards.emplace_back(card);
            deal->endPositions.emplace_back(at("Slot", {100.0f * (i + 1), -40, 0}, 0.5f));
        }
        deal->MoveAllCards();
        GameTime::stepFrames(3);
        QVERIFY(deal->dealing());
        QVERIFY(!deal->cards[1]->activeSelf());
        GameTime::stepFrames(60);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(deal->cards[size_t(i)]->activeSelf());
            QCOMPARE(deal->cards[size_t(i)]->transform()->position(), QVector3D(100.0f * (i + 1), -40, 0));
            QCOMPARE(deal->cards[size_t(i)]->transform()->localScale(), QVector3D(0.5f, 0.5f, 0.5f));
        }
        QVERIFY(table->showblind);
    }

    void anEmptyDealStillShowsTheBlind() {
        auto* table = at("Table", {})->addComponent<TeenPattiSocketManager>();
        table->showblind = false;
        auto* deal = at("Deal", {})->addComponent<PattiAnimScript>();
        deal->scenename = QStringLiteral("teenpatti");
        deal->tpSocket = table;
        deal->MoveAllCards();
        GameTime::stepFrames(1);
        QVERIFY(table->showblind);
        QVERIFY(!deal->dealing());
    }

    void aPotSpotIsOneOfItsSpots() {
        auto* pot = at("Pot", {})->addComponent<GetCoin>();
        QVERIFY(!pot->coin());
        engine::GameObject* only = at("Spot", {});
        pot->coins.emplace_back(only);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(pot->coin(), only);
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestCardAnimations)
#include "tst_CardAnimations.moc"
