/*
 * Throws clones of coin templates and moves them frame by frame, either in a ballistic fountain or
 * along a curve to a target. Jump and MoveToTarget only fill m_coinsL with inactive clones and
 * their random parameters; update then waits out each delay, moves the coin, and destroys and
 * unlists it at its end. Both kinds share that list. m_moving counts the coins bound for the
 * target, so that the last one can raise EndMoveEvent.
 */
#include "slotkit/CoinProcAnim.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "slotkit/EaseFunctions.h"
#include "slotkit/Log.h"

#include <QQuaternion>

#include <algorithm>
#include <cmath>

namespace slotkit {

void CoinProcAnim::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("coinPrefab", coinPrefab);
    fields.ref("target", target);
    fields.value("coinsCount", coinsCount);
    fields.value("autoJump", autoJump);
}

// A copy starts with an empty list: the coins belong to the component that threw them, and update
// and onDestroy destroy whatever is listed.
void CoinProcAnim::onCopied(const engine::ObjectMap&) {
    m_coinsL.clear();
    m_moving = 0;
}

// A negative m_autoJumpIn means that no jump is pending, so a negative delay is raised to 0 to
// count as due at once.
void CoinProcAnim::start() {
    if (autoJump)
        m_autoJumpIn = std::max(autoJumpdelay, 0.0f);
}

void CoinProcAnim::Jump() {
    qCDebug(lcSlotKit) << "jump";
    std::vector<engine::GameObject*> templates;
    for (const engine::Ref<engine::GameObject>& prefab : coinPrefab)
        if (prefab)
            templates.push_back(prefab.get());
    if (templates.empty())
        return;
    engine::RandomSource& random = engine::RandomSource::shared();
    for (int i = 0; i < coinsCount; ++i) {
        engine::GameObject* coin =
            engine::Object::instantiate(*templates[std::size_t(i) % templates.size()], gameObject());
        const float angle = random.range(0.0f, 2.0f * float(M_PI));
        // The square root spreads the coins evenly over the disc; without it they would crowd the
        // centre. A value of 0.25 gives half the radius, the circle that holds a quarter of the
        // area.
        const float distance = radius * std::sqrt(random.value());
        Coin flying;
        flying.object = coin;
        flying.p0 = QVector2D(distance * std::cos(angle), distance * std::sin(angle));
        flying.v = QVector2D(random.range(V01.x(), V02.x()), random.range(V01.y(), V02.y()));
        flying.delay = random.range(0.0f, std::max(maxDelay, 0.0f));
        engine::Transform* transform = coin->transform();
        transform->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 0, 1, random.range(-30.0f, 30.0f)));
        transform->setLocalScale(transform->localScale() * coinScale);
        if (engine::RectTransform* rect = coin->rectTransform())
            rect->setAnchoredPosition(flying.p0);
        // A coin shows once its delay is over.
        coin->setActive(false);
        m_coinsL.push_back(flying);
    }
}

void CoinProcAnim::MoveToTarget() {
    qCDebug(lcSlotKit) << "Move to target";
    std::vector<engine::GameObject*> templates;
    for (const engine::Ref<engine::GameObject>& prefab : coinPrefab)
        if (prefab)
            templates.push_back(prefab.get());
    // Leaves before StartMoveEvent, since without a coin on its way nothing would bring the
    // matching EndMoveEvent.
    if (templates.empty() || !target || coinsCount <= 0)
        return;
    engine::RandomSource& random = engine::RandomSource::shared();
    const QVector3D from = transform()->position();
    const QVector3D to = target->transform()->position();
    StartMoveEvent.invoke();
    for (int i = 0; i < coinsCount; ++i) {
        engine::GameObject* coin =
            engine::Object::instantiate(*templates[std::size_t(i) % templates.size()], gameObject());
        Coin moving;
        moving.object = coin;
        moving.moving = true;
        moving.from = from;
        moving.to = to;
        // Halfway along the curve the bend has half the weight, so a bend 60 off the midpoint
        // carries the coin 30 off the straight line.
        moving.bend = (from + to) * 0.5f + QVector3D(random.range(-maxOffset.x(), maxOffset.x()),
                                                     random.range(-maxOffset.y(), maxOffset.y()), 0.0f);
        moving.delay = random.range(0.0f, std::max(maxDelay, 0.0f));
        // The floor of 0.01 keeps the duration above zero. A moveTime of 0.8 with randomSpeed 0.3
        // gives flights of 0.8 to 1.04 seconds.
        moving.duration =
            std::max(moveTime, 0.01f) * (1.0f + random.range(0.0f, std::max(randomSpeed, 0.0f)));
        coin->transform()->setLocalScale(coin->transform()->localScale() * coinScale);
        coin->transform()->setPosition(from);
        coin->setActive(false);
        m_coinsL.push_back(moving);
        ++m_moving;
    }
}

