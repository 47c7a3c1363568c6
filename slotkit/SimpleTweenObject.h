#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "slotkit/EaseAnim.h"
#include "slotkit/EaseFunctions.h"

#include <QVector3D>

#include <functional>
#include <vector>

namespace slotkit {

// What a cancelled tween's value becomes before it is reported.
enum class CancelCondition { SetStartValue = 0, SetEndValue = 1, AsIs = 2 };

// Which value a tween drives: a float, a vector, or a vector that is also the object's world position.
enum class STT { FloatTween = 0, Vector3Tween = 1, Vector3TweenMove = 2 };

// One pooled tween of the kit's engine. Tweens are made by SimpleTween::Value / Move and advanced by its
// manager once per frame; the setters chain. A tween stays valid while it is in the pool, but once it is
// free the pool may hand it to someone else: keep its id, not the object, to cancel it later.
class SimpleTweenObject {
public:
    using Action = std::function<void()>;

    SimpleTweenObject() = default;
    SimpleTweenObject(const SimpleTweenObject&) = delete;
    SimpleTweenObject& operator=(const SimpleTweenObject&) = delete;

    int id() const { return m_id; }
    engine::GameObject* gameObject() const { return m_gameObject.get(); }
    EaseAnim easeAnim() const { return m_easeAnim; }
    STT stt() const { return m_stt; }
    // Finished or cancelled; the pool may reuse it.
    bool isFree() const { return m_isFree; }
    bool isCycled() const { return m_isCycled; }
    float currValue() const { return m_currValue; }
    QVector3D currPosition() const { return m_currPosition; }
    float delay() const { return m_delay; }
    float currTime() const { return m_currTime; }
    float tweenTime() const { return m_tweenTime; }

    SimpleTweenObject& setEase(EaseAnim ease);
    SimpleTweenObject& setDelay(float seconds);
    SimpleTweenObject& setOnUpdate(std::function<void(float)> callback);
    SimpleTweenObject& setOnUpdate(std::function<void(QVector3D)> callback);
    SimpleTweenObject& addCompleteCallBack(Action action);
    // Restarts from the start value every time it completes, after running the completion actions.
    SimpleTweenObject& setCycled();
    // Back to the start value at time 0, running again.
    void restart();

    // Reuse for new values: a new id, linear ease, running, not cycled, no delay, callbacks cleared.
    void rebuild(engine::GameObject* object, float start, float end, float time);
    void rebuild(engine::GameObject* object, const QVector3D& start, const QVector3D& end, float time,
                 bool move);

    // Marks it free (and not cycled), sets the value by condition, reports it through the update callback
    // (a move sets the position first) and, with onComplete, runs the completion actions. Nothing when free.
    void cancel(bool onComplete) { cancel(onComplete, CancelCondition::AsIs); }
    void cancel(bool onComplete, CancelCondition condition);
    // Start, end and current value all become value first.
    void cancel(bool onComplete, float value);
    void cancel(bool onComplete, const QVector3D& value);
    // Free at once, with no report and no completion.
    void forceCancel();

    // Advances by dt seconds: a pending delay eats whole frames; at the end the completion actions run.
    void update(float dt);

private:
    friend class SimpleTween;

    void reset(engine::GameObject* object, float time);
    void applyProgress();
    void report();
    void runCompleteCallBacks();

    static inline int s_lastID = 0;

    engine::Ref<engine::GameObject> m_gameObject;
    int m_id = 0;
    EaseAnim m_easeAnim = EaseAnim::EaseLinear;
    EaseFunc m_easeFunc = easeFunction(EaseAnim::EaseLinear);
    STT m_stt = STT::FloatTween;
    bool m_isFree = true;
    bool m_isCycled = false;
    float m_startValue = 0.0f;
    float m_endValue = 0.0f;
    float m_dValue = 0.0f;
    float m_currValue = 0.0f;
    QVector3D m_startPosition;
    QVector3D m_endPosition;
    QVector3D m_dPosition;
    QVector3D m_currPosition;
    float m_tweenTime = 0.0f;
    float m_currTime = 0.0f;
    float m_delay = 0.0f;
    // Made while the manager was advancing the pool: first advanced in the next frame, wherever it sits.
    bool m_madeDuringStep = false;
    std::vector<Action> m_completeCallBack;
    std::function<void(float)> m_updateCallBack;
    std::function<void(QVector3D)> m_updateCallBackV3;
};

} // namespace slotkit
