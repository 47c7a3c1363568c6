#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class SceneLoadOperation;
}

namespace slotkit {
class GuiController;
class PopUpsController;
class PSlider;
} // namespace slotkit

namespace core {

// The app's scene loader: loads a downloadable scene by key or a packaged scene by name or build index as
// the only scene, showing the loading window (when a template is set) with a progress slider paced on game
// time (LoadPacer), then a final second, and shows the no-internet panel while the connection is lost.
// A load that fails closes the window and says so in the log and a toast.
// A load asked for while another runs runs alongside it with a window of its own: each load closes the
// window it opened, so no window outlives its load.
// One process-wide instance, kept across scene loads; a second one destroys its own object.
class SceneLoader : public engine::Cloneable<SceneLoader>, public engine::Singleton<SceneLoader> {
public:
    using ProgressUpdate = std::function<void(float progress)>;
    using Complete = std::function<void()>;

    // The loading window's template (may be absent: the load then shows nothing).
    engine::Ref<slotkit::PopUpsController> loadGroupPrefab;
    // Shown over everything while the connection is lost.
    engine::Ref<engine::GameObject> internetPenal;

    // The loading window of the latest load, and its slider.
    slotkit::PopUpsController* loadGroup() const { return m_loadGroup.get(); }
    slotkit::PSlider* simpleSlider() const { return m_simpleSlider.get(); }
    // The scene's GUI controller: the cached one, else the first found among the loaded objects.
    slotkit::GuiController* mgui();
    float loadProgress() const { return m_loadProgress; }
    // Some load is running.
    bool loading() const { return m_running > 0; }

    // Open a scene through the app's loader; where no loader runs (a screen started on its own), straight
    // through the scene manager.
    static void openDownloadable(const QString& key);
    static void openPackaged(const QString& name);
    static void openHome() { openDownloadable(QStringLiteral("HomePage")); }

    void loadDynamicScene(const QString& sceneName);
    void loadScene(const QString& sceneName);
    void loadScene(int scene);
    void loadScene(int scene, Complete completeCallBack);
    void loadScene(int scene, ProgressUpdate progressUpdate, Complete completeCallBack);
    void reLoadCurrentScene();
    QString getCurrentSceneName() const;
    int getCurrentSceneBuildIndex() const;

    // Toast "No Internet Connection!" and the panel; hide the panel and toast "Back To Online!".
    void handleInternetLost();
    void handleInternetRestored();

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onDestroy() override;

private:
    enum class Kind { Downloadable, Packaged };

    struct Request {
        Kind kind = Kind::Packaged;
        QString name;
        int buildIndex = -1;
        ProgressUpdate progressUpdate;
        Complete completeCallBack;
    };

    void begin(Request request);
    engine::Routine loadRoutine(Request request);
    void forgetHeld(const std::shared_ptr<engine::SceneLoadOperation>& operation);

    engine::Ref<slotkit::GuiController> m_mGUI;
    engine::Ref<slotkit::PopUpsController> m_loadGroup;
    engine::Ref<slotkit::PSlider> m_simpleSlider;
    // Packaged loads holding back their activation, let in should the loader go first.
    std::vector<std::shared_ptr<engine::SceneLoadOperation>> m_heldLoads;
    float m_loadProgress = 0.0f;
    int m_running = 0;
    bool m_subscribed = false;
    int m_lostListener = 0;
    int m_restoredListener = 0;
};

} // namespace core
