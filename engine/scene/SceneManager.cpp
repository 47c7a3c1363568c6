/*
 * Queues requested scene loads and carries them out when processLoads() runs. The load calls look
 * up a registered entry and hand a copy of it, or a failure text, to enqueue(), which returns the
 * operation the caller watches. processLoads() then fails the load, holds it until activation is
 * allowed, or passes it to activate(), which swaps the scene roots and tells the listeners. A load
 * call therefore changes nothing in the current scene by itself; even an unknown name is reported
 * through the operation later.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GuardedCall.h"

#include <algorithm>

namespace engine {

namespace {
// The fraction a held load reports until its activation is allowed.
constexpr float LoadedProgress = 0.9f;
} // namespace

int SceneManager::registerScene(const QString& name, Builder builder) {
    const int existing = buildIndexOf(name);
    if (existing >= 0) {
        // Replacing only the builder keeps the build index that callers may already hold.
        m_builtIn[std::size_t(existing)].builder = std::move(builder);
        return existing;
    }
    // The build index is the entry's position in m_builtIn, and loadSceneAsync() indexes the
    // vector with it. Removing or reordering entries would break that: the third name registered
    // gets 2 and must stay at position 2.
    const int index = int(m_builtIn.size());
    m_builtIn.push_back({name, std::move(builder), index});
    return index;
}

// Stored with build index -1, which is how processLoads() tells a downloadable scene from a
// built-in one and knows to ask the availability check.
void SceneManager::registerDownloadableScene(const QString& key, Builder builder) {
    auto it = std::find_if(m_downloadable.begin(), m_downloadable.end(),
                           [&key](const Entry& entry) { return entry.name == key; });
    if (it != m_downloadable.end())
        it->builder = std::move(builder);
    else
        m_downloadable.push_back({key, std::move(builder), -1});
}

int SceneManager::buildIndexOf(const QString& name) const {
    auto it = std::find_if(m_builtIn.begin(), m_builtIn.end(),
                           [&name](const Entry& entry) { return entry.name == name; });
    return it == m_builtIn.end() ? -1 : it->buildIndex;
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(const QString& name) {
    const int index = buildIndexOf(name);
    if (index < 0)
        return enqueue(name, nullptr, QStringLiteral("no built-in scene named \"%1\"").arg(name));
    return enqueue(name, &m_builtIn[std::size_t(index)], {});
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(m_builtIn.size()))
        return enqueue({}, nullptr, QStringLiteral("no built-in scene with build index %1").arg(buildIndex));
    const Entry& entry = m_builtIn[std::size_t(buildIndex)];
    return enqueue(entry.name, &entry, {});
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadDownloadableSceneAsync(const QString& key) {
    auto it = std::find_if(m_downloadable.begin(), m_downloadable.end(),
                           [&key](const Entry& entry) { return entry.name == key; });
    if (it == m_downloadable.end())
        return enqueue(key, nullptr, QStringLiteral("no downloadable scene with key \"%1\"").arg(key));
    return enqueue(key, &*it, {});
}

std::shared_ptr<SceneLoadOperation> SceneManager::enqueue(const QString& name, const Entry* entry,
                                                          const QString& failure) {
    auto operation = std::shared_ptr<SceneLoadOperation>(new SceneLoadOperation(name));
    // The entry is copied, so the queued load stays valid when a later registration reallocates
    // the vector, and it keeps the builder it was requested with.
    Load load{operation, entry ? *entry : Entry{name, {}, -1}, failure};
    m_loads.push_back(std::move(load));
    return operation;
}

int SceneManager::addSceneLoadedListener(SceneLoaded listener) {
    const int id = m_nextListenerId++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

void SceneManager::removeSceneLoadedListener(int id) {
    std::erase_if(m_listeners, [id](const Listener& listener) { return listener.id == id; });
}

void SceneManager::processLoads() {
    std::vector<Load> loads;
    // Taking the queue out first lets builders, listeners and callbacks request loads while the
    // loop runs: those land in the emptied m_loads and wait for the next call.
    loads.swap(m_loads);
    std::vector<Load> held;
    for (Load& load : loads) {
        SceneLoadOperation& operation = *load.operation;
        // A held load comes through here again on each call; once loaded it skips the checks, so
        // content is not asked for a second time.
        if (!operation.m_loaded) {
            QString failure = load.failure;
            if (failure.isEmpty() && load.entry.buildIndex < 0 && m_available &&
                !m_available(load.entry.name))
                failure =
                    QStringLiteral("the content holding scene \"%1\" is not present").arg(load.entry.name);
            if (!failure.isEmpty()) {
                qCWarning(lcEngine).noquote() << "scene load failed:" << failure;
                operation.m_failed = true;
                operation.m_error = failure;
                // The failed operation is finished but not put in held, so it leaves the queue
                // here.
                operation.finish();
                continue;
            }
            operation.m_loaded = true;
            operation.m_progress = LoadedProgress;
        }
        // A load allowed from the start loads and activates in the same pass. Two such loads both
        // activate, in request order, and the second removes the unkept roots of the first.
        if (operation.m_allowActivation)
            activate(load);
        else
            held.push_back(std::move(load));
    }
    // Loads requested during this phase come after the held ones.
    held.insert(held.end(), std::make_move_iterator(m_loads.begin()), std::make_move_iterator(m_loads.end()));
    m_loads = std::move(held);
}

void SceneManager::activate(const Load& load) {
    // The old roots must go before the builder runs, or the new scene's own roots would be removed
    // with them. m_active is set in between, so the builder already sees the new scene as active.
    Engine::instance().destroyUnkeptRoots();
    m_active = Scene{load.entry.name, load.entry.buildIndex};
    if (load.entry.builder)
        guardedCall("scene builder", nullptr, load.entry.builder);
    load.operation->m_progress = 1.0f;
    // Listeners may add or remove listeners while being called, so the loop walks a copy of the
    // ids and looks each one up again. One removed meanwhile is skipped, and one added meanwhile
    // is first called at the next activation.
    std::vector<int> ids;
    for (const Listener& listener : m_listeners)
        ids.push_back(listener.id);
    for (int id : ids) {
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [id](const Listener& listener) { return listener.id == id; });
        if (it == m_listeners.end())
            continue;
        // The copy keeps the function alive if the listener removes itself during the call.
        SceneLoaded call = it->call;
        guardedCall("scene-loaded listener", nullptr, [&] { call(m_active); });
    }
    load.operation->finish();
}

} // namespace engine
