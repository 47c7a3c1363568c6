#pragma once

#include "engine/scene/Component.h"
#include "slotkit/SimpleTweenObject.h"

#include <QVector3D>

#include <memory>
#include <numbers>
#include <vector>

namespace slotkit {

// The kit's tween manager: one component on an object named "SimpleTween", made on first use and kept
// across scene loads, that advances the pool of tweens by the frame's game time in its update(). A tween
// made from a tween's callback is first advanced in the next frame. Free tweens are reused; once the pool
// holds 51 or more, it gives back at most one free tween per frame.
// An Engine must exist.
class SimpleTween : public engine::Component {
public:
    static constexpr float pi = std::numbers::pi_v<float>;
    static constexpr float pId2 = pi / 2.0f;

    // The manager, made when there is none.
    static SimpleTween* instance();
    // The pool in order; empty while there is no manager.
    static const std::vector<std::shared_ptr<SimpleTweenObject>>& tweenObjects();

    // A tween that runs from the next frame (after its delay), belonging to object (may be null).
    static SimpleTweenObject& value(engine::GameObject* object, float start, float end, float time);
    static SimpleTweenObject& value(engine::GameObject* object, const QVector3D& start, const QVector3D& end,
                                    float time);
    // Also sets the object's world position at every step.
    static SimpleTweenObject& move(engine::GameObject* object, const QVector3D& start, const QVector3D& end,
                                   float time);

    // Cancel every running tween of object (see SimpleTweenObject::Cancel); a null object matches none.
    static void cancel(engine::GameObject* object, bool onComplete);
    static void cancel(engine::GameObject* object, bool onComplete, float value);
    static void cancel(engine::GameObject* object, bool onComplete, const QVector3D& value);
    static void cancel(engine::GameObject* object, bool onComplete, CancelCondition condition);
    // Cancel the running tween with that id, if any.
    static void cancel(int id, bool onComplete);
    static void cancel(int id, bool onComplete, CancelCondition condition);
    // Free at once, without report or completion: the tweens of object, or every tween.
    static void forceCancel(engine::GameObject* object);
    static void forceCancelAll();
    // Stops the tween without report or completion and takes it out of the pool at the next frame.
    static void remove(int id);

    // Pool size and last free index seen by the latest frame.
    int length() const { return m_length; }
    int freeInd() const { return m_freeInd; }

    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<SimpleTween>(); }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static constexpr std::size_t shrinkFrom = 51;

    static SimpleTweenObject& create();
    // Calls f on a snapshot of the pool, so callbacks may add or remove tweens meanwhile.
    template <class F> static void forEachTween(F f);
    static void advance(SimpleTweenObject& tween, float dt);
    void eraseRemoved();

    static inline SimpleTween* s_instance = nullptr;

    std::vector<std::shared_ptr<SimpleTweenObject>> m_tweenObjects;
    std::vector<std::pair<std::shared_ptr<SimpleTweenObject>, int>> m_removed;
    bool m_stepping = false;
    int m_length = 0;
    int m_freeInd = -1;
};

} // namespace slotkit
