#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

#include <QString>

#include <functional>
#include <memory>

class SceneLoadOperation;

namespace Torvik {

class GuiController;
class PopUpsController;
class PSlider;

// The app's scene loader: loads a downloadable scene by key or a packaged scene by name or build index as
// the only scene, showing the loading window (when a template is set) with a progress slider paced on game
// time (LoadPacer), then a final second, and shows the no-internet panel while the connection is lost.
// A load that fails closes the window and says so in the log and a toast.
// One process-wide instance, kept across scene loads; a second one destroys its own object.
class SceneLoader : public Cloneable<SceneLoader>, public Singleton<SceneLoader> {
public:
    using ProgressUpdate = std::function<void(float progress)>;
    using Complete = std::function<void()>;

    static SceneLoader* Instance() { return instance(); }

    // The loading window's template (may be absent: the load then shows nothing).
    Ref<PopUpsController> LoadGroupPrefab;
    // Shown over everything while the connection is lost.
    Ref<GameObject> InternetPenal;

    // The loading window of the present load, and its slider.
    PopUpsController* LoadGroup() const { return m_loadGroup.get(); }
    PSlider* simpleSlider() const { return m_simpleSlider.get(); }
    // The scene's GUI controller: the cached one, else the first found among the loaded objects.
    GuiController* MGUI();
    float loadProgress() const { return m_loadProgress; }
    bool loading() const { return m_loading; }

    void LoadDynamicScene(const QString& sceneName);
    void LoadScene(const QString& sceneName);
    void LoadScene(int scene);
    void LoadScene(int scene, Complete completeCallBack);
    void LoadScene(int scene, ProgressUpdate progresUpdate, Complete completeCallBack);
    void ReLoadCurrentScene();
    QString GetCurrentSceneName() const;
    int GetCurrentSceneBuildIndex() const;

    // Toast "No Internet Connection!" and the panel; hide the panel and toast "Back To Online!".
    void HandleInternetLost();
    void HandleInternetRestored();

protected:
    void declareFields(FieldList& fields) override;
    void awake() override;
    void onDestroy() override;

private:
    enum class Kind { Downloadable, Packaged };

    struct Request {
        Kind kind = Kind::Packaged;
        QString name;
        int buildIndex = -1;
        ProgressUpdate progresUpdate;
        Complete completeCallBack;
    };

    void begin(Request request);
    Routine loadRoutine(Request request);
    void closeLoadGroup();

    Ref<GuiController> m_mGUI;
    Ref<PopUpsController> m_loadGroup;
    Ref<PSlider> m_simpleSlider;
    std::shared_ptr<SceneLoadOperation> m_asyncLoad;
    float m_loadProgress = 0.0f;
    bool m_loading = false;
    bool m_subscribed = false;
    int m_lostListener = 0;
    int m_restoredListener = 0;
};

} // namespace Torvik
