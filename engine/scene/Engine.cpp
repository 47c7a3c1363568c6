/*
 * Owns the root objects and drives the frame. Each step advances the clock, then runs posted
 * actions, hooks, starts, fixed steps, updates, routines and scene loads in a fixed order, with
 * deletion last. Callbacks may add, disable or destroy things at any point, so loops work on
 * snapshots and check each entry again just before calling it. Destroy requests are marked at once
 * and queued, which keeps component pointers valid until the end of the frame.
 */
#include "engine/scene/Engine.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GuardedCall.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

namespace {
// Float frame times add up to slightly less than their decimal sum; this keeps a fixed step from
// slipping to the next frame.
constexpr double TimeTolerance = 1e-6;
// Destroys requested from onDestroy() are handled in further passes of the same frame, up to this many.
constexpr int DestroyPasses = 8;
} // namespace

Engine::Engine()
    : m_routines(std::make_unique<RoutineScheduler>()), m_scenes(std::make_unique<SceneManager>()) {
    if (s_instance)
        qFatal("only one Engine may exist at a time");
    s_instance = this;
}

Engine::~Engine() {
    // onDestroy() may create new roots, so the list is read again on each pass. The limit stops
    // code that always creates another from looping forever.
    for (int pass = 0; pass < DestroyPasses && !m_roots.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& root : m_roots)
            roots.emplace_back(root.get());
        for (const auto& root : roots)
            if (GameObject* object = root.get())
                destroyNow(object);
    }
    // Roots left after the last pass are deleted without onDestroy(). The instance pointer is
    // cleared afterwards, because component destructors still unregister through it.
    m_roots.clear();
    s_instance = nullptr;
}

Engine& Engine::instance() {
    if (!s_instance)
        qFatal("no Engine exists");
    return *s_instance;
}

bool Engine::exists() {
    return s_instance != nullptr;
}

// The order of the calls is the lifecycle's contract. A nested call is refused, since it would
// advance the clock and delete objects while outer loops still hold pointers to them.
void Engine::step(float unscaledDeltaTime) {
    if (m_inFrame) {
        qCWarning(lcEngine) << "step() called inside a frame; ignored";
        return;
    }
    m_inFrame = true;
    advanceClock(unscaledDeltaTime);
    runPosted();
    runHooks(FramePhase::FrameStart);
    runStarts();
    runFixedSteps();
    forEachReceiving("update", [](Component* component) { component->update(); });
    runHooks(FramePhase::AfterUpdate);
    m_routines->resumeReady(false);
    forEachReceiving("lateUpdate", [](Component* component) { component->lateUpdate(); });
    runHooks(FramePhase::AfterLateUpdate);
    m_routines->resumeReady(true);
    m_scenes->processLoads();
    processDestroyQueue();
    // Slots are renumbered only here, once no loop over the components is running.
    compactComponents();
    m_inFrame = false;
}

// A negative time counts as zero. With 0.1 s and a time scale of 0.5, game time moves by 0.05 and
// unscaled time by 0.1. The frame count rises first, as runStarts() compares against it.
void Engine::advanceClock(float unscaledDeltaTime) {
    const float dt = std::max(0.0f, unscaledDeltaTime);
    ++m_clock.frameCount;
    m_clock.unscaledDeltaTime = dt;
    m_clock.deltaTime = dt * m_clock.timeScale;
    m_clock.unscaledTime += dt;
    m_clock.time += m_clock.deltaTime;
}

void Engine::runPosted() {
    std::vector<std::function<void()>> actions;
    // Actions posted while these run go into the emptied list and wait for the next frame.
    actions.swap(m_posted);
    for (auto& action : actions)
        guardedCall("posted action", nullptr, action);
}

