/*
 * Runs scene changes as coroutines: the instance's load calls end in begin(), which starts
 * loadRoutine() on a Request. The routine opens the loading window, starts the engine's load,
 * moves the slider until the pacer is finished, and waits for the old scene to go before calling
 * back. Loads can overlap, so what belongs to one load lives in the routine's locals, while
 * m_loadGroup, m_simpleSlider, m_loadProgress and m_running are shared. Packaged loads also sit in
 * m_heldLoads, so that onDestroy() can release them. Listeners added in awake() drive the
 * no-internet panel and toasts.
 */
#include "core/scenes/SceneLoader.h"

#include "core/Log.h"
#include "core/scenes/InternetMonitor.h"
#include "core/scenes/LoadPacer.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectMap.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "slotkit/GuiController.h"
#include "slotkit/PSlider.h"
#include "slotkit/PopUpsController.h"

namespace core {

namespace {

// Does nothing once the window is gone, so the routine can call it without checking first.
void closeWindow(const engine::Ref<slotkit::PopUpsController>& reference) {
    if (slotkit::PopUpsController* window = reference.get())
        window->closeWindow(window->playClose);
}

} // namespace

// Claims the instance before subscribing, so a duplicate that is about to go adds no listeners and
// shows no second toast.
void SceneLoader::awake() {
    if (!claimInstance())
        return;
    // The listeners capture a Ref rather than this, and look the loader up again on each event.
    const engine::Ref<SceneLoader> self(this);
    m_lostListener = InternetMonitor::onInternetLost.addListener([self] {
        if (SceneLoader* loader = self.get())
            loader->handleInternetLost();
    });
    m_restoredListener = InternetMonitor::onInternetRestored.addListener([self] {
        if (SceneLoader* loader = self.get())
            loader->handleInternetRestored();
    });
    // Tells onDestroy() that the two listener ids are real; in a duplicate they are still 0 and
    // must not be removed.
    m_subscribed = true;
}

void SceneLoader::onDestroy() {
    if (m_subscribed) {
        InternetMonitor::onInternetLost.removeListener(m_lostListener);
        InternetMonitor::onInternetRestored.removeListener(m_restoredListener);
    }
    // A packaged scene held back for the pop-up still comes in.
    for (const std::shared_ptr<engine::SceneLoadOperation>& operation : m_heldLoads)
        if (!operation->isDone())
            operation->setAllowSceneActivation(true);
}

// The cached controller is looked up again once its object has been destroyed, for instance with
// the scene it belonged to. Returns null when no root holds one.
slotkit::GuiController* SceneLoader::mgui() {
    if (!m_mGUI)
        for (engine::GameObject* root : engine::Engine::instance().roots())
            if (auto* gui = root->getComponentInChildren<slotkit::GuiController>(true)) {
                m_mGUI = gui;
                break;
            }
    return m_mGUI.get();
}

void SceneLoader::openDownloadable(const QString& key) {
    if (SceneLoader* loader = instance())
        loader->loadDynamicScene(key);
    else
        engine::Engine::instance().scenes().loadDownloadableSceneAsync(key);
}

void SceneLoader::openPackaged(const QString& name) {
    if (SceneLoader* loader = instance())
        loader->loadScene(name);
    else
        engine::Engine::instance().scenes().loadSceneAsync(name);
}

void SceneLoader::loadDynamicScene(const QString& sceneName) {
    begin({Kind::Downloadable, sceneName, -1, {}, {}});
}

void SceneLoader::loadScene(const QString& sceneName) {
    begin({Kind::Packaged, sceneName, -1, {}, {}});
}

void SceneLoader::loadScene(int scene) {
    loadScene(scene, ProgressUpdate(), Complete());
}

void SceneLoader::loadScene(int scene, Complete completeCallBack) {
    loadScene(scene, ProgressUpdate(), std::move(completeCallBack));
}

// The other index overloads end here with empty callbacks, which the routine tests before calling.
void SceneLoader::loadScene(int scene, ProgressUpdate progressUpdate, Complete completeCallBack) {
    begin({Kind::Packaged, {}, scene, std::move(progressUpdate), std::move(completeCallBack)});
}

void SceneLoader::reLoadCurrentScene() {
    loadScene(getCurrentSceneBuildIndex());
}

QString SceneLoader::getCurrentSceneName() const {
    return engine::Engine::instance().scenes().activeScene().name;
}

int SceneLoader::getCurrentSceneBuildIndex() const {
    return engine::Engine::instance().scenes().activeScene().buildIndex;
}

// The request is moved into the routine's by-value parameter, so its name and callbacks stay alive
// across the waits after the caller has returned.
void SceneLoader::begin(Request request) {
    startRoutine(loadRoutine(std::move(request)));
}

void SceneLoader::forgetHeld(const std::shared_ptr<engine::SceneLoadOperation>& operation) {
    std::erase(m_heldLoads, operation);
}

// One load from start to finish. Each exit must close the window, take a packaged operation out of
// m_heldLoads and lower m_running, or loading() would stay true. The completion callback runs only
// on success.
engine::Routine SceneLoader::loadRoutine(Request request) {
    engine::SceneManager& scenes = engine::Engine::instance().scenes();
    // The text for the log: a load by name gives the name, a load by build index 3 gives "3".
    const QString label = request.kind == Kind::Downloadable || request.buildIndex < 0
                              ? request.name
                              : QString::number(request.buildIndex);
    qCInfo(lcCore).noquote()
        << QStringLiteral("Scene name %1 index %2").arg(label).arg(scenes.buildIndexOf(label));

    // The marker lives in the scene being left: once it is gone, that scene has been unloaded.
    const engine::Ref<engine::GameObject> marker(
        engine::GameObject::create(QStringLiteral("LoadController")));
    // A count, not a flag: with two loads running, the first to end leaves it at 1 and loading()
    // still holds.
    ++m_running;
    LoadPacer pacer;
    m_loadProgress = 0.0f;

    // This load's own window and slider: a load that starts meanwhile shows and closes its own.
    engine::Ref<slotkit::PopUpsController> window;
    engine::Ref<slotkit::PSlider> slider;
    // Shared with the pop-up's callback, which may outlive this frame.
    auto opened = std::make_shared<bool>(false);
    if (loadGroupPrefab) {
        if (slotkit::GuiController* gui = mgui())
            window = gui->showPopUp(loadGroupPrefab.get(),
                                    [opened](slotkit::PopUpsController*) { *opened = true; });
        else
            qCWarning(lcCore) << "No GUI controller to show the loading window";
    }
    // The latest load takes over the shared window, and the old slider is cleared because it
    // belongs to another window.
    m_loadGroup = window;
    m_simpleSlider = nullptr;
    if (window) {
        // A window destroyed before it reports itself open also ends the wait; otherwise the scene
        // load below would never start.
        auto isOpen = [opened, window] { return *opened || !window; };
        const engine::WaitUntil open(isOpen);
        co_await open;
    }
    if (slotkit::PopUpsController* shown = window.get()) {
        slider = shown->getComponentInChildren<slotkit::PSlider>(true);
        // Another load may have replaced m_loadGroup during the wait; its slider must then not be
        // overwritten with this one's.
        if (m_loadGroup == window)
            m_simpleSlider = slider;
    }
    if (slotkit::PSlider* fill = slider.get())
        fill->setFillAmount(0.0f);

    std::shared_ptr<engine::SceneLoadOperation> operation;
    if (request.kind == Kind::Downloadable) {
        operation = scenes.loadDownloadableSceneAsync(request.name);
    } else {
        // An index of -1 means the request carries a name instead.
        operation = request.buildIndex >= 0 ? scenes.loadSceneAsync(request.buildIndex)
                                            : scenes.loadSceneAsync(request.name);
        // Holds the packaged scene back until the slider has run its course; it is let in after
        // the loop, or by onDestroy() if the loader goes first.
        operation->setAllowSceneActivation(false);
        m_heldLoads.push_back(operation);
    }
    double lastStep = engine::Time::time();
    bool windowClosed = false;

    // Each pass checks for failure first, then for the end, and otherwise moves the slider one
    // step and sleeps for as long as the pacer asks.
    while (true) {
        if (operation->failed()) {
            // Left alone, the window would wait for ever for a scene that cannot come.
            qCWarning(lcCore).noquote()
                << "Scene " + label + " could not be loaded: " + operation->errorMessage();
            CommonUtil::showToast(QStringLiteral("Unable to load, please try again."));
            closeWindow(window);
            // The old scene stays after a failure, so the marker has to be removed by hand.
            destroy(marker.get());
            forgetHeld(operation);
            --m_running;
            co_return;
        }
        // A downloadable scene comes in as soon as it is loaded: its window closes then, never over it.
        if (request.kind == Kind::Downloadable && operation->isDone() && window && !windowClosed) {
            closeWindow(window);
            windowClosed = true;
        }
        // The pacer decides when the load counts as finished, so the loop can go on after the
        // operation itself is done.
        if (pacer.finished(operation->progress())) {
            const engine::WaitForSeconds settle(1.0f);
            co_await settle;
            break;
        }
        // The pacer gets the game time that really passed since the last step, which can be longer
        // than the wait it asked for.
        const double now = engine::Time::time();
        const float wait = pacer.step(now - lastStep, operation->progress());
        lastStep = now;
        m_loadProgress = pacer.progress();
        if (slotkit::PSlider* fill = slider.get())
            fill->setFillAmount(m_loadProgress);
        if (request.progressUpdate)
            request.progressUpdate(m_loadProgress);
        const engine::WaitForSeconds pace(wait);
        co_await pace;
    }

    qCInfo(lcCore).noquote() << "------------->SceneActivation -  Load time: " +
                                    QString::number(pacer.measured());
    // A downloadable scene may have replaced the old one during the loop; the marker is then
    // already gone and the condition holds at once.
    auto markerGone = [marker] { return !marker; };
    if (request.kind == Kind::Downloadable) {
        closeWindow(window);
        const engine::WaitUntil unloaded(markerGone);
        co_await unloaded;
        closeWindow(window);
    } else {
        // Must come before the wait: the old scene, and the marker in it, stay until the new scene
        // is let in.
        operation->setAllowSceneActivation(true);
        const engine::WaitUntil unloaded(markerGone);
        co_await unloaded;
        closeWindow(window);
        forgetHeld(operation);
    }
    // The old scene is gone by now, but m_running has not dropped yet, so loading() is still true
    // inside the callback.
    if (request.completeCallBack)
        request.completeCallBack();
    --m_running;
}

// The toast comes up even when no panel is set.
void SceneLoader::handleInternetLost() {
    CommonUtil::showToast(QStringLiteral("No Internet Connection!"));
    if (engine::GameObject* panel = internetPenal.get())
        panel->setActive(true);
}

void SceneLoader::handleInternetRestored() {
    if (engine::GameObject* panel = internetPenal.get())
        panel->setActive(false);
    CommonUtil::showToast(QStringLiteral("Back To Online!"));
}

// Only the references set from outside are declared; the cached controller, window and slider are
// found at run time.
void SceneLoader::declareFields(engine::FieldList& fields) {
    fields.ref("LoadGroupPrefab", loadGroupPrefab);
    fields.ref("InternetPenal", internetPenal);
}

} // namespace core
