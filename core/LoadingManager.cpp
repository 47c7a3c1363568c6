/*
 * Boots the app: start runs Boot, which picks one of three ways to the target scene. Local content
 * only fills the bar, a cached group runs the timed slider, and anything else goes through
 * DownloadGroup and then fills the bar. All of them end in LoadSceneSafely with the scene
 * TargetScene picks. Without a cache, or when a size query or the download fails, the routine logs
 * it and ends without loading a scene.
 */
#include "core/LoadingManager.h"

#include "core/Configuration.h"
#include "core/ContentSystem.h"
#include "core/Log.h"
#include "engine/ContentCache.h"
#include "engine/Engine.h"
#include "engine/FieldList.h"
#include "engine/Format.h"
#include "engine/Platform.h"
#include "engine/RoutineWaits.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Time.h"

#include <algorithm>

namespace {

constexpr double finishSeconds = 0.2;

WaitUntil done(const std::shared_ptr<ContentOperation>& operation) {
    auto done = [operation] { return operation->isDone(); };
    return WaitUntil(done);
}

} // namespace

// Ties go to the even number: 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows 38.
int LoadingManager::DownloadPercent(double fraction) {
    // Multiplied in float: in double, 0.995 * 100 lies just below 99.5 and would show 99.
    return int(Format::roundHalfToEven(double(float(fraction) * 100.0f)));
}

QString LoadingManager::DownloadingText(double fraction) {
    return QStringLiteral("Downloading.. %1%").arg(DownloadPercent(fraction));
}

void LoadingManager::awake() {
    Platform::instance().setOrientation(Platform::Orientation::LandscapeLeft);
}

void LoadingManager::start() {
    startRoutine(Boot());
}

// An empty id counts as signed out. It is looked up when the load is due, so a change during the
// download still counts.
QString LoadingManager::TargetScene() {
    return Configuration::GetId().isEmpty() ? QStringLiteral("LoginRegister") : QStringLiteral("HomePage");
}

Routine LoadingManager::Boot() {
    ContentCache* cache = ContentSystem::cache();
    if (!cache) {
        qCWarning(lcCore) << "No content cache: nothing to boot from.";
        co_return;
    }
    // Tested before the size query, so local content never asks the cache for anything.
    if (ContentSystem::loadUsingLocal()) {
        qCCritical(lcCore) << "::Load Using Local Is Enable::";
        co_await FinishToFull();
        co_return;
    }
    const std::shared_ptr<ContentOperation> size = cache->downloadSize(packedTogetherGroupLabel);
    co_await done(size);
    if (!size->succeeded()) {
        qCWarning(lcCore) << "Failed to get download size.";
        co_return;
    }
    // Only an exact 0 takes the timed slider. A negative size goes on to DownloadGroup, which
    // treats it as already downloaded and loads the scene without animation.
    if (size->result() == 0) {
        qCInfo(lcCore) << "Asset is in Cache !";
        qCInfo(lcCore).noquote() << "Group" << packedTogetherGroupLabel
                                 << "is already cached, loading directly.";
        co_await RunCachedTransition();
        co_return;
    }
    qCInfo(lcCore).noquote() << Format::text(u"Group {0} needs to be downloaded. Size: {1} bytes.",
                                             {packedTogetherGroupLabel, size->result()});
    co_await DownloadGroup();
}

Routine LoadingManager::RunCachedTransition() {
    for (;;) {
        // Time counts from startTime, which this routine does not set, so a slow size query uses
        // up part of the animation. With duration 4, one second in, a slider going from 0 to 1
        // stands at 0.25.
        const double t = Time::time() - startTime;
        if (t >= duration)
            break;
        if (slider) {
            const double share = std::clamp(t / duration, 0.0, 1.0);
            slider->setValue(float(startValue + (targetValue - startValue) * share));
        }
        co_await WaitForNextFrame();
    }
    // The loop ends before drawing its last position, so the end value is set here.
    if (slider)
        slider->setValue(targetValue);
    LoadSceneSafely(TargetScene());
}

Routine LoadingManager::DownloadGroup() {
    ContentCache* cache = ContentSystem::cache();
    // The size is asked for again, so this routine does not depend on Boot's earlier answer.
    const std::shared_ptr<ContentOperation> size = cache->downloadSize(packedTogetherGroupLabel);
    co_await done(size);
    if (!size->succeeded()) {
        qCWarning(lcCore) << "Failed to get download size.";
        co_return;
    }
    if (size->result() <= 0) {
        qCInfo(lcCore).noquote() << packedTogetherGroupLabel + QStringLiteral(" is already downloaded.");
        // Whoever is signed in goes home; only a signed-out user sees the login scene.
        LoadSceneSafely(TargetScene());
        co_return;
    }
    qCInfo(lcCore).noquote() << QStringLiteral("Downloading ") + packedTogetherGroupLabel +
                                    QStringLiteral("...");
    std::shared_ptr<ContentOperation> download = cache->download(packedTogetherGroupLabel);
    while (!download->isDone()) {
        UpdateProgress(download->progress());
        co_await WaitForNextFrame();
    }
    if (!download->succeeded()) {
        qCWarning(lcCore).noquote() << QStringLiteral("Failed to download group: ") +
                                           packedTogetherGroupLabel;
        co_return;
    }
    qCInfo(lcCore).noquote() << QStringLiteral("Successfully downloaded group: ") + packedTogetherGroupLabel;
    // Lets go of the operation now; otherwise this routine's frame would hold it until
    // FinishToFull ends.
    download.reset();
    qCInfo(lcCore) << "Asset is NOT in Cache !";
    co_await FinishToFull();
}

Routine LoadingManager::FinishToFull() {
    // Starts from where the bar stands, since the last polled progress may be short of 1. From
    // 0.6, halfway through the 0.2 seconds, the bar shows 0.8.
    const double from = progressBar ? double(progressBar->value()) : 0.0;
    const double begun = Time::time();
    for (;;) {
        const double elapsed = Time::time() - begun;
        // Drawn before the time test, so the last pass shows exactly 1 and 100% before the scene
        // load begins.
        UpdateProgress(from + (1.0 - from) * std::min(1.0, elapsed / finishSeconds));
        if (elapsed >= finishSeconds)
            break;
        co_await WaitForNextFrame();
    }
    LoadSceneSafely(TargetScene());
}

// Takes a fraction from 0 to 1. Each of the three parts may be missing, and the rest still update.
void LoadingManager::UpdateProgress(double fraction) {
    if (panel)
        panel->setActive(true);
    if (progressBar)
        progressBar->setValue(float(fraction));
    if (progressText)
        progressText->setText(DownloadingText(fraction));
}

void LoadingManager::LoadSceneSafely(const QString& key) {
    qCInfo(lcCore).noquote() << QStringLiteral("Loading scene: ") + key;
    // The load finishes after this call returns, so the callback keeps its own copy of the key for
    // the log.
    Engine::instance().scenes().loadDownloadableSceneAsync(key)->onCompleted(
        [key](const SceneLoadOperation& load) {
            if (load.failed())
                qCWarning(lcCore).noquote() << QStringLiteral("Failed to load scene: ") + key;
        });
}

void LoadingManager::declareFields(FieldList& fields) {
    fields.ref("panel", panel);
    fields.ref("progressBar", progressBar);
    fields.ref("progressText", progressText);
    fields.ref("slider", slider);
}
