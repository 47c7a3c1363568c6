/*
 * Builds the tween cores behind the public calls and hands them to the TweenManager. Most calls
 * wrap a getter and a setter of the target in lambdas and pass them to to(), which binds the
 * target, registers the core and returns its handle; rotations, shakes, paths and jumps make their
 * own core and go through start(). The control calls at the end ask the manager for the running
 * tweens that match a target and act on that list.
 */
#include "engine/tween/Tweens.h"

#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Returns true when the pointer is null, so callers leave with an empty handle before a lambda
// captures the pointer or a core is registered.
bool Tweens::refuseNull(const void* target) {
    if (target)
        return false;
    qCWarning(lcEngine) << "a tween was asked for a null target";
    return true;
}

// The lambdas capture the raw transform pointer. Passing the same transform to to() as the target
// is what ends the tween when the transform is deleted, so the captured object and the bound one
// must stay the same.
Tween Tweens::move(Transform* transform, const QVector3D& position, float duration) {
    if (refuseNull(transform))
        return {};
    return to<QVector3D>(
        transform, [transform] { return transform->position(); },
        [transform](const QVector3D& at) { transform->setPosition(at); }, position, duration);
}

Tween Tweens::localMove(Transform* transform, const QVector3D& position, float duration) {
    if (refuseNull(transform))
        return {};
    // The getter and the setter must use the same space. Reading a world position and writing it
    // as a local one would make the transform jump when its parent is not at the origin.
    return to<QVector3D>(
        transform, [transform] { return transform->localPosition(); },
        [transform](const QVector3D& at) { transform->setLocalPosition(at); }, position, duration);
}

Tween Tweens::localMoveX(Transform* transform, float x, float duration) {
    if (refuseNull(transform))
        return {};
    return to<float>(
        transform, [transform] { return transform->localPosition().x(); },
        [transform](const float& at) {
            // The position is read again at each step and only x is replaced, so y and z keep what
            // other code gave them meanwhile. That lets localMoveX() and localMoveY() run on one
            // transform at the same time.
            QVector3D position = transform->localPosition();
            position.setX(at);
            transform->setLocalPosition(position);
        },
        x, duration);
}

Tween Tweens::localMoveY(Transform* transform, float y, float duration) {
    if (refuseNull(transform))
        return {};
    return to<float>(
        transform, [transform] { return transform->localPosition().y(); },
        [transform](const float& at) {
            QVector3D position = transform->localPosition();
            position.setY(at);
            transform->setLocalPosition(position);
        },
        y, duration);
}

Tween Tweens::anchorPos(RectTransform* transform, const QVector2D& position, float duration) {
    if (refuseNull(transform))
        return {};
    return to<QVector2D>(
        transform, [transform] { return transform->anchoredPosition(); },
        [transform](const QVector2D& at) { transform->setAnchoredPosition(at); }, position, duration);
}

Tween Tweens::anchorPosX(RectTransform* transform, float x, float duration) {
    if (refuseNull(transform))
        return {};
    return to<float>(
        transform, [transform] { return transform->anchoredPosition().x(); },
        [transform](const float& at) {
            // As with the local axes, only x is written into a fresh copy, so a tween on y can run
            // alongside.
            QVector2D position = transform->anchoredPosition();
            position.setX(at);
            transform->setAnchoredPosition(position);
        },
        x, duration);
}

Tween Tweens::anchorPosY(RectTransform* transform, float y, float duration) {
    if (refuseNull(transform))
        return {};
    return to<float>(
        transform, [transform] { return transform->anchoredPosition().y(); },
        [transform](const float& at) {
            QVector2D position = transform->anchoredPosition();
            position.setY(at);
            transform->setAnchoredPosition(position);
        },
        y, duration);
}

Tween Tweens::scale(Transform* transform, const QVector3D& scale, float duration) {
    if (refuseNull(transform))
        return {};
    return to<QVector3D>(
        transform, [transform] { return transform->localScale(); },
        [transform](const QVector3D& at) { transform->setLocalScale(at); }, scale, duration);
}

Tween Tweens::scale(Transform* transform, float scale, float duration) {
    // The parameter named scale hides the method here, hence the qualified call. The null check is
    // left to the vector form.
    return Tweens::scale(transform, QVector3D(scale, scale, scale), duration);
}

Tween Tweens::rotate(Transform* transform, const QVector3D& euler, float duration, RotateMode mode) {
    if (refuseNull(transform))
        return {};
    // This tween works on Euler angles in degrees, not on quaternions, because mode has to choose
    // how the angles travel. Each step turns the angles back into a rotation for the transform.
    auto core = std::make_shared<EulerRotateTween>(
        [transform] { return transform->rotation().toEulerAngles(); },
        [transform](const QVector3D& at) { transform->setRotation(QQuaternion::fromEulerAngles(at)); }, euler,
        duration, mode);
    // start() only registers the core and wraps it in a handle, so a core made here has to be
    // bound by hand first. Without this line the tween would go on using the transform after its
    // deletion.
    core->setTarget(transform);
    return start(std::move(core));
}

