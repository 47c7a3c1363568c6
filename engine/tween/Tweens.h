#pragma once

#include "engine/tween/EulerRotateTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <QColor>
#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class CanvasGroup;
class Graphic;
class SpriteRenderer;

// The tween library's entry points. Each call makes a tween that runs at once (from the next frame, after
// its delay) on the running Engine's game time, and returns its handle for settings and control (Tween.h).
// Durations are seconds; a duration of 0 lands on the end in the first frame. Tweens on a transform are
// bound to it (see Tween::setTarget); a null transform gives an empty handle and a warning.
class Tweens {
public:
    // Positions: world, local (in the parent's space), one local axis, a RectTransform's anchored position.
    static Tween move(Transform* transform, const QVector3D& position, float duration);
    static Tween localMove(Transform* transform, const QVector3D& position, float duration);
    static Tween localMoveX(Transform* transform, float x, float duration);
    static Tween localMoveY(Transform* transform, float y, float duration);
    static Tween anchorPos(RectTransform* transform, const QVector2D& position, float duration);
    static Tween anchorPosX(RectTransform* transform, float x, float duration);
    static Tween anchorPosY(RectTransform* transform, float y, float duration);

    // The local scale; the float form scales all three axes alike.
    static Tween scale(Transform* transform, const QVector3D& scale, float duration);
    static Tween scale(Transform* transform, float scale, float duration);

    // Rotations to Euler angles in degrees (world or local), or to a world rotation the shortest way.
    static Tween rotate(Transform* transform, const QVector3D& euler, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween localRotate(Transform* transform, const QVector3D& euler, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween rotateQuaternion(Transform* transform, const QQuaternion& rotation, float duration);

    // Along waypoints from the present position (see PathTween.h for the waypoint callback).
    static Tween path(Transform* transform, std::vector<QVector3D> waypoints, float duration,
                      PathTween::Options options = {});
    // To an end position in jumps of height power (see JumpTween.h), in the world or the parent's space.
    static Tween jump(Transform* transform, const QVector3D& end, float power, int jumps, float duration);
    static Tween localJump(Transform* transform, const QVector3D& end, float power, int jumps,
                           float duration);

    // Shakes of the local position, local scale or local rotation (degrees) around their present value
    // (see ShakeTween.h); strength is the largest offset on each axis.
    static Tween shakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween shakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween shakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    // Colour and alpha of what is drawn: a widget (Image, Text), a sprite, a canvas group's alpha.
    static Tween color(Graphic* graphic, const QColor& color, float duration);
    static Tween fade(Graphic* graphic, float alpha, float duration);
    static Tween color(SpriteRenderer* sprite, const QColor& color, float duration);
    static Tween fade(SpriteRenderer* sprite, float alpha, float duration);
    static Tween fade(CanvasGroup* group, float alpha, float duration);

    // Any value through a getter and a setter: float, double, int (rounded), QVector2D, QVector3D, QColor,
    // QQuaternion. target binds the tween (may be null: then the caller keeps the getter and setter safe).
    template <class T>
    static Tween to(Object* target, std::function<T()> getter, std::function<void(const T&)> setter,
                    const T& end, float duration);
    // A number from one value to another, reported to onValue every frame.
    static Tween value(float from, float to, float duration, std::function<void(float)> onValue);
    // A colour reached through a getter and a setter.
    static Tween color(Object* target, std::function<QColor()> getter,
                       std::function<void(const QColor&)> setter, const QColor& end, float duration);
    // Only the alpha (0 to 1) of a colour reached through a getter and a setter.
    static Tween fade(Object* target, std::function<QColor()> getter,
                      std::function<void(const QColor&)> setter, float alpha, float duration);

    // An empty sequence to fill in this frame (Sequence.h).
    static Sequence sequence();
    // Calls callback after seconds of game time (unscaled with setUnscaled()).
    static Tween delayedCall(float seconds, std::function<void()> callback);

    // Ends the running tweens of target: those bound to it and, for a game object, to its transform or
    // components, and the sequences holding any of them. With complete they jump to their end first.
    // Returns how many ended.
    static int kill(const Object* target, bool complete = false);
    // Jumps the running tweens of target to their end (endless ones excepted); returns how many.
    static int complete(const Object* target);
    static int killAll(bool complete = false);
    // Running tweens (paused ones included) of target, or of everything when target is null.
    static int count(const Object* target = nullptr);
    static bool isTweening(const Object* target) { return count(target) > 0; }
    // Room for this many tweens and sequences without growing.
    static void setCapacity(int tweens, int sequences);

private:
    template <class Core> static Tween start(std::shared_ptr<Core> core);
    static bool refuseNull(const void* target);
};

template <class Core> Tween Tweens::start(std::shared_ptr<Core> core) {
    TweenManager::instance().add(core);
    return Tween(std::move(core));
}

template <class T>
Tween Tweens::to(Object* target, std::function<T()> getter, std::function<void(const T&)> setter,
                 const T& end, float duration) {
    auto core = std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), end, duration);
    core->setTarget(target);
    return start(std::move(core));
}

} // namespace engine
