#pragma once

#include "engine/Forward.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class RoutineScheduler;

// Where a frame hook runs within Engine::step().
enum class FramePhase {
    FrameStart,     // after the clock advanced and posted actions ran, before start()
    AfterUpdate,    // after every update(), before routines resume
    AfterLateUpdate // after every lateUpdate(), before end-of-frame waits
};

// The running game: scene roots, game time and the frame loop. One Engine exists at a time; the app and each
// test create it (Engine engine;) and everything reaches it through instance(). Destroying it removes every
// object (with onDisable / onDestroy) and ends every routine. Not thread-safe: use it from the main thread.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& instance();
    static bool exists();

    // Runs one frame of unscaledDeltaTime seconds (negative counts as 0); see Component.h for the order.
    // Every fixed step that fits runs, so the app bounds the frame time after a long stall. Ignored with
    // a warning when called from inside a frame.
    void step(float unscaledDeltaTime);
    bool inFrame() const { return m_inFrame; }

    std::vector<GameObject*> roots() const;
    // The first object with that name, depth first through the roots in order, inactive included.
    GameObject* find(const QString& name) const;
    // The object reached by names separated by "/" from a root, e.g. "Canvas/Panel/Button".
    GameObject* findPath(const QString& path) const;

    // The app going to the background (true) or coming back (false): onApplicationPause() on enabled
    // components of active objects. Repeated values are ignored.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return m_paused; }

    // Runs action at the start of the next frame (the main-thread action queue).
    void post(std::function<void()> action);
    // Runs hook in every frame at phase until removed; returns its id.
    int addFrameHook(FramePhase phase, std::function<void()> hook);
    void removeFrameHook(int id);

    SceneManager& scenes() { return *m_scenes; }

private:
    friend class Component;
    friend class GameObject;
    friend class Object;
    friend class SceneManager;
    friend class Time;

    struct Clock {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        long long frameCount = 0;
        float fixedDeltaTime = 0.02f;
        int targetFrameRate = Time::DefaultFrameRate;
        double fixedPending = 0.0;
        bool inFixedStep = false;
    };
    struct FrameHook {
        int id = 0;
        FramePhase phase = FramePhase::FrameStart;
        std::function<void()> run;
    };

    void registerComponent(Component* component);
    void unregisterComponent(Component* component);
    void compactComponents();
    void scheduleDestroy(GameObject* object);
    void scheduleDestroy(Component* component);
    void destroyNow(GameObject* object);
    void destroyNow(Component* component);
    // Scene activation: every root not kept across loads goes at once.
    void destroyUnkeptRoots();
    void processDestroyQueue();
    void advanceClock(float unscaledDeltaTime);
    void runPosted();
    void runHooks(FramePhase phase);
    void runStarts();
    void runFixedSteps();
    template <class F> void forEachReceiving(const char* what, F call);

    static inline Engine* s_instance = nullptr;

    Clock m_clock;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<SceneManager> m_scenes;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    // Every attached component in the order added; null where one was removed, until compacted.
    std::vector<Component*> m_components;
    bool m_componentsHaveGaps = false;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Ref<Object>> m_destroyQueue;
    std::vector<std::function<void()>> m_posted;
    std::vector<FrameHook> m_hooks;
    int m_nextHookId = 1;
    bool m_inFrame = false;
    bool m_paused = false;
};

} // namespace engine
