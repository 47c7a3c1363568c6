/*
 * Takes a tap on a game tile from the size query to an open scene. checkAndDownload starts Check,
 * which asks the content cache how much is still to fetch: with nothing to fetch it goes on to
 * loadDynamic, otherwise it waits for Download and then tidies the tile. Download drives
 * updateTile once a frame, and hidePanel takes the overlay down and brings the artwork back to
 * full. The refs found in awake are tested before each use, so a tile that lacks a part can still
 * download and open.
 */
#include "core/boot/LoaderScript.h"

#include "core/Log.h"
#include "core/boot/ContentSystem.h"
#include "core/boot/LoadingManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/content/ContentCache.h"
#include "engine/format/Format.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace core {

namespace {

// Out of 255, so the artwork is drawn at 180 / 255, about 0.71 opacity, during a download.
constexpr int dimmedAlpha = 180;
constexpr int fullAlpha = 255;

// Built in one place so that the text dropToast hides is the same as the text Check shows.
QString downloadedToast() {
    return QStringLiteral("Download Successfully...");
}

// The condition holds its own shared_ptr, so the operation stays alive for as long as the wait
// keeps the condition.
engine::WaitUntil done(const std::shared_ptr<engine::ContentOperation>& operation) {
    auto finished = [operation] { return operation->isDone(); };
    return engine::WaitUntil(finished);
}

} // namespace

// Matches are exact and case-sensitive: "pool" is translated, while "Pool" comes back unchanged.
QString LoaderScript::sceneKey(const QString& key) {
    if (key == QLatin1String("point"))
        return QStringLiteral("PointTable");
    if (key == QLatin1String("pool"))
        return QStringLiteral("Join_Table(Pool)");
    if (key == QLatin1String("deal"))
        return QStringLiteral("Join_Table(Deal)");
    if (key == QLatin1String("teenpatti"))
        return QStringLiteral("TeenPatti_GamePlay");
    return key;
}

void LoaderScript::awake() {
    engine::GameObject* tile = gameObject();
    // With fewer than three children, child 0 serves both as the overlay here and as the artwork's
    // parent below.
    engine::GameObject* overlay = tile->child(tile->childCount() >= 3 ? 2 : 0);
    Panel = overlay;
    if (overlay) {
        if (engine::GameObject* fill = overlay->child(1))
            slider = fill->getComponent<engine::Image>();
        if (engine::GameObject* label = overlay->child(2))
            text = label->getComponent<engine::Text>();
    }
    if (engine::GameObject* artwork = tile->child(0))
        for (engine::GameObject* part : artwork->children())
            if (engine::Image* image = part->getComponent<engine::Image>())
                allImages.emplace_back(image);
}

void LoaderScript::checkAndDownload(const QString& scenename) {
    startRoutine(Check(scenename));
}

// The key is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first co_await.
engine::Routine LoaderScript::Check(QString key) {
    engine::ContentCache* cache = ContentSystem::cache();
    if (!cache) {
        loadDynamic(key);
        co_return;
    }
    const std::shared_ptr<engine::ContentOperation> size = cache->downloadSize(key);
    co_await done(size);
    if (!size->succeeded() || size->result() <= 0) {
        qCInfo(lcCore).noquote() << "Group" << key << "is already downloaded.";
        loadDynamic(key);
        co_return;
    }
    qCInfo(lcCore).noquote() << engine::Format::text(u"Group {0} needs to be downloaded. Size: {1} bytes.",
                                                     {key, size->result()});
    bool succeeded = false;
    // The flag lives in this routine's frame, which stays in place while Download is awaited, so
    // the pointer is valid across Download's waits.
    co_await Download(key, &succeeded);
    if (succeeded) {
        CommonUtil::showToast(downloadedToast());
        m_toastShown = true;
    }
    // Runs after success and failure alike, so a Download that returned early does not leave the
    // artwork dimmed.
    hidePanel();
}

// Reports success only by setting the flag; the early returns leave the caller's false in place,
// so they raise no toast.
engine::Routine LoaderScript::Download(QString key, bool* succeeded) {
    if (Panel)
        Panel->setActive(true);
    setAlpha(dimmedAlpha);
    engine::ContentCache* cache = ContentSystem::cache();
    const std::shared_ptr<engine::ContentOperation> size = cache->downloadSize(key);
    co_await done(size);
    if (!size->succeeded()) {
        qCWarning(lcCore) << "Failed to get download size.";
        co_return;
    }
    if (size->result() <= 0) {
        qCInfo(lcCore).noquote() << key + QStringLiteral(" is already downloaded.");
        hidePanel();
        co_return;
    }
    qCInfo(lcCore).noquote() << QStringLiteral("Downloading ") + key + QStringLiteral("...");
    const std::shared_ptr<engine::ContentOperation> download = cache->download(key);
    // Progress is polled once a frame. A download that is already done skips the loop and draws no
    // progress.
    while (!download->isDone()) {
        updateTile(download->progress());
        co_await engine::WaitForNextFrame();
    }
    if (download->succeeded()) {
        qCInfo(lcCore).noquote() << QStringLiteral("Successfully downloaded group: ") + key;
        *succeeded = true;
    } else {
        qCWarning(lcCore).noquote() << QStringLiteral("Failed to download group: ") + key;
    }
}

void LoaderScript::updateTile(double fraction) {
    if (text)
        text->setColor(Qt::white);
    if (Panel)
        Panel->setActive(true);
    if (slider)
        slider->setFillAmount(float(fraction));
    if (text)
        text->setText(LoadingManager::downloadingText(fraction));
}

void LoaderScript::setAlpha(int alpha) {
    // Divided in float, as 180 / 255 in integers would give 0. The clamp keeps the opacity within
    // 0 to 1, so 300 counts as 255.
    const float opacity = float(std::clamp(alpha, 0, fullAlpha)) / float(fullAlpha);
    for (const engine::Ref<engine::Image>& image : allImages)
        if (image)
            image->setAlpha(opacity);
}

void LoaderScript::hidePanel() {
    if (Panel)
        Panel->setActive(false);
    setAlpha(fullAlpha);
}

void LoaderScript::dropToast() {
    if (!m_toastShown)
        return;
    // Cleared here so that a later call, such as onDestroy after loadDynamic, does not hide the
    // toast a second time.
    m_toastShown = false;
    CommonUtil::hideToast(downloadedToast());
}

void LoaderScript::onDestroy() {
    dropToast();
}

void LoaderScript::loadDynamic(const QString& scene) {
    // The download's toast is this screen's news; the scene that opens starts clear of it.
    dropToast();
    if (Panel)
        hidePanel();
    const QString key = sceneKey(scene);
    // Logged only for keys that sceneKey passes through: "point" becomes "PointTable" and is not
    // logged here.
    if (key == scene)
        qCInfo(lcCore).noquote() << "Name of Load Scene:" << scene;
    SceneLoader::openDownloadable(key);
}

void LoaderScript::declareFields(engine::FieldList& fields) {
    fields.ref("Panel", Panel);
    fields.ref("slider", slider);
    fields.ref("text", text);
    fields.refs("AllImages", allImages);
}

} // namespace core