void Engine::runHooks(FramePhase phase) {
    // Ids are collected first and looked up again one by one, so a hook removed by an earlier hook
    // is skipped and one added meanwhile waits for the phase's next run.
    std::vector<int> ids;
    for (const FrameHook& hook : m_hooks)
        if (hook.phase == phase)
            ids.push_back(hook.id);
    for (int id : ids) {
        auto it = std::find_if(m_hooks.begin(), m_hooks.end(),
                               [id](const FrameHook& hook) { return hook.id == id; });
        if (it == m_hooks.end())
            continue;
        // Copied so that a hook may remove itself while it is running.
        std::function<void()> run = it->run;
        guardedCall("frame hook", nullptr, run);
    }
}

void Engine::runStarts() {
    const std::vector<Ref<Component>> pending = m_unstarted;
    for (const auto& ref : pending) {
        Component* component = ref.get();
        // A component added during frame 7 carries the number 7 and is held back until frame 8;
        // one added between frames 7 and 8 also starts in frame 8.
        if (!component || component->m_started || component->m_addedFrame >= m_clock.frameCount)
            continue;
        // Not ready yet, so it stays in the list and is tried again each frame.
        if (!component->m_awoken || !component->m_enabled || component->m_destroyPending ||
            !component->m_gameObject->isLive())
            continue;
        component->m_started = true;
        guardedCall("start", component->m_gameObject, [component] { component->start(); });
    }
    std::erase_if(m_unstarted, [](const Ref<Component>& ref) { return !ref || ref->m_started; });
}

// Time that does not fill a step is carried over. With steps of 0.02, a frame of 0.05 runs two and
// keeps 0.01; a second such frame has 0.06 and runs three.
void Engine::runFixedSteps() {
    m_clock.fixedPending += m_clock.deltaTime;
    while (m_clock.fixedPending + TimeTolerance >= m_clock.fixedDeltaTime) {
        m_clock.fixedPending -= m_clock.fixedDeltaTime;
        m_clock.inFixedStep = true;
        forEachReceiving("fixedUpdate", [](Component* component) { component->fixedUpdate(); });
        m_clock.inFixedStep = false;
    }
}

template <class F> void Engine::forEachReceiving(const char* what, F call) {
    // Components are deleted only in the destroy phase, so the snapshot's pointers stay valid.
    const std::vector<Component*> snapshot = m_components;
    // Checked at the moment of the call, so a component disabled by an earlier one in the same
    // pass is left out. Null entries are gaps left by unregisterComponent().
    for (Component* component : snapshot)
        if (component && component->receivesFrameCalls())
            guardedCall(what, component->m_gameObject, [&] { call(component); });
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> list;
    for (const auto& root : m_roots)
        list.push_back(root.get());
    return list;
}

// Searches a root and everything below it before trying the next root, so the order of the roots
// decides between equal names.
GameObject* Engine::find(const QString& name) const {
    for (const auto& root : m_roots) {
        if (root->name() == name)
            return root.get();
        if (GameObject* found = root->find(name))
            return found;
    }
    return nullptr;
}

GameObject* Engine::findPath(const QString& path) const {
    // Empty parts are dropped, so "/A//B" is read as "A/B".
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return nullptr;
    for (const auto& root : m_roots) {
        if (root->name() != parts.first())
            continue;
        if (parts.size() == 1)
            return root.get();
        // Roots may share a name; when this one lacks the rest of the path, the next is tried.
        if (GameObject* found = root->findPath(parts.mid(1).join(QLatin1Char('/'))))
            return found;
    }
    return nullptr;
}

void Engine::setApplicationPaused(bool paused) {
    if (m_paused == paused)
        return;
    m_paused = paused;
    const std::vector<Component*> snapshot = m_components;
    for (Component* component : snapshot) {
        // Tests m_awoken and not m_started, so a component still waiting for its start() is told
        // as well.
        if (!component || !component->m_awoken || !component->m_enabled || component->m_destroyPending ||
            !component->m_gameObject->isLive())
            continue;
        guardedCall("onApplicationPause", component->m_gameObject,
                    [component, paused] { component->onApplicationPause(paused); });
    }
}

void Engine::post(std::function<void()> action) {
    m_posted.push_back(std::move(action));
}

