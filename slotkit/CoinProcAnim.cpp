#include "slotkit/CoinProcAnim.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "slotkit/Log.h"

#include <QQuaternion>

#include <cmath>

namespace slotkit {

void CoinProcAnim::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("coinPrefab", coinPrefab);
    fields.value("coinsCount", coinsCount);
    fields.value("autoJump", autoJump);
}

void CoinProcAnim::onCopied(const engine::ObjectMap&) {
    m_coinsL.clear();
}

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

void CoinProcAnim::update() {
    const float dt = engine::Time::deltaTime();
    if (m_autoJumpIn >= 0.0f) {
        m_autoJumpIn -= dt;
        if (m_autoJumpIn < 0.0f)
            Jump();
    }
    for (auto it = m_coinsL.begin(); it != m_coinsL.end();) {
        Coin& coin = *it;
        if (!coin.object) {
            it = m_coinsL.erase(it);
            continue;
        }
        if (coin.delay > 0.0f) {
            coin.delay -= dt;
            ++it;
            continue;
        }
        coin.object->setActive(true);
        coin.t += dt;
        if (coin.t >= lifeTime) {
            engine::Object::destroy(coin.object.get());
            it = m_coinsL.erase(it);
            continue;
        }
        const QVector2D at = coin.p0 + coin.v * coin.t + QVector2D(0.0f, 0.5f * gravity * coin.t * coin.t);
        if (engine::RectTransform* rect = coin.object->rectTransform())
            rect->setAnchoredPosition(at);
        ++it;
    }
}

void CoinProcAnim::onDestroy() {
    for (const Coin& coin : m_coinsL)
        if (coin.object)
            engine::Object::destroy(coin.object.get());
    m_coinsL.clear();
}

} // namespace slotkit
