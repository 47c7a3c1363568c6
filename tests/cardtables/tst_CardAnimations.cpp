/*
 * Runs the card and chip animations frame by frame in a bare engine and checks where an object is,
 * how large it is and whether it still exists at chosen moments. A test builds its scene from
 * plain objects made by at(), sets the component's fields before it is switched on or before the
 * first frame, and then steps. Positions follow from the number of steps: step() counts 0.125 s a
 * frame, as four steps make 0.5 s. Both mid-flight and end states are checked, because a flight
 * may look right halfway and still miss its target.
 */
#include "cardtables/anim/ChaalAnimScript.h"
#include "cardtables/anim/Coinanim.h"
#include "cardtables/anim/GetCoin.h"
#include "cardtables/anim/MainCardAnim.h"
#include "cardtables/anim/PAttiaudio.h"
#include "cardtables/anim/PattiAnim.h"
#include "cardtables/anim/PattiAnimScript.h"
#include "cardtables/anim/PoseMove.h"
#include "cardtables/anim/TextAnimToCoin.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Animator.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "support/FrameStep.h"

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

// Allows for the float error of a position taken mid-flight. Landed objects are compared with
// QCOMPARE instead, so a flight has to finish on its target itself and not just near it.
bool near(const QVector3D& a, const QVector3D& b) {
    return (a - b).length() < 0.001f;
}

