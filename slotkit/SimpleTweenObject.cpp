/*
 * Holds one tween's clock, values and callbacks. rebuild() readies it for a new use, and update()
 * turns elapsed time into a value, reports it and, at the end, runs the completion actions before
 * it frees or restarts the tween. m_stt decides whether the float or the vector is reported.
 * Callbacks may cancel or rebuild this very tween, so callables are copied before they are called
 * and update() compares the id afterwards.
 */
#include "slotkit/SimpleTweenObject.h"

#include "engine/scene/Transform.h"

namespace slotkit {

SimpleTweenObject& SimpleTweenObject::setEase(EaseAnim ease) {
    m_easeAnim = ease;
    m_easeFunc = easeFunction(ease);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::setDelay(float seconds) {
    m_delay = seconds;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::setOnUpdate(std::function<void(float)> callback) {
    m_updateCallBack = std::move(callback);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::setOnUpdate(std::function<void(QVector3D)> callback) {
    m_updateCallBackV3 = std::move(callback);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::addCompleteCallBack(Action action) {
    if (action)
        m_completeCallBack.push_back(std::move(action));
    return *this;
}

SimpleTweenObject& SimpleTweenObject::setCycled() {
    m_isCycled = true;
    return *this;
}

// The delay is not restored, so a cycled tween waits before its first run and not between cycles.
void SimpleTweenObject::restart() {
    m_currTime = 0.0f;
    m_currValue = m_startValue;
    m_currPosition = m_startPosition;
    m_isFree = false;
}

void SimpleTweenObject::reset(engine::GameObject* object, float time) {
    m_gameObject = object;
    // The new id shows holders of the old one, and an update() still in progress, that the tween
    // has changed hands.
    m_id = ++s_lastID;
    setEase(EaseAnim::EaseLinear);
    m_isFree = false;
    m_isCycled = false;
    m_delay = 0.0f;
    m_tweenTime = time;
    m_currTime = 0.0f;
    m_completeCallBack.clear();
    m_updateCallBack = nullptr;
    m_updateCallBackV3 = nullptr;
}

void SimpleTweenObject::rebuild(engine::GameObject* object, float start, float end, float time) {
    // Must come before the values and any setter call, since it puts ease, delay, cycling and
    // callbacks back to their defaults.
    reset(object, time);
    m_stt = STT::FloatTween;
    m_startValue = start;
    m_endValue = end;
    m_dValue = end - start;
    m_currValue = start;
}

void SimpleTweenObject::rebuild(engine::GameObject* object, const QVector3D& start, const QVector3D& end,
                                float time, bool move) {
    reset(object, time);
    m_stt = move ? STT::Vector3TweenMove : STT::Vector3Tween;
    m_startPosition = start;
    m_endPosition = end;
    m_dPosition = end - start;
    m_currPosition = start;
}

void SimpleTweenObject::update(float dt) {
    if (m_isFree)
        return;
    if (m_delay > 0.0f) {
        // The overshoot is not carried into the tween's time. A delay of 0.05 with steps of 0.04
        // goes to 0.01, then to -0.03, and the third step is the first to move the clock.
        m_delay -= dt;
        return;
    }
    m_currTime += dt;
    // True once the time is used up, despite the name. A tween time of 0 ends on its first step,
    // so the ease function is not called with a zero duration.
    const bool timeLeft = m_currTime >= m_tweenTime;
    if (timeLeft) {
        // The end values are set directly, so the last report is exact whatever the ease
        // function's rounding.
        m_currValue = m_endValue;
        m_currPosition = m_endPosition;
    } else {
        applyProgress();
    }
    const int id = m_id;
    report();
    // The update callback may have cancelled the tween or had it rebuilt; a changed id means the
    // fields now belong to another use and must be left alone.
    if (!timeLeft || m_id != id || m_isFree)
        return;
    runCompleteCallBacks();
    // A completion action may have cancelled this tween, or cancelled it and had it rebuilt for another use.
    if (m_id != id || m_isFree)
        return;
    // Time past the end is dropped: a 1 second tween that reached 1.02 starts its next cycle at 0.
    if (m_isCycled)
        restart();
    else
        m_isFree = true;
}

void SimpleTweenObject::applyProgress() {
    if (m_stt == STT::FloatTween) {
        // The ease function gets the elapsed time, the total change and the duration, and returns
        // an offset from the start. From 2 to 10 the change is 8, and an offset of 4 gives the
        // value 6.
        m_currValue = m_startValue + m_easeFunc(m_currTime, m_dValue, m_tweenTime);
        return;
    }
    m_currPosition = QVector3D(m_startPosition.x() + m_easeFunc(m_currTime, m_dPosition.x(), m_tweenTime),
                               m_startPosition.y() + m_easeFunc(m_currTime, m_dPosition.y(), m_tweenTime),
                               m_startPosition.z() + m_easeFunc(m_currTime, m_dPosition.z(), m_tweenTime));
}

void SimpleTweenObject::report() {
    switch (m_stt) {
    case STT::FloatTween:
        // Called through a copy, because a callback that rebuilds this tween clears
        // m_updateCallBack while it is still running.
        if (auto callback = m_updateCallBack)
            callback(m_currValue);
        return;
    case STT::Vector3TweenMove:
        // The object may be gone: the tween then only stops moving it.
        if (engine::GameObject* object = m_gameObject.get())
            object->transform()->setPosition(m_currPosition);
        [[fallthrough]];
    case STT::Vector3Tween:
        if (auto callback = m_updateCallBackV3)
            callback(m_currPosition);
        return;
    }
}

void SimpleTweenObject::runCompleteCallBacks() {
    // Copied: an action may add actions or rebuild this tween.
    const std::vector<Action> actions = m_completeCallBack;
    for (const Action& action : actions)
        action();
}

void SimpleTweenObject::cancel(bool onComplete, CancelCondition condition) {
    if (m_isFree)
        return;
    // Set before any callback runs, so a nested cancel() of this tween returns at the check above.
    m_isFree = true;
    m_isCycled = false;
    if (condition == CancelCondition::SetStartValue) {
        m_currValue = m_startValue;
        m_currPosition = m_startPosition;
    } else if (condition == CancelCondition::SetEndValue) {
        m_currValue = m_endValue;
        m_currPosition = m_endPosition;
    }
    report();
    if (onComplete)
        runCompleteCallBacks();
}

void SimpleTweenObject::cancel(bool onComplete, float value) {
    if (m_isFree)
        return;
    m_startValue = m_endValue = m_currValue = value;
    cancel(onComplete, CancelCondition::AsIs);
}

void SimpleTweenObject::cancel(bool onComplete, const QVector3D& value) {
    if (m_isFree)
        return;
    m_startPosition = m_endPosition = m_currPosition = value;
    cancel(onComplete, CancelCondition::AsIs);
}

void SimpleTweenObject::forceCancel() {
    m_isFree = true;
    m_isCycled = false;
}

} // namespace slotkit
