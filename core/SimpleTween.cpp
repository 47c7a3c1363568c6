/*
 * Keeps a pool of tween objects and advances them from one manager component, made on first
 * demand. Value() and Move() take a free tween from the pool or add one, then rebuild it for the
 * new run. update() steps the pool by the frame time, and callbacks run in that step may start or
 * cancel tweens. Hence the cancelling calls walk a copy of the pool, and Remove() only queues a
 * tween, which eraseRemoved() takes out at the start of the next update.
 */
#include "core/SimpleTween.h"

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <exception>

namespace Torvik {

// Relies on addComponent running awake(), which sets s_instance: create() uses the returned
// pointer at once.
SimpleTween* SimpleTween::Instance() {
    if (!s_instance) {
        GameObject* object = GameObject::create(QStringLiteral("SimpleTween"));
        dontDestroyOnLoad(object);
        object->addComponent<SimpleTween>();
    }
    return s_instance;
}

// Unlike Instance(), this makes no manager; the static empty list keeps the returned reference
// valid without one.
const std::vector<std::shared_ptr<SimpleTweenObject>>& SimpleTween::tweenObjects() {
    static const std::vector<std::shared_ptr<SimpleTweenObject>> none;
    return s_instance ? s_instance->m_tweenObjects : none;
}

void SimpleTween::awake() {
    if (!s_instance)
        s_instance = this;
}

// Only the registered manager clears the pointer, so destroying a spare one leaves the active one
// in place.
void SimpleTween::onDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

// The returned reference is to a pooled object that is reused once free, so keep the tween's id
// rather than the reference to address this run later. A tween made inside update() is marked, so
// that its first step comes in the next frame.
SimpleTweenObject& SimpleTween::create() {
    SimpleTween* manager = Instance();
    auto& pool = manager->m_tweenObjects;
    auto free = std::find_if(pool.begin(), pool.end(), [](const auto& t) { return t->IsFree(); });
    if (free == pool.end()) {
        pool.push_back(std::make_shared<SimpleTweenObject>());
        // push_back may move the storage, so the iterator has to be taken again.
        free = pool.end() - 1;
    }
    (*free)->m_madeDuringStep = manager->m_stepping;
    return **free;
}

SimpleTweenObject& SimpleTween::Value(GameObject* object, float start, float end, float time) {
    SimpleTweenObject& tween = create();
    tween.Rebuild(object, start, end, time);
    return tween;
}

SimpleTweenObject& SimpleTween::Value(GameObject* object, const QVector3D& start, const QVector3D& end,
                                      float time) {
    SimpleTweenObject& tween = create();
    tween.Rebuild(object, start, end, time, false);
    return tween;
}

// Differs from the vector Value() only in the last flag given to Rebuild.
SimpleTweenObject& SimpleTween::Move(GameObject* object, const QVector3D& start, const QVector3D& end,
                                     float time) {
    SimpleTweenObject& tween = create();
    tween.Rebuild(object, start, end, time, true);
    return tween;
}

template <class F> void SimpleTween::forEachTween(F f) {
    if (!s_instance)
        return;
    // The copied pointers keep the walk valid, and the tweens alive, if f leads to a callback that
    // adds to the pool.
    const std::vector<std::shared_ptr<SimpleTweenObject>> snapshot = s_instance->m_tweenObjects;
    for (const auto& tween : snapshot)
        f(*tween);
}

void SimpleTween::Cancel(GameObject* object, bool onComplete) {
    Cancel(object, onComplete, CancelCondition::AsIs);
}

void SimpleTween::Cancel(GameObject* object, bool onComplete, CancelCondition condition) {
    if (!object)
        return;
    forEachTween([&](SimpleTweenObject& t) {
        if (!t.IsFree() && t.gameObject() == object)
            t.Cancel(onComplete, condition);
    });
}

void SimpleTween::Cancel(GameObject* object, bool onComplete, float value) {
    if (!object)
        return;
    forEachTween([&](SimpleTweenObject& t) {
        if (!t.IsFree() && t.gameObject() == object)
            t.Cancel(onComplete, value);
    });
}

void SimpleTween::Cancel(GameObject* object, bool onComplete, const QVector3D& value) {
    if (!object)
        return;
    forEachTween([&](SimpleTweenObject& t) {
        if (!t.IsFree() && t.gameObject() == object)
            t.Cancel(onComplete, value);
    });
}

void SimpleTween::Cancel(int id, bool onComplete) {
    Cancel(id, onComplete, CancelCondition::AsIs);
}

void SimpleTween::Cancel(int id, bool onComplete, CancelCondition condition) {
    forEachTween([&](SimpleTweenObject& t) {
        if (!t.IsFree() && t.ID() == id)
            t.Cancel(onComplete, condition);
    });
}

// Unlike Cancel(), this does not skip tweens that are already free.
void SimpleTween::ForceCancel(GameObject* object) {
    if (!object)
        return;
    forEachTween([&](SimpleTweenObject& t) {
        if (t.gameObject() == object)
            t.ForceCancel();
    });
}

void SimpleTween::ForceCancelAll() {
    forEachTween([](SimpleTweenObject& t) { t.ForceCancel(); });
}

// Erasing here would shift the indexes of a running update(), so the tween is stopped now and
// queued with its id, by which eraseRemoved() can tell whether it was reused.
void SimpleTween::Remove(int id) {
    if (!s_instance)
        return;
    for (const auto& tween : s_instance->m_tweenObjects) {
        if (tween->ID() == id && !tween->IsFree()) {
            tween->ForceCancel();
            s_instance->m_removed.emplace_back(tween, id);
        }
    }
}

void SimpleTween::eraseRemoved() {
    // A removed tween that was handed out again meanwhile (new id) stays in the pool.
    for (const auto& [tween, id] : m_removed)
        if (tween->ID() == id)
            std::erase(m_tweenObjects, tween);
    m_removed.clear();
}

void SimpleTween::advance(SimpleTweenObject& tween, float dt) {
    // One faulty callback must not stop every other tween.
    try {
        tween.Update(dt);
    } catch (const std::exception& error) {
        qCWarning(lcSlotKit) << "Tween" << tween.ID() << "callback failed:" << error.what();
    } catch (...) {
        qCWarning(lcSlotKit) << "Tween" << tween.ID() << "callback failed";
    }
}

void SimpleTween::update() {
    eraseRemoved();
    const float dt = Time::deltaTime();
    // The length is fixed before stepping: with 3 tweens, one added by a callback lands at index 3
    // and is not visited in this pass.
    m_length = int(m_tweenObjects.size());
    m_freeInd = -1;
    std::shared_ptr<SimpleTweenObject> lastFree;
    m_stepping = true;
    for (int i = 0; i < m_length; ++i) {
        // Holds its own pointer, because a callback may grow the pool and move its elements.
        const std::shared_ptr<SimpleTweenObject> tween = m_tweenObjects[std::size_t(i)];
        // Reached when a callback reused a free slot further on in the pool; its first step would
        // otherwise come in the frame that made it.
        if (tween->m_madeDuringStep)
            tween->m_madeDuringStep = false;
        else
            advance(*tween, dt);
        if (tween->IsFree()) {
            m_freeInd = i;
            lastFree = tween;
        }
    }
    m_stepping = false;
    // Tweens appended, or reused in slots already passed, still carry the mark; left set, it would
    // cost them a step in the next frame.
    for (const auto& tween : m_tweenObjects)
        tween->m_madeDuringStep = false;
    if (m_tweenObjects.size() >= ShrinkFrom && lastFree)
        std::erase(m_tweenObjects, lastFree);
}

} // namespace Torvik