// The deals, the chip and card flights, the pot's chip spots and the sound switch on game time.
class TestCardAnimations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test and every data row. The objects are created without
    // naming an engine, so a new one must stand before the test body runs, and nothing from an
    // earlier test is left in it.
    void init() { m_engine = std::make_unique<engine::Engine>(); }
    void cleanup() { m_engine.reset(); }

    void aPoseMovesInALineAndStopsAtItsEnd() {
        const Pose from{{0, 0, 0}, {}, {1, 1, 1}};
        const Pose to{{100, 50, 0}, QQuaternion::fromEulerAngles(0, 0, 90), {2, 2, 2}};
        QCOMPARE(posed(from, to, 0.5f).position, QVector3D(50, 25, 0));
        QCOMPARE(posed(from, to, 0.5f).scale, QVector3D(1.5f, 1.5f, 1.5f));
        // The fraction is held to 0..1: 3.0 gives the end pose and -1.0 the start pose. A long
        // frame therefore can't carry an object past its target.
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
            // The card has taken the slot's scale of 0.5 along with its position, unlike the poker
            // deal below, which ends at full size.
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
        // With no cards there is nothing to wait for, so a single frame has to be enough to finish
        // the deal and report it to the table.
        deal->MoveAllCards();
        GameTime::stepFrames(1);
        QVERIFY(table->showblind);
        QVERIFY(!deal->dealing());
    }

    void aPotSpotIsOneOfItsSpots() {
        auto* pot = at("Pot", {})->addComponent<GetCoin>();
        // An empty pot has no spot to offer and returns null, so callers must check before they
        // use it.
        QVERIFY(!pot->coin());
        engine::GameObject* only = at("Spot", {});
        pot->coins.emplace_back(only);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(pot->coin(), only);
    }

    // The poker deal turns every card to the back, then sends each from the dealer to its place at full
    // size, one after another.
    void thePokerDealSendsBacksToTheirPlaces() {
        auto* deal = at("Deal", {})->addComponent<PattiAnim>();
        // Enabling the component starts the deal, so it is kept off until the dealer, the cards
        // and the places are all set.
        deal->setEnabled(false);
        deal->startPosition = at("Dealer", {0, 0, 0}, 2.0f);
        deal->backcard = engine::ProceduralArt::cardBack();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* card = at("Card", {}, 0.0f);
            card->addComponent<engine::Image>()->setSprite(engine::ProceduralArt::cardFace("rpa"));
            deal->cards.emplace_back(card);
            deal->endPositions.emplace_back(at("Slot", {50.0f * float(i + 1), -40, 0}, 0.5f));
        }
        deal->setEnabled(true);
        for (const auto& card : deal->cards)
            QCOMPARE(card->getComponent<engine::Image>()->sprite().name(), QStringLiteral("card back"));
        step(4); // 0.5 s: the first card leaves the dealer
        // The first card has taken the dealer's scale of 2 while the third still has the 0 it was
        // created with, so the cards leave in turn.
        QCOMPARE(deal->cards[0]->transform()->localScale(), QVector3D(2, 2, 2));
        QCOMPARE(deal->cards[2]->transform()->localScale(), QVector3D(0, 0, 0));
        step(30);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(deal->cards[size_t(i)]->transform()->position(),
                     QVector3D(50.0f * float(i + 1), -40, 0));
            // The end is scale 1 although the slots have 0.5: only the position is taken from the
            // slot.
            QCOMPARE(deal->cards[size_t(i)]->transform()->localScale(), QVector3D(1, 1, 1));
        }
    }

    // A bet chip leaves its seat, the grandparent, hidden until it moves, and lands on its spot in a second;
    // the pot keeps it among the chips to delete.
    void aBetChipFliesFromItsSeatToThePot() {
        auto* pot = at("Pot", {})->addComponent<GetCoin>();
        engine::GameObject* spot = at("Spot", {200, 100, 0}, 0.5f);
        engine::GameObject* seat = at("Seat", {-100, -50, 0});
        engine::GameObject* holder = engine::GameObject::create("Chips", seat);
        engine::GameObject* chip = engine::GameObject::create("Coin", holder);
        // Activation registers the chip with the pot and finds its start, as the checks right
        // after it show without a frame between. The fields must therefore be set while the chip
        // is inactive.
        chip->setActive(false);
        auto* image = chip->addComponent<engine::Image>();
        auto* flight = chip->addComponent<Coinanim>();
        flight->cards.emplace_back(chip);
        flight->endPositions.emplace_back(spot);
        flight->pot = pot;
        chip->setActive(true);
        QCOMPARE(pot->coinstodelete.size(), size_t(1));
        QCOMPARE(flight->startPosition.get(), seat);
        QVERIFY(image->enabled());
        QCOMPARE(chip->transform()->position(), QVector3D(-100, -50, 0));
        step(4);
        // Half of the one-second flight: between (-100, -50) and (200, 100) the middle is (50,
        // 25).
        QVERIFY(near(chip->transform()->position(), QVector3D(50, 25, 0)));
        step(5);
        QCOMPARE(chip->transform()->position(), QVector3D(200, 100, 0));
        QCOMPARE(chip->transform()->localScale(), QVector3D(0.5f, 0.5f, 0.5f));
        flight->destroycoin();
        step(9);
        // The pot's entry stays in the list but turns null once the chip is destroyed, so code
        // that walks coinstodelete has to expect empty references.
        QVERIFY(!pot->coinstodelete.front());
    }

    // A pot chip opens over its frames at its start, then glides to the pot's one chip, keeping the size it
    // opened to.
    void aPotChipOpensThenGoesToAChipOfThePot() {
        auto* pot = at("Pot", {})->addComponent<GetCoin>();
        pot->coins.emplace_back(at("Lying", {80, 40, 0}));
        engine::GameObject* chip = at("Coin", {0, 0, 0}, 0.3f);
        chip->setActive(false);
        auto* flight = chip->addComponent<Coinanim>();
        flight->coin = true;
        flight->totalFrames = 5;
        flight->cards.emplace_back(chip);
        flight->parent = chip;
        flight->startPosition = at("Start", {-20, 0, 0});
        flight->pot = pot;
        chip->setActive(true);
        QList<float> opened;
        for (int frame = 0; frame < 5; ++frame) {
            step();
            opened << chip->transform()->localScale().x();
        }
        // Five frames open the chip in steps of 1 / (totalFrames - 1) = 0.25, beginning at 0 and
        // not at the 0.3 it was created with.
        QCOMPARE(opened, (QList<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
        QCOMPARE(chip->transform()->position(), QVector3D(-20, 0, 0));
        QVERIFY(!flight->start);
        // Opening and flight don't share a frame: start turns true only in the sixth one, after
        // the scale has reached 1.
        step();
        QVERIFY(flight->start);
        step(5);
        QCOMPARE(chip->transform()->position(), QVector3D(80, 40, 0));
        QCOMPARE(chip->transform()->localScale(), QVector3D(1, 1, 1));
    }

    // A self-flying chip waits 1.5 s, heads for the pot shrinking, and is gone 2.5 s after it starts.
    void aChaalChipFliesIntoThePotAndGoes() {
        engine::GameObject* chip = at("Chip", {0, 0, 0});
        auto* flight = chip->addComponent<ChaalAnimScript>();
        flight->endPosition = at("Pot", {100, 0, 0});
        // A Ref turns null when its object is destroyed, so the test can ask about the chip
        // without touching a dead pointer.
        const engine::Ref<engine::GameObject> alive(chip);
        step(14); // started at the first frame, 1.5 s waited, then one frame of flight
        QVERIFY(flight->startanim);
        QVERIFY(chip->transform()->position().x() > 0.0f);
        QVERIFY(chip->transform()->localScale().x() < 1.0f);
        // The chip starts in frame 1, so 2.5 s, or 20 frames, later is frame 21. After 14 + 6 = 20
        // frames it still has to be there.
        step(6);
        QVERIFY(alive);
        step(); // 2.5 s after its start
        QVERIFY(!alive);
    }

    // A gliding card moves at its speed, grows toward 1.5 and stops on its spot; one already there stops at
    // once.
    void aCardGlidesToItsSpotAndStops() {
        engine::GameObject* card = at("Card", {0, 0, 0});
        auto* glide = card->addComponent<MainCardAnim>();
        glide->targetPosition = QVector3D(0, 10, 0);
        glide->moveSpeed = 8.0f;
        step();
        // One frame at speed 8 covers 8 * 0.125 = 1 unit, so the 10 units take ten frames and the
        // 20 below are more than enough.
        QCOMPARE(card->transform()->position(), QVector3D(0, 1, 0));
        QVERIFY(card->transform()->localScale().x() > 1.0f);
        step(20);
        QVERIFY(!glide->enabled());
        QCOMPARE(card->transform()->position(), QVector3D(0, 10, 0));

        engine::GameObject* still = at("Still", {5, 5, 0});
        auto* there = still->addComponent<MainCardAnim>();
        there->targetPosition = QVector3D(5, 5, 0);
        step(2);
        QVERIFY(!there->enabled());
        QCOMPARE(still->transform()->position(), QVector3D(5, 5, 0));
    }

    // A second after it shows, the text's animation stops and its object flies to the spot, shrinking away
    // in half a second.
    void aTextTurnsIntoAChip() {
        engine::GameObject* text = at("Text", {0, 0, 0});
        text->setActive(false);
        auto* animator = text->addComponent<engine::Animator>();
        auto* fly = text->addComponent<TextAnimToCoin>();
        fly->Object = text;
        fly->targetPosition = QVector3D(0, 100, 0);
        text->setActive(true);
        // Seven frames make 0.875 s, just short of the second; the eighth reaches it and stops the
        // animator.
        step(7);
        QVERIFY(animator->enabled());
        step();
        QVERIFY(!animator->enabled());
        step(2);
        QVERIFY(text->transform()->position().y() > 0.0f);
        step(3);
        QCOMPARE(text->transform()->position(), QVector3D(0, 100, 0));
        QCOMPARE(text->transform()->localScale(), QVector3D(0, 0, 0));
    }

    // The sound switch lets its player play only with the stored sound "on".
    void theSoundSwitchFollowsTheStoredSetting_data() {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("plays");
        QTest::newRow("on") << "on" << true;
        QTest::newRow("off") << "" << false;
        QTest::newRow("never set") << "-" << false;
    }
    void theSoundSwitchFollowsTheStoredSetting() {
        QFETCH(QString, sound);
        QFETCH(bool, plays);
        // The stored value may outlast a row, so the key is removed first. The dash is only this
        // test's mark for a key that is left unset.
        engine::PreferenceStore::deleteKey("sound");
        if (sound != "-")
            engine::PreferenceStore::setString("sound", sound);
        engine::GameObject* object = at("Sound", {});
        object->setActive(false);
        auto* source = object->addComponent<engine::AudioSource>();
        object->addComponent<PAttiaudio>()->source = source;
        object->setActive(true);
        QCOMPARE(source->enabled(), plays);
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestCardAnimations)
#include "tst_CardAnimations.moc"
