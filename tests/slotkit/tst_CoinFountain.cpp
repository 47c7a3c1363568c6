/*
 * Tests the coin fountain component alone and then as driven by the jackpot board. Each test
 * builds its own machine, configures the fountains before start() and then counts or measures the
 * child objects frame by frame. A frame lasts 0.125 s, and the expected positions and frame
 * numbers are derived from that.
 */
#include "MachineFixture.h"
#include "engine/ui/Text.h"
#include "slotkit/CoinProcAnim.h"
#include "slotkit/JackPotController.h"
#include "slotkit/JackPotWin.h"

#include <QtTest>

namespace {

engine::GameObject* coinTemplate(engine::GameObject* parent, const QString& name) {
    engine::GameObject* coin =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    coin->rectTransform()->setSizeDelta(QVector2D(24, 24));
    coin->addComponent<engine::Image>()->setSprite(engine::ProceduralArt::circle(24, QColor(255, 200, 40)));
    // The template stays hidden under the machine; the tests expect the fountain to switch on the
    // coins it throws.
    coin->setActive(false);
    return coin;
}

// Takes a snapshot of the children, which are all coins because the fountains here have no others.
// The pointers are valid only until those coins are destroyed, so call it again after stepping
// past a life time.
std::vector<engine::GameObject*> coins(engine::GameObject* fountain) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* child : fountain->children())
        found.push_back(child);
    return found;
}

} // namespace

// Coin fountains: the thrown coins follow their throw under gravity and are gone after their life time;
// on the jackpot board they jump in turn while a jackpot win is shown and stop with it.
class TestCoinFountain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void coinsFlyUnderGravityAndAreDestroyed() {
        MachineFixture machine;
        machine.reelsShowing({"234", "345", "456"});
        engine::GameObject* object = engine::GameObject::create(QStringLiteral("Fountain"), machine.root,
                                                                engine::GameObject::TransformKind::Rect);
        auto* fountain = object->addComponent<slotkit::CoinProcAnim>();
        fountain->coinPrefab = {coinTemplate(machine.root, "Gold"), coinTemplate(machine.root, "Silver")};
        fountain->coinsCount = 5;
        fountain->coinScale = 0.5f;
        // No delay, no start radius and equal velocity limits leave nothing random in the flight,
        // so all five coins can be compared with one exact path.
        fountain->maxDelay = 0.0f;
        fountain->radius = 0.0f;
        fountain->V01 = fountain->V02 = QVector2D(100, 400);
        fountain->gravity = -800.0f;
        fountain->lifeTime = 1.0f;
        machine.start();

