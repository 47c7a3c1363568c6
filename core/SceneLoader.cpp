/*
 * Runs a scene change as one coroutine. The public load calls pack their arguments into a request;
 * the routine then opens the loading window, polls the operation at the pacer's rhythm, and waits
 * for the old scene to go before it reports completion. A packaged scene is held back until the
 * pacing is over, while no such hold is set on a downloadable one. The window, slider and
 * operation are members, so callers can read the present load's state and onDestroy can release a
 * held scene. Connection events come in separately and touch just the panel and the toasts.
 */
#include "core/SceneLoader.h"

#include "core/CommonUtil.h"
#include "core/GuiController.h"
#include "core/InternetMonitor.h"
#include "core/LoadPacer.h"
#include "core/Log.h"
#include "core/PSlider.h"
#include "core/PopUpsController.h"
#include "engine/Engine.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/ObjectMap.h"
#include "engine/RoutineWaits.h"
#include "engine/SceneLoadOperation.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <algorithm>

namespace Torvik {

void SceneLoader::awake() {
    // A second instance stops here and never subscribes.
    if (!claimInstance())
        return;
    const Ref<SceneLoader> self(this);
    m_lostListener = InternetMonitor::OnInternetLost.addListener([self] {
        if (SceneLoader* loader = self.get())
            loader->HandleInternetLost();
    });
    m_restoredListener = InternetMonitor::OnInternetRestored.addListener([self] {
        if (SceneLoader* loader = self.get())
            loader->HandleInternetRestored();
    });
    m_subscribed = true;
}

void SceneLoader::onDestroy() {
    // The listener ids mean something only after subscribing; an instance turned away in awake()
    // still has them at 0.
    if (m_subscribed) {
        InternetMonitor::OnInternetLost.removeListener(m_lostListener);
        InternetMonitor::OnInternetRestored.removeListener(m_restoredListener);
    }
    // A packaged scene held back for the pop-up still comes in.
    if (m_asyncLoad && !m_asyncLoad->isDone())
        m_asyncLoad->setAllowSceneActivation(true);
}

GuiController* SceneLoader::MGUI() {
    // The Ref reads as null once its object is destroyed, so after a scene change the search runs
    // again.
    if (!m_mGUI)
        for (GameObject* root : Engine::instance().roots())
            if (auto* gui = root->getComponentInChildren<GuiController>(true)) {
                m_mGUI = gui;
                break;
            }
    return m_mGUI.get();
}

void SceneLoader::LoadDynamicScene(const QString& sceneName) {
    // The index -1 marks a request made by name.
    begin({Kind::Downloadable, sceneName, -1, {}, {}});
}

void SceneLoader::LoadScene(const QString& sceneName) {
    begin({Kind::Packaged, sceneName, -1, {}, {}});
}

void SceneLoader::LoadScene(int scene) {
    LoadScene(scene, ProgressUpdate(), Complete());
}

void SceneLoader::LoadScene(int scene, Complete completeCallBack) {
    LoadScene(scene, ProgressUpdate(), std::move(completeCallBack));
}

void SceneLoader::LoadScene(int scene, ProgressUpdate progresUpdate, Complete completeCallBack) {
    begin({Kind::Packaged, {}, scene, std::move(progresUpdate), std::move(completeCallBack)});
}

void SceneLoader::ReLoadCurrentScene() {
    LoadScene(GetCurrentSceneBuildIndex());
}

QString SceneLoader::GetCurrentSceneName() const {
    return Engine::instance().scenes().activeScene().name;
}

int SceneLoader::GetCurrentSceneBuildIndex() const {
    return Engine::instance().scenes().activeScene().buildIndex;
}

void SceneLoader::begin(Request request) {
    startRoutine(loadRoutine(std::move(request)));
}

void SceneLoader::closeLoadGroup() {
    // Does nothing when the window is gone, and CloseWindow ignores a repeated call, so the
    // routine may call this more than once.
    if (PopUpsController* window = m_loadGroup.get())
        window->CloseWindow(window->playClose);
}

// The request is taken by value because the coroutine's frame must own it: a reference to the
// caller's object would dangle after the first co_await.
Routine SceneLoader::loadRoutine(Request request) {
    SceneManager& scenes = Engine::instance().scenes();
    // Text for the log lines: LoadScene(3) gives "3", a load by name gives the name.
    const QString label = request.kind == Kind::Downloadable || request.buildIndex < 0
                              ? request.name
                              : QString::number(request.buildIndex);
    qCInfo(lcCore).noquote()
        << QStringLiteral("Scene name %1 index %2").arg(label).arg(scenes.buildIndexOf(label));

    // The marker lives in the scene being left: once it is gone, that scene has been unloaded.
    const Ref<GameObject> marker(GameObject::create(QStringLiteral("LoadController")));
    m_loading = true;
    LoadPacer pacer;
    m_loadProgress = 0.0f;

    // Cleared first, so a load that shows no window does not drive the slider of the load before
    // it.
    m_loadGroup = nullptr;
    m_simpleSlider = nullptr;
    if (LoadGroupPrefab) {
        if (GuiController* gui = MGUI()) {
            // Shared, because the window's listener can keep its copy longer than this block
            // lasts.
            auto opened = std::make_shared<bool>(false);
            m_loadGroup =
                gui->ShowPopUp(LoadGroupPrefab.get(), [opened](PopUpsController*) { *opened = true; });
            if (m_loadGroup) {
                const Ref<PopUpsController> window = m_loadGroup;
                // A destroyed window ends the wait too, since its open callback would then never
                // come.
                auto isOpen = [opened, window] { return *opened || !window; };
                const WaitUntil open(isOpen);
                co_await open;
            }
        } else {
            qCWarning(lcCore) << "No GUI controller to show the loading window";
        }
    }
    if (PopUpsController* window = m_loadGroup.get())
        m_simpleSlider = window->getComponentInChildren<PSlider>(true);
    if (PSlider* slider = m_simpleSlider.get())
        slider->SetFillAmount(0.0f);

    std::shared_ptr<SceneLoadOperation> operation;
    if (request.kind == Kind::Downloadable) {
        operation = scenes.loadDownloadableSceneAsync(request.name);
    } else {
        operation = request.buildIndex >= 0 ? scenes.loadSceneAsync(request.buildIndex)
                                            : scenes.loadSceneAsync(request.name);
        // Keeps the new scene from replacing the present one while the slider is still being
        // paced.
        operation->setAllowSceneActivation(false);
        // Kept in a member so that onDestroy can release the hold if the loader goes before this
        // routine does.
        m_asyncLoad = operation;
    }
    double lastStep = Time::time();

    while (true) {
        // Checked at the start of each pass, before the pacer. This path returns early, so
        // completeCallBack is not called.
        if (operation->failed()) {
            // Left alone, the window would wait for ever for a scene that cannot come.
            qCWarning(lcCore).noquote()
                << "Scene " + label + " could not be loaded: " + operation->errorMessage();
            CommonUtil::ShowToast(QStringLiteral("Unable to load, please try again."));
            closeLoadGroup();
            // The present scene stays after a failure, so the marker would otherwise be left
            // behind in it.
            destroy(marker.get());
            // Another load may have started meanwhile and stored its own operation, which must not
            // be dropped here.
            if (m_asyncLoad == operation)
                m_asyncLoad = nullptr;
            m_loading = false;
            co_return;
        }
        if (pacer.finished(operation->progress())) {
            const WaitForSeconds settle(1.0f);
            co_await settle;
            break;
        }
        const double now = Time::time();
        // The pacer gets the game time since the last pass and returns how long to wait before the
        // next. What the slider and progresUpdate receive is the pacer's progress, not the
        // operation's.
        const float wait = pacer.step(now - lastStep, operation->progress());
        lastStep = now;
        m_loadProgress = pacer.progress();
        if (PSlider* slider = m_simpleSlider.get())
            slider->SetFillAmount(m_loadProgress);
        if (request.progresUpdate)
            request.progresUpdate(m_loadProgress);
        const WaitForSeconds pace(wait);
        co_await pace;
    }

    qCInfo(lcCore).noquote() << "------------->SceneActivation -  Load time: " +
                                    QString::number(pacer.measured());
    if (request.kind == Kind::Downloadable) {
        // Closed before the wait, unlike in the packaged case, where the window stays until the
        // old scene has gone.
        closeLoadGroup();
        auto markerGone = [marker] { return !marker; };
        const WaitUntil unloaded(markerGone);
        co_await unloaded;
        closeLoadGroup();
    } else {
        // Must come before the wait: while the hold is on, the old scene stays and the marker with
        // it, so the wait would not end.
        operation->setAllowSceneActivation(true);
        auto markerGone = [marker] { return !marker; };
        const WaitUntil unloaded(markerGone);
        co_await unloaded;
        closeLoadGroup();
        if (m_asyncLoad == operation)
            m_asyncLoad = nullptr;
    }
    // Runs after the old scene has gone, while loading() still returns true.
    if (request.completeCallBack)
        request.completeCallBack();
    m_loading = false;
}

void SceneLoader::HandleInternetLost() {
    CommonUtil::ShowToast(QStringLiteral("No Internet Connection!"));
    // The panel is optional; the toast is shown with or without it.
    if (GameObject* panel = InternetPenal.get())
        panel->setActive(true);
}

void SceneLoader::HandleInternetRestored() {
    if (GameObject* panel = InternetPenal.get())
        panel->setActive(false);
    CommonUtil::ShowToast(QStringLiteral("Back To Online!"));
}

void SceneLoader::declareFields(FieldList& fields) {
    fields.ref("LoadGroupPrefab", LoadGroupPrefab);
    fields.ref("InternetPenal", InternetPenal);
}

} // namespace Torvik