int Engine::addFrameHook(FramePhase phase, std::function<void()> hook) {
    const int id = m_nextHookId++;
    m_hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::removeFrameHook(int id) {
    std::erase_if(m_hooks, [id](const FrameHook& hook) { return hook.id == id; });
}

void Engine::registerComponent(Component* component) {
    component->m_slot = int(m_components.size());
    component->m_addedFrame = m_clock.frameCount;
    m_components.push_back(component);
    m_unstarted.emplace_back(component);
}

// Leaves a gap instead of erasing, since erasing would shift the slots of all later components.
void Engine::unregisterComponent(Component* component) {
    m_components[std::size_t(component->m_slot)] = nullptr;
    component->m_slot = -1;
    m_componentsHaveGaps = true;
}

void Engine::compactComponents() {
    if (!m_componentsHaveGaps)
        return;
    std::erase(m_components, nullptr);
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->m_slot = int(i);
    m_componentsHaveGaps = false;
}

// The flag makes repeated requests harmless: the object is queued once, and its deletion waits for
// processDestroyQueue().
void Engine::scheduleDestroy(GameObject* object) {
    if (object->m_destroyPending)
        return;
    object->m_destroyPending = true;
    m_destroyQueue.emplace_back(object);
}

void Engine::scheduleDestroy(Component* component) {
    if (component->m_destroyPending)
        return;
    component->m_destroyPending = true;
    m_destroyQueue.emplace_back(component);
}

void Engine::processDestroyQueue() {
    for (int pass = 0; pass < DestroyPasses && !m_destroyQueue.empty(); ++pass) {
        // References, not pointers: destroying an object also deletes its queued components and
        // children, whose entries then read as null and match neither cast.
        std::vector<Ref<Object>> queue;
        // Requests made during this pass collect in the emptied queue for the next one; those left
        // after the last pass wait for the next frame.
        queue.swap(m_destroyQueue);
        for (const auto& ref : queue) {
            Object* target = ref.get();
            if (auto* object = dynamic_cast<GameObject*>(target))
                destroyNow(object);
            else if (auto* component = dynamic_cast<Component*>(target))
                destroyNow(component);
        }
    }
}

// Deletes at once, without waiting for the queue. The whole subtree gets its callbacks before any
// of it is freed, so onDestroy() can still reach the other members.
void Engine::destroyNow(GameObject* object) {
    object->m_destroyPending = true;
    object->deliverDeactivation();
    for (GameObject* member : object->selfAndDescendants(true)) {
        for (Component* component : member->components()) {
            component->deliverDeactivation();
            // Components that never got awake() get no onDestroy(), and clearing the flag first
            // prevents a second one.
            if (component->m_awoken) {
                component->m_awoken = false;
                guardedCall("onDestroy", member, [component] { component->onDestroy(); });
            }
        }
    }
    auto& siblings = object->siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [object](const auto& sibling) { return sibling.get() == object; });
    if (it == siblings.end())
        return;
    // Taken out before the erase, so the object is freed on return, when the list is already
    // consistent.
    std::unique_ptr<GameObject> removed = std::move(*it);
    siblings.erase(it);
}

void Engine::destroyUnkeptRoots() {
    // Gathered first, because destroyNow() erases from the list of roots.
    std::vector<Ref<GameObject>> unkept;
    for (const auto& root : m_roots)
        if (!root->m_keepOnLoad)
            unkept.emplace_back(root.get());
    for (const auto& root : unkept)
        if (GameObject* object = root.get())
            destroyNow(object);
}

// The same sequence for a single component; its object and the object's other components stay.
void Engine::destroyNow(Component* component) {
    component->m_destroyPending = true;
    component->deliverDeactivation();
    if (component->m_awoken) {
        component->m_awoken = false;
        guardedCall("onDestroy", component->m_gameObject, [component] { component->onDestroy(); });
    }
    auto& list = component->m_gameObject->m_components;
    auto it = std::find_if(list.begin(), list.end(),
                           [component](const auto& item) { return item.get() == component; });
    if (it == list.end())
        return;
    std::unique_ptr<Component> removed = std::move(*it);
    list.erase(it);
}

} // namespace engine
