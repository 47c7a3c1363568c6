/*
 * Hands out tweens from a shared pool and advances them once per frame. value() and move() take a
 * free tween or append one, then rebuild it under a new id; update() first drops removed tweens,
 * then steps the pool by index. Cancelling walks a copy of the pool because it runs user
 * callbacks. All the static calls work on the one manager in s_instance.
 */
#include "slotkit/SimpleTween.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "slotkit/Log.h"

#include <algorithm>
#include <exception>

namespace slotkit {

SimpleTween* SimpleTween::instance() {
    if (!s_instance) {
        engine::GameObject* object = engine::GameObject::create(QStringLiteral("SimpleTween"));
        dontDestroyOnLoad(object);
        // awake() is what sets s_instance, so the return below depends on it having run by then.
        object->addComponent<SimpleTween>();
    }
    return s_instance;
}

const std::vector<std::shared_ptr<SimpleTweenObject>>& SimpleTween::tweenObjects() {
    static const std::vector<std::shared_ptr<SimpleTweenObject>> none;
    return s_instance ? s_instance->m_tweenObjects : none;
}

void SimpleTween::awake() {
    // The first manager keeps the role. A second one leaves the pointer alone, both here and in
    // onDestroy().
    if (!s_instance)
        s_instance = this;
}

void SimpleTween::onDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

// The result is still marked free, so it must be rebuilt before the next create(), which could
// otherwise pick the same tween again.
SimpleTweenObject& SimpleTween::create() {
    SimpleTween* manager = instance();
    auto& pool = manager->m_tweenObjects;
    auto free = std::find_if(pool.begin(), pool.end(), [](const auto& t) { return t->isFree(); });
    if (free == pool.end()) {
        pool.push_back(std::make_shared<SimpleTweenObject>());
        free = pool.end() - 1;
    }
    (*free)->m_madeDuringStep = manager->m_stepping;
    // The tween lives behind a shared_ptr, so this reference stays good when the pool's vector
    // grows.
    return **free;
}

SimpleTweenObject& SimpleTween::value(engine::GameObject* object, float start, float end, float time) {
    SimpleTweenObject& tween = create();
    tween.rebuild(object, start, end, time);
    return tween;
}

SimpleTweenObject& SimpleTween::value(engine::GameObject* object, const QVector3D& start,
                                      const QVector3D& end, float time) {
    SimpleTweenObject& tween = create();
    tween.rebuild(object, start, end, time, false);
    return tween;
}

SimpleTweenObject& SimpleTween::move(engine::GameObject* object, const QVector3D& start, const QVector3D& end,
                                     float time) {
    SimpleTweenObject& tween = create();
    tween.rebuild(object, start, end, time, true);
    return tween;
}

template <class F> void SimpleTween::forEachTween(F f) {
    if (!s_instance)
        return;
    // The copied pointers also keep each tween alive until the loop ends.
    const std::vector<std::shared_ptr<SimpleTweenObject>> snapshot = s_instance->m_tweenObjects;
    for (const auto& tween : snapshot)
        f(*tween);
}

void SimpleTween::cancel(engine::GameObject* object, bool onComplete) {
    cancel(object, onComplete, CancelCondition::AsIs);
}

void SimpleTween::cancel(engine::GameObject* object, bool onComplete, CancelCondition condition) {
    if (!object)
        return;
    forEachTween([&](SimpleTweenObject& t) {
        // Tested when the tween's turn comes, so one that an earlier callback has freed is passed
        // over.
        if (!t.isFree() && t.gameObject() == object)
            t.cancel(onComplete, condition);
    });
}

void SimpleTween::cancel(engine::GameObject* object, bool onComplete, float value) {
    if (!object)
        return;
    forEachTween([&](SimpleTweenObject& t) {
        if (!t.isFree() && t.gameObject() == object)
            t.cancel(onComplete, value);
    });
}

void SimpleTween::cancel(engine::GameObject* object, bool onComplete, const QVector3D& value) {
    if (!object)
        return;
    forEachTween([&](SimpleTweenObject& t) {
        if (!t.isFree() && t.gameObject() == object)
            t.cancel(onComplete, value);
    });
}

void SimpleTween::cancel(int id, bool onComplete) {
    cancel(id, onComplete, CancelCondition::AsIs);
}

// Each rebuild gives a tween a new id, so an id kept from an earlier use does not hit the tween's
// next owner.
void SimpleTween::cancel(int id, bool onComplete, CancelCondition condition) {
    forEachTween([&](SimpleTweenObject& t) {
        if (!t.isFree() && t.id() == id)
            t.cancel(onComplete, condition);
    });
}

void SimpleTween::forceCancel(engine::GameObject* object) {
    if (!object)
        return;
    forEachTween([&](SimpleTweenObject& t) {
        if (t.gameObject() == object)
            t.forceCancel();
    });
}

void SimpleTween::forceCancelAll() {
    forEachTween([](SimpleTweenObject& t) { t.forceCancel(); });
}

void SimpleTween::remove(int id) {
    if (!s_instance)
        return;
    // forceCancel() runs no callbacks, so the pool cannot change here and needs no snapshot.
    for (const auto& tween : s_instance->m_tweenObjects) {
        if (tween->id() == id && !tween->isFree()) {
            tween->forceCancel();
            s_instance->m_removed.emplace_back(tween, id);
        }
    }
}

void SimpleTween::eraseRemoved() {
    // A removed tween that was handed out again meanwhile (new id) stays in the pool.
    for (const auto& [tween, id] : m_removed)
        if (tween->id() == id)
            std::erase(m_tweenObjects, tween);
    m_removed.clear();
}

void SimpleTween::advance(SimpleTweenObject& tween, float dt) {
    // One faulty callback must not stop every other tween.
    try {
        tween.update(dt);
    } catch (const std::exception& error) {
        qCWarning(lcSlotKit) << "Tween" << tween.id() << "callback failed:" << error.what();
    } catch (...) {
        qCWarning(lcSlotKit) << "Tween" << tween.id() << "callback failed";
    }
}

void SimpleTween::update() {
    // Done before the loop below, which relies on nothing being erased from the pool while it
    // counts by index.
    eraseRemoved();
    const float dt = engine::Time::deltaTime();
    // Fixed before the loop: tweens that callbacks append lie past m_length and are not reached in
    // this frame.
    m_length = int(m_tweenObjects.size());
    m_freeInd = -1;
    std::shared_ptr<SimpleTweenObject> lastFree;
    // create() copies this flag into each tween it hands out, which marks those made by callbacks.
    m_stepping = true;
    for (int i = 0; i < m_length; ++i) {
        // The pointer is copied because a callback that adds a tween may reallocate the vector.
        const std::shared_ptr<SimpleTweenObject> tween = m_tweenObjects[std::size_t(i)];
        // If the callback of tween 2 reuses free slot 5, the loop meets slot 5 later in the same
        // pass and only clears its mark.
        if (tween->m_madeDuringStep)
            tween->m_madeDuringStep = false;
        else
            advance(*tween, dt);
        if (tween->isFree()) {
            m_freeInd = i;
            lastFree = tween;
        }
    }
    m_stepping = false;
    // Clears the marks the loop did not meet, on appended tweens and on reused slots it had
    // already passed. Left set, they would cost those tweens the next frame too.
    for (const auto& tween : m_tweenObjects)
        tween->m_madeDuringStep = false;
    if (m_tweenObjects.size() >= shrinkFrom && lastFree)
        std::erase(m_tweenObjects, lastFree);
}

} // namespace slotkit
