#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Builds scenes by replacing the scene roots. A scene is a builder, a function that creates the scene's
// root objects (and their components, which get awake and onEnable as they are added). Built-in scenes are
// registered by name and numbered in registration order (their build index); downloadable scenes are
// registered by key and can load only while the availability check reports their content present.
//
// Activating a scene removes every root not marked with Object::dontDestroyOnLoad() at once (onDisable,
// onDestroy, routines ended), runs the builder, then calls the scene-loaded listeners and the operation's
// completion callbacks. Reach it through Engine::instance().scenes().
class SceneManager {
public:
    using Builder = std::function<void()>;
    using AvailabilityCheck = std::function<bool(const QString& key)>;
    using SceneLoaded = std::function<void(const Scene& scene)>;

    // Returns the scene's build index. A second registration of a name replaces the builder.
    int registerScene(const QString& name, Builder builder);
    void registerDownloadableScene(const QString& key, Builder builder);
    // Asked when a downloadable scene loads: is the content holding this key present? Without a check
    // every registered key counts as present.
    void setAvailabilityCheck(AvailabilityCheck check) { m_available = std::move(check); }

    // Each load fails (isDone, failed, a logged warning, the current scene left in place) for an unknown
    // scene or, for a downloadable one, content that is not present.
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(const QString& name);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(int buildIndex);
    std::shared_ptr<SceneLoadOperation> loadDownloadableSceneAsync(const QString& key);

    Scene activeScene() const { return m_active; }
    // The build index of the built-in scene of that name, -1 when none.
    int buildIndexOf(const QString& name) const;

    // Called after each scene activation, once its builder has run.
    int addSceneLoadedListener(SceneLoaded listener);
    void removeSceneLoadedListener(int id);

private:
    friend class Engine;

    struct Entry {
        QString name;
        Builder builder;
        int buildIndex = -1;
    };
    struct Load {
        std::shared_ptr<SceneLoadOperation> operation;
        Entry entry;
        QString failure;
    };
    struct Listener {
        int id = 0;
        SceneLoaded call;
    };

    // The scene phase of a frame: loads what was requested, activates what is allowed.
    void processLoads();
    std::shared_ptr<SceneLoadOperation> enqueue(const QString& name, const Entry* entry,
                                                const QString& failure);
    void activate(const Load& load);

    std::vector<Entry> m_builtIn;
    std::vector<Entry> m_downloadable;
    AvailabilityCheck m_available;
    std::vector<Load> m_loads;
    std::vector<Listener> m_listeners;
    int m_nextListenerId = 1;
    Scene m_active;
};

} // namespace engine
