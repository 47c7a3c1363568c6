#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

#include <functional>

namespace engine {

// A tween of one value reached through a getter and a setter: a position, a scale, an alpha, any number.
// The start value is read when the tween starts (after its delay); with relative, the end is the start
// plus the given end. T is one of the kinds TweenValue knows.
template <class T> class PropertyTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Getter getter, Setter setter, const T& end, float duration)
        : TweenCore(duration), m_get(std::move(getter)), m_set(std::move(setter)), m_endParam(end) {}

    // The given end becomes the start (shown at once) and the present value the end.
    bool applyFrom() override {
        const T present = m_get();
        m_start = relative ? TweenValue<T>::add(present, m_endParam) : m_endParam;
        m_end = present;
        m_fromApplied = true;
        m_set(m_start);
        return true;
    }

    const T& startValue() const { return m_start; }
    const T& endValue() const { return m_end; }

protected:
    void startup() override {
        if (m_fromApplied)
            return;
        m_start = m_get();
        m_end = relative ? TweenValue<T>::add(m_start, m_endParam) : m_endParam;
    }
    void render(double time) override { m_set(TweenValue<T>::blend(m_start, m_end, progress(time))); }

    Getter m_get;
    Setter m_set;
    T m_endParam;
    T m_start{};
    T m_end{};
    bool m_fromApplied = false;
};

} // namespace engine
