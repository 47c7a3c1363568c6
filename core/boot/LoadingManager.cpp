/*
 * Carries the boot screen from its start to the next scene. start launches boot, which picks one
 * of three routes: finishToFull when local content is in use, runCachedTransition when nothing is
 * left to fetch, or downloadGroup, which runs finishToFull after a download. A route that succeeds
 * finishes with loadSceneSafely(targetScene()), so the stored user id is read after the last wait.
 * The routes draw on separate bars: slider for the cached one, and progressBar through
 * updateProgress for the others.
 */
#include "core/boot/LoadingManager.h"

#include "core/Log.h"
#include "core/boot/ContentSystem.h"
#include "core/config/Configuration.h"
#include "core/scenes/SceneLoader.h"
#include "engine/content/ContentCache.h"
#include "engine/format/Format.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace core {

namespace {

// How long finishToFull takes to run the bar from where it stands to full.
constexpr double finishSeconds = 0.2;

// The condition copies the shared_ptr, so the operation stays alive for as long as the wait keeps
// the condition.
engine::WaitUntil done(const std::shared_ptr<engine::ContentOperation>& operation) {
    auto done = [operation] { return operation->isDone(); };
    return engine::WaitUntil(done);
}

} // namespace

// The fraction is not clamped, so 1.2 would show 120; callers keep it within 0 to 1 if the label
// must stay below 101.
int LoadingManager::downloadPercent(double fraction) {
    // Multiplied in float: in double, 0.995 * 100 lies just below 99.5 and would show 99.
    return int(engine::Format::roundHalfToEven(double(float(fraction) * 100.0f)));
}

QString LoadingManager::downloadingText(double fraction) {
    // arg replaces only %1; the last percent sign has no digit after it and stays as text, so 0.5
    // gives "Downloading.. 50%".
    return QStringLiteral("Downloading.. %1%").arg(downloadPercent(fraction));
}

void LoadingManager::awake() {
    engine::Platform::instance().setOrientation(engine::Platform::Orientation::LandscapeLeft);
}

void LoadingManager::start() {
    startRoutine(boot());
}

QString LoadingManager::targetScene() {
    return Configuration::getId().isEmpty() ? QStringLiteral("LoginRegister") : QStringLiteral("HomePage");
}

engine::Routine LoadingManager::boot() {
    engine::ContentCache* cache = ContentSystem::cache();
    if (!cache) {
        qCWarning(lcCore) << "No content cache: nothing to boot from.";
        co_return;
    }
    // Tested before the size query, so with local content the cache is not asked for a size and
    // nothing is downloaded.
    if (ContentSystem::loadUsingLocal()) {
        qCCritical(lcCore) << "::Load Using Local Is Enable::";
        co_await finishToFull();
        co_return;
    }
    const std::shared_ptr<engine::ContentOperation> size = cache->downloadSize(packedTogetherGroupLabel);
    co_await done(size);
    if (!size->succeeded()) {
        qCWarning(lcCore) << "Failed to get download size.";
        co_return;
    }
    if (size->result() == 0) {
        qCInfo(lcCore) << "Asset is in Cache !";
        qCInfo(lcCore).noquote() << "Group" << packedTogetherGroupLabel
                                 << "is already cached, loading directly.";
        co_await runCachedTransition();
        co_return;
    }
    qCInfo(lcCore).noquote() << engine::Format::text(u"Group {0} needs to be downloaded. Size: {1} bytes.",
                                                     {packedTogetherGroupLabel, size->result()});
    co_await downloadGroup();
}

// Each frame places the slider by elapsed time, not by a fixed step, so the frame rate does not
// change the length. With the default values, t = 0.5 gives a share of 0.25 and a slider value of
// 0.25. When duration has already passed since startTime, the loop ends at once and the scene is
// loaded without a wait.
engine::Routine LoadingManager::runCachedTransition() {
    for (;;) {
        const double t = engine::Time::time() - startTime;
        if (t >= duration)
            break;
        if (slider) {
            // The lower bound matters when startTime lies ahead of the clock: t is then negative
            // and the slider rests at startValue.
            const double share = std::clamp(t / duration, 0.0, 1.0);
            slider->setValue(float(startValue + (targetValue - startValue) * share));
        }
        co_await engine::WaitForNextFrame();
    }
    // The last value set in the loop falls short of the target, so the end is set exactly here.
    if (slider)
        slider->setValue(targetValue);
    loadSceneSafely(targetScene());
}