Tween Tweens::localRotate(Transform* transform, const QVector3D& euler, float duration, RotateMode mode) {
    if (refuseNull(transform))
        return {};
    auto core = std::make_shared<EulerRotateTween>(
        [transform] { return transform->localRotation().toEulerAngles(); },
        [transform](const QVector3D& at) { transform->setLocalRotation(QQuaternion::fromEulerAngles(at)); },
        euler, duration, mode);
    core->setTarget(transform);
    return start(std::move(core));
}

Tween Tweens::rotateQuaternion(Transform* transform, const QQuaternion& rotation, float duration) {
    if (refuseNull(transform))
        return {};
    // Blending quaternions takes the shortest way between the two rotations, so there is no mode
    // to pass, and a full turn cannot be asked for.
    return to<QQuaternion>(
        transform, [transform] { return transform->rotation(); },
        [transform](const QQuaternion& at) { transform->setRotation(at); }, rotation, duration);
}

Tween Tweens::path(Transform* transform, std::vector<QVector3D> waypoints, float duration,
                   PathTween::Options options) {
    if (refuseNull(transform))
        return {};
    // The core takes the transform itself instead of a getter and a setter. The waypoints are
    // moved in, as this call owns its copy.
    return start(std::make_shared<PathTween>(transform, std::move(waypoints), duration, options));
}

Tween Tweens::jump(Transform* transform, const QVector3D& end, float power, int jumps, float duration) {
    if (refuseNull(transform))
        return {};
    // jump() and localJump() differ only in the last argument: false takes end as a world
    // position, true as one in the parent's space.
    return start(std::make_shared<JumpTween>(transform, end, power, jumps, duration, false));
}

Tween Tweens::localJump(Transform* transform, const QVector3D& end, float power, int jumps, float duration) {
    if (refuseNull(transform))
        return {};
    return start(std::make_shared<JumpTween>(transform, end, power, jumps, duration, true));
}

namespace {

// Spreads one strength over the three axes for the shakes below: a strength of 2 gives the vector
// (2, 2, 2).
ShakeTween::Options shakeOptions(float strength, int vibrato, float randomness, bool fadeOut) {
    return {QVector3D(strength, strength, strength), vibrato, randomness, fadeOut};
}

} // namespace

Tween Tweens::shakePosition(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    if (refuseNull(transform))
        return {};
    // The shake reads and writes the local position, so a parent that moves meanwhile carries the
    // shaking object along.
    auto core =
        std::make_shared<ShakeTween>([transform] { return transform->localPosition(); },
                                     [transform](const QVector3D& at) { transform->setLocalPosition(at); },
                                     duration, shakeOptions(strength, vibrato, randomness, fadeOut));
    core->setTarget(transform);
    return start(std::move(core));
}

Tween Tweens::shakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    if (refuseNull(transform))
        return {};
    auto core =
        std::make_shared<ShakeTween>([transform] { return transform->localScale(); },
                                     [transform](const QVector3D& at) { transform->setLocalScale(at); },
                                     duration, shakeOptions(strength, vibrato, randomness, fadeOut));
    core->setTarget(transform);
    return start(std::move(core));
}

Tween Tweens::shakeRotation(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    if (refuseNull(transform))
        return {};
    // Strength counts in degrees here, since the shaken value is the local rotation as Euler
    // angles. The setter turns each shaken set of angles back into a quaternion.
    auto core = std::make_shared<ShakeTween>(
        [transform] { return transform->localRotation().toEulerAngles(); },
        [transform](const QVector3D& at) { transform->setLocalRotation(QQuaternion::fromEulerAngles(at)); },
        duration, shakeOptions(strength, vibrato, randomness, fadeOut));
    core->setTarget(transform);
    return start(std::move(core));
}

Tween Tweens::color(Graphic* graphic, const QColor& color, float duration) {
    if (refuseNull(graphic))
        return {};
    // The setter writes the whole colour, alpha included, so running this together with fade() on
    // the same widget makes both write the alpha.
    return to<QColor>(
        graphic, [graphic] { return graphic->color(); },
        [graphic](const QColor& at) { graphic->setColor(at); }, color, duration);
}

Tween Tweens::fade(Graphic* graphic, float alpha, float duration) {
    if (refuseNull(graphic))
        return {};
    // Goes through the widget's alpha alone, which leaves its red, green and blue to other code or
    // tweens.
    return to<float>(
        graphic, [graphic] { return graphic->alpha(); },
        [graphic](const float& at) { graphic->setAlpha(at); }, alpha, duration);
}

Tween Tweens::color(SpriteRenderer* sprite, const QColor& color, float duration) {
    if (refuseNull(sprite))
        return {};
    return to<QColor>(
        sprite, [sprite] { return sprite->color(); }, [sprite](const QColor& at) { sprite->setColor(at); },
        color, duration);
}

