#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "slotkit/SimpleTween.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace slotkit {

// A whole-number counter that runs towards each new value with a kit tween (TweenIntValue, TweenLongValue),
// reporting every value it shows. Its tween belongs to the object g; destroying the counter stops it.
template <class V> class BasicTweenValue {
public:
    using UpdateCallback = std::function<void(V)>;

    // minTweenTime is kept within 0 .. maxTweenTime.
    BasicTweenValue(engine::GameObject* g, V initValue, float minTweenTime, float maxTweenTime,
                    bool onlyPositive, UpdateCallback onUpdate)
        : m_g(g), m_value(initValue), m_maxTweenTime(std::max(maxTweenTime, 0.0f)),
          m_minTweenTime(std::clamp(minTweenTime, 0.0f, m_maxTweenTime)), m_onlyPositive(onlyPositive),
          m_onUpdate(std::move(onUpdate)) {}
    ~BasicTweenValue() { SimpleTween::remove(m_tweenId); }
    BasicTweenValue(const BasicTweenValue&) = delete;
    BasicTweenValue& operator=(const BasicTweenValue&) = delete;

    V value() const { return m_value; }
    int tweenId() const { return m_tweenId; }

    // Stops the running count. With onlyPositive a value that is not above the shown one is shown at once;
    // otherwise the count takes |newValue - value| / max(valuePerSecond, 1) seconds, kept within the
    // shortest and longest times, showing the interpolated value (truncated towards zero) at every step.
    void tween(V newValue, float valuePerSecond) {
        SimpleTween::remove(m_tweenId);
        m_tweenId = 0;
        if (m_onlyPositive && newValue <= m_value) {
            show(newValue);
            return;
        }
        const V oldValue = m_value;
        const long double change = (long double)newValue - (long double)oldValue;
        const float time = std::clamp(float(std::abs(change) / std::max(valuePerSecond, 1.0f)),
                                      m_minTweenTime, m_maxTweenTime);
        SimpleTweenObject& tween = SimpleTween::value(m_g.get(), 0.0f, 1.0f, time);
        tween.setOnUpdate([this, oldValue, newValue, change](float f) {
            show(f >= 1.0f ? newValue : V(std::trunc((long double)oldValue + change * f)));
        });
        m_tweenId = tween.id();
    }

private:
    void show(V value) {
        m_value = value;
        if (m_onUpdate)
            m_onUpdate(value);
    }

    engine::Ref<engine::GameObject> m_g;
    V m_value{};
    int m_tweenId = 0;
    float m_maxTweenTime = 0.0f;
    float m_minTweenTime = 0.0f;
    bool m_onlyPositive = false;
    UpdateCallback m_onUpdate;
};

} // namespace slotkit