        fountain->Jump();
        const std::vector<engine::GameObject*> thrown = coins(object);
        QCOMPARE(thrown.size(), std::size_t(5));
        // Five coins taken from two templates in turn make 3 gold and 2 silver. Only the start of
        // the name is compared, so a copy may carry a suffix.
        QCOMPARE(
            std::count_if(thrown.begin(), thrown.end(), [](auto* c) { return c->name().startsWith("Gold"); }),
            3);
        QCOMPARE(thrown[0]->transform()->localScale(), QVector3D(0.5f, 0.5f, 0.5f));
        // The roll may go either way, hence the absolute value; the small margin allows for
        // rounding in the conversion from quaternion to angles.
        const float roll = std::abs(thrown[0]->transform()->localRotation().toEulerAngles().z());
        QVERIFY(roll <= 30.0f + 1e-3f);
        // Four frames: t = 0.5 s, x = 100 t, y = 400 t - 400 t^2.
        step(4);
        for (engine::GameObject* coin : thrown) {
            QVERIFY(coin->activeSelf());
            QCOMPARE(coin->rectTransform()->anchoredPosition(), QVector2D(50, 100));
        }
        // Seven frames make t = 0.875 s: x = 87.5 and y = 350 - 306.25 = 43.75, with the coins
        // still in flight.
        step(3);
        QCOMPARE(thrown[0]->rectTransform()->anchoredPosition(), QVector2D(87.5f, 43.75f));
        QCOMPARE(fountain->coinsInFlight(), 5);
        // The eighth frame reaches the life time of 1 s. The count must be zero at once, while the
        // objects get one more frame to disappear, and the old snapshot is not used again.
        step();
        QCOMPARE(fountain->coinsInFlight(), 0);
        step();
        QVERIFY(coins(object).empty());
    }

    void aDelayedCoinWaitsHiddenAtItsStart() {
        MachineFixture machine;
        machine.reelsShowing({"234", "345", "456"});
        engine::GameObject* object = engine::GameObject::create(QStringLiteral("Fountain"), machine.root,
                                                                engine::GameObject::TransformKind::Rect);
        auto* fountain = object->addComponent<slotkit::CoinProcAnim>();
        fountain->coinPrefab = {coinTemplate(machine.root, "Gold")};
        fountain->coinsCount = 30;
        fountain->maxDelay = 0.5f;
        fountain->radius = 40.0f;
        fountain->lifeTime = 2.0f;
        machine.start();
        fountain->Jump();
        // Checked before any frame passes, so even a coin with a very short delay is still hidden.
        for (engine::GameObject* coin : coins(object)) {
            QVERIFY(!coin->activeSelf());
            QVERIFY(coin->rectTransform()->anchoredPosition().length() <= 40.0f + 1e-3f);
        }
        // Every delay is over after 0.5 s; every coin is gone once its delay and life time have passed.
        step(5);
        for (engine::GameObject* coin : coins(object))
            QVERIFY(coin->activeSelf());
        // 21 frames in all make 2.625 s, more than the longest delay plus the life time, 0.5 + 2 =
        // 2.5 s.
        step(16);
        QCOMPARE(fountain->coinsInFlight(), 0);
    }

    void theBoardsFountainsJumpWhileAJackpotIsShown() {
        MachineFixture machine;
        machine.reelsShowing({"234", "345", "456"});
        engine::GameObject* board = engine::GameObject::create(QStringLiteral("JackPotBoard"), machine.root,
                                                               engine::GameObject::TransformKind::Rect);
        auto* jackpots = board->addComponent<slotkit::JackPotController>();
        jackpots->jackPotAmount =
            engine::GameObject::create(QStringLiteral("Amount"), board)->addComponent<engine::Text>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* object = engine::GameObject::create(
                QStringLiteral("Fountain%1").arg(i), board, engine::GameObject::TransformKind::Rect);
            auto* fountain = object->addComponent<slotkit::CoinProcAnim>();
            fountain->coinPrefab = {coinTemplate(machine.root, "Gold")};
            fountain->coinsCount = 4;
            // Two frames of life empty a fountain long before its next turn, so each jump can be
            // seen as a change from no coins to some.
            fountain->lifeTime = 0.25f;
            fountain->maxDelay = 0.0f;
            jackpots->coinsFountains.emplace_back(fountain);
        }
        machine.start();
        const auto thrown = [&](int i) {
            return int(coins(jackpots->coinsFountains[std::size_t(i)]->gameObject()).size());
        };
        engine::GameObject* display = engine::GameObject::create(QStringLiteral("MegaWin"), board);
        // The display is added below the board only after the start; its presence is what sets the
        // fountains going.
        display->addComponent<slotkit::JackPotWin>();
        // The frames at which each fountain throws fresh coins.
        std::vector<QList<int>> jumpsAt(2);
        std::vector<int> before(2, 0);
        for (int frame = 0; frame < 40; ++frame) {
            step();
            for (int i = 0; i < 2; ++i) {
                // Counts a jump only on the frame where coins appear, not on later frames while
                // they are still flying.
                if (thrown(i) > 0 && before[std::size_t(i)] == 0)
                    jumpsAt[std::size_t(i)] << frame;
                before[std::size_t(i)] = thrown(i);
            }
        }
        // The first, the second half a second (4 frames) later, the first again 2.5 s after that.
        QCOMPARE(jumpsAt[0].size(), 2);
        // One round takes 24 frames, so with a first jump at frame f the jumps fall near f, f + 4,
        // f + 24 and f + 28. The next would be near f + 48, outside the 40 frames watched, which
        // gives two per fountain.
        QCOMPARE(jumpsAt[1].size(), 2);
        QVERIFY(std::abs(jumpsAt[1][0] - jumpsAt[0][0] - 4) <= 1);
        QVERIFY(std::abs(jumpsAt[0][1] - jumpsAt[0][0] - 24) <= 1);
        engine::Object::destroy(display);
        // 30 frames are 3.75 s, longer than a whole round of 3 s and ample for coins already
        // thrown to end.
        step(30);
        QCOMPARE(thrown(0) + thrown(1), 0);
    }
};

QTEST_GUILESS_MAIN(TestCoinFountain)
#include "tst_CoinFountain.moc"