Tween Tweens::fade(SpriteRenderer* sprite, float alpha, float duration) {
    if (refuseNull(sprite))
        return {};
    return to<float>(
        sprite, [sprite] { return sprite->alpha(); }, [sprite](const float& at) { sprite->setAlpha(at); },
        alpha, duration);
}

Tween Tweens::fade(CanvasGroup* group, float alpha, float duration) {
    if (refuseNull(group))
        return {};
    return to<float>(
        group, [group] { return group->alpha(); }, [group](const float& at) { group->setAlpha(at); }, alpha,
        duration);
}

Tween Tweens::value(float from, float to, float duration, std::function<void(float)> onValue) {
    // The start is the fixed from, captured by value, and there is no target, so nothing ends this
    // tween when an object used by onValue goes away; the caller has to kill it in time. The call
    // is qualified because the parameter named to hides the method.
    return Tweens::to<float>(
        nullptr, [from] { return from; },
        [onValue = std::move(onValue)](const float& at) {
            // An empty onValue is accepted: the tween still runs for its duration and reports
            // nothing.
            if (onValue)
                onValue(at);
        },
        to, duration);
}

Tween Tweens::color(Object* target, std::function<QColor()> getter, std::function<void(const QColor&)> setter,
                    const QColor& end, float duration) {
    // A null target is not refused here, unlike in the widget and sprite forms. The tween is then
    // unbound, and the caller must keep whatever the getter and setter use alive.
    return to<QColor>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::fade(Object* target, std::function<QColor()> getter, std::function<void(const QColor&)> setter,
                   float alpha, float duration) {
    // Both lambdas need the getter, so each holds its own copy, while the setter has one user and
    // is moved.
    auto alphaOf = [getter] { return getter().alphaF(); };
    auto setAlpha = [getter, setter = std::move(setter)](const float& at) {
        // Reading the colour afresh keeps changes made to red, green and blue during the fade. The
        // clamp matters for eases that overshoot: a step of 1.1 is written as 1.
        QColor color = getter();
        color.setAlphaF(std::clamp(at, 0.0f, 1.0f));
        setter(color);
    };
    return to<float>(target, std::move(alphaOf), std::move(setAlpha), alpha, duration);
}

Sequence Tweens::sequence() {
    auto core = std::make_shared<SequenceCore>();
    // Registered directly, since start() would return a Tween and the caller needs a Sequence. The
    // manager and the handle share the same core. It starts running on its own, so it should be
    // filled before the manager's next step.
    TweenManager::instance().add(core);
    return Sequence(std::move(core));
}

Tween Tweens::delayedCall(float seconds, std::function<void()> callback) {
    // A bare TweenCore shows nothing, so only its length matters: with seconds at 2, onComplete
    // runs once 2 seconds have been counted.
    auto core = std::make_shared<TweenCore>(seconds);
    core->ease = Ease::Linear;
    core->onComplete = std::move(callback);
    return start(std::move(core));
}

int Tweens::kill(const Object* target, bool complete) {
    // Null has to stop here, because running() takes a null target to mean every tween, and this
    // call would then end them all.
    if (!target)
        return 0;
    // The list is a copy that shares ownership, so callbacks run by complete() may add or kill
    // tweens without disturbing the loop. Tweens they add are not in it and live on.
    const auto found = TweenManager::instance().running(target);
    for (const auto& tween : found) {
        // complete() leaves endless loops alone, so those are simply killed where they stand. The
        // order matters, as a killed tween no longer runs and could not be brought to its end.
        if (complete)
            tween->complete();
        tween->kill();
    }
    return int(found.size());
}

int Tweens::complete(const Object* target) {
    if (!target)
        return 0;
    int completed = 0;
    for (const auto& tween : TweenManager::instance().running(target)) {
        // Endless tweens have no end to jump to and are not counted: of three tweens, one with
        // loops at -1 and a duration of 1, the result is 2. An endless tween with no duration is
        // still passed on and counted.
        if (tween->loops < 0 && tween->duration > 0.0f)
            continue;
        tween->complete();
        ++completed;
    }
    return completed;
}

int Tweens::killAll(bool complete) {
    const auto found = TweenManager::instance().running();
    for (const auto& tween : found) {
        if (complete)
            tween->complete();
        tween->kill();
    }
    // Counts the tweens that were running at the call, including one that a callback of an earlier
    // tween has ended meanwhile.
    return int(found.size());
}

int Tweens::count(const Object* target) {
    // Null is passed on here and counts everything. Tweens nested in a sequence are not counted
    // themselves; the sequence counts as one.
    return int(TweenManager::instance().running(target).size());
}

void Tweens::setCapacity(int tweens, int sequences) {
    // Sequences sit in the same list as the tweens, so the two numbers are added: 200 and 50 make
    // room for 250.
    TweenManager::instance().reserve(tweens + sequences);
}

} // namespace engine
