#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace engine {

// One scene load started by SceneManager. The scene is loaded at the end of the frame after the request;
// it then becomes active in that frame's scene phase, or, while allowSceneActivation is off, waits at
// progress 0.9 until it is allowed (activating at the end of a later frame).
class SceneLoadOperation {
public:
    // 0 until loaded, 0.9 while activation is held, 1 once the scene is active. Stays 0 when it failed.
    float progress() const { return m_progress; }
    // The scene is active, or the load failed.
    bool isDone() const { return m_done; }
    bool failed() const { return m_failed; }
    const QString& errorMessage() const { return m_error; }
    // The built-in scene's name or the downloadable scene's key; empty for an unknown build index.
    const QString& sceneName() const { return m_sceneName; }

    bool allowSceneActivation() const { return m_allowActivation; }
    void setAllowSceneActivation(bool allow) { m_allowActivation = allow; }

    // Called once when the load ends, activated or failed; at once when it already has.
    void onCompleted(std::function<void(const SceneLoadOperation&)> callback);

private:
    friend class SceneManager;
    explicit SceneLoadOperation(const QString& sceneName) : m_sceneName(sceneName) {}
    void finish();

    QString m_sceneName;
    QString m_error;
    float m_progress = 0.0f;
    bool m_loaded = false;
    bool m_done = false;
    bool m_failed = false;
    bool m_allowActivation = true;
    std::vector<std::function<void(const SceneLoadOperation&)>> m_callbacks;
};

} // namespace engine