engine::Routine LoadingManager::downloadGroup() {
    engine::ContentCache* cache = ContentSystem::cache();
    const std::shared_ptr<engine::ContentOperation> size = cache->downloadSize(packedTogetherGroupLabel);
    co_await done(size);
    if (!size->succeeded()) {
        qCWarning(lcCore) << "Failed to get download size.";
        co_return;
    }
    // Covers content that became complete between boot's query and this one; the scene then opens
    // without the closing animation.
    if (size->result() <= 0) {
        qCInfo(lcCore).noquote() << packedTogetherGroupLabel + QStringLiteral(" is already downloaded.");
        // Whoever is signed in goes home; only a signed-out user sees the login scene.
        loadSceneSafely(targetScene());
        co_return;
    }
    qCInfo(lcCore).noquote() << QStringLiteral("Downloading ") + packedTogetherGroupLabel +
                                    QStringLiteral("...");
    std::shared_ptr<engine::ContentOperation> download = cache->download(packedTogetherGroupLabel);
    while (!download->isDone()) {
        updateProgress(download->progress());
        co_await engine::WaitForNextFrame();
    }
    if (!download->succeeded()) {
        qCWarning(lcCore).noquote() << QStringLiteral("Failed to download group: ") +
                                           packedTogetherGroupLabel;
        co_return;
    }
    qCInfo(lcCore).noquote() << QStringLiteral("Successfully downloaded group: ") + packedTogetherGroupLabel;
    // Lets go of this routine's hold on the operation before the closing animation, which is why
    // the pointer is not const.
    download.reset();
    qCInfo(lcCore) << "Asset is NOT in Cache !";
    co_await finishToFull();
}

// Starts from the bar's present value so that it does not jump back. From 0.6, halfway through the
// 0.2 seconds, it shows 0.6 + 0.4 * 0.5 = 0.8, or 80%. Without a bar it starts from 0.
engine::Routine LoadingManager::finishToFull() {
    const double from = progressBar ? double(progressBar->value()) : 0.0;
    const double begun = engine::Time::time();
    for (;;) {
        const double elapsed = engine::Time::time() - begun;
        // Drawn before the time test, so the pass that ends the loop has already set the bar to 1
        // and the label to 100%.
        updateProgress(from + (1.0 - from) * std::min(1.0, elapsed / finishSeconds));
        if (elapsed >= finishSeconds)
            break;
        co_await engine::WaitForNextFrame();
    }
    loadSceneSafely(targetScene());
}

// The panel is activated on each call, so the first progress of any route is what brings it up.
void LoadingManager::updateProgress(double fraction) {
    if (panel)
        panel->setActive(true);
    if (progressBar)
        progressBar->setValue(float(fraction));
    if (progressText)
        progressText->setText(downloadingText(fraction));
}

void LoadingManager::loadScene(const QString& sceneKey) {
    if (SceneLoader* loader = SceneLoader::instance())
        loader->loadDynamicScene(QStringLiteral("LoginRegister"));
    loadSceneSafely(sceneKey);
    if (progressBar && panel)
        panel->setActive(false);
}

void LoadingManager::loadSceneSafely(const QString& key) {
    qCInfo(lcCore).noquote() << QStringLiteral("Loading scene: ") + key;
    // The callback can run after this function has returned, so it holds its own copy of key. It
    // does not capture this, and so does not depend on the manager still being there when the load
    // ends.
    engine::Engine::instance().scenes().loadDownloadableSceneAsync(key)->onCompleted(
        [key](const engine::SceneLoadOperation& load) {
            if (load.failed())
                qCWarning(lcCore).noquote() << QStringLiteral("Failed to load scene: ") + key;
        });
}

void LoadingManager::declareFields(engine::FieldList& fields) {
    fields.ref("panel", panel);
    fields.ref("progressBar", progressBar);
    fields.ref("progressText", progressText);
    fields.ref("slider", slider);
}

} // namespace core