bool CoinProcAnim::moveStep(Coin& coin) {
    if (coin.t == 0.0f) {
        coin.object->setActive(true);
        StartMoveEachEvent.invoke(coin.object.get());
    }
    coin.t += engine::Time::deltaTime();
    const float k =
        std::clamp(easeFunction(ease)(std::min(coin.t, coin.duration), 1.0f, coin.duration), 0.0f, 1.0f);
    // A quadratic curve through the bend: the coins fan out on their way and meet at the target.
    const QVector3D at = (1 - k) * (1 - k) * coin.from + 2 * (1 - k) * k * coin.bend + k * k * coin.to;
    coin.object->transform()->setPosition(at);
    if (coin.t < coin.duration)
        return true;
    engine::GameObject* arrived = coin.object.get();
    EndMoveEachEvent.invoke(arrived);
    engine::Object::destroy(arrived);
    // Overlapping MoveToTarget calls share this count, so EndMoveEvent waits for the last coin of
    // them all.
    if (--m_moving == 0)
        EndMoveEvent.invoke();
    return false;
}

void CoinProcAnim::update() {
    const float dt = engine::Time::deltaTime();
    if (m_autoJumpIn >= 0.0f) {
        m_autoJumpIn -= dt;
        if (m_autoJumpIn < 0.0f)
            Jump();
    }
    for (auto it = m_coinsL.begin(); it != m_coinsL.end();) {
        Coin& coin = *it;
        // The coin's object was destroyed elsewhere. A coin bound for the target must still leave
        // the count, or EndMoveEvent would never come.
        if (!coin.object) {
            if (coin.moving && --m_moving == 0)
                EndMoveEvent.invoke();
            it = m_coinsL.erase(it);
            continue;
        }
        if (coin.delay > 0.0f) {
            coin.delay -= dt;
            ++it;
            continue;
        }
        if (coin.moving) {
            it = moveStep(coin) ? it + 1 : m_coinsL.erase(it);
            continue;
        }
        coin.object->setActive(true);
        coin.t += dt;
        if (coin.t >= lifeTime) {
            engine::Object::destroy(coin.object.get());
            it = m_coinsL.erase(it);
            continue;
        }
        // With gravity -900 and an upward start speed of 420, a coin is 97.5 above p0 after half a
        // second (210 - 112.5) and 30 below it after one second.
        const QVector2D at = coin.p0 + coin.v * coin.t + QVector2D(0.0f, 0.5f * gravity * coin.t * coin.t);
        if (engine::RectTransform* rect = coin.object->rectTransform())
            rect->setAnchoredPosition(at);
        ++it;
    }
}

// Coins still in flight are destroyed with the component, whose update would otherwise retire
// them; no end event is raised for them.
void CoinProcAnim::onDestroy() {
    for (const Coin& coin : m_coinsL)
        if (coin.object)
            engine::Object::destroy(coin.object.get());
    m_coinsL.clear();
}

} // namespace slotkit
