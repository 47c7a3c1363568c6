/*
 * Downloads the content group behind a tile and opens its scene. CheckAndDownload starts Check,
 * which opens the scene straight away when there is no cache, the size query fails or nothing is
 * left to fetch. Otherwise it waits for Download, which shows progress over the dimmed artwork,
 * and then restores the tile. A fresh download does not open the scene; that takes another call.
 */
#include "core/LoaderScript.h"

#include "core/CommonUtil.h"
#include "core/ContentSystem.h"
#include "core/LoadingManager.h"
#include "core/Log.h"
#include "engine/ContentCache.h"
#include "engine/FieldList.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RoutineWaits.h"
#include "engine/Text.h"

#include <algorithm>

namespace {

constexpr int dimmedAlpha = 180;
constexpr int fullAlpha = 255;

WaitUntil done(const std::shared_ptr<ContentOperation>& operation) {
    // The lambda holds its own share of the operation, so the operation lives as long as the wait.
    auto finished = [operation] { return operation->isDone(); };
    return WaitUntil(finished);
}

} // namespace

// Applied only when a scene is opened; sizes and downloads use the caller's key. So "pool" is
// downloaded as "pool" but opened as "Join_Table(Pool)", and an unlisted key is used for both.
QString LoaderScript::SceneKey(const QString& key) {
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
    GameObject* tile = gameObject();
    // The overlay is found by position: the third child when the tile has three or more, otherwise
    // the first. Inside it, child 1 carries the fill image and child 2 the label, so reordering
    // the tile's children breaks the lookup.
    GameObject* overlay = tile->child(tile->childCount() >= 3 ? 2 : 0);
    Panel = overlay;
    if (overlay) {
        if (GameObject* fill = overlay->child(1))
            slider = fill->getComponent<Image>();
        if (GameObject* label = overlay->child(2))
            text = label->getComponent<Text>();
    }
    // Only direct children of the first child are gathered for dimming; deeper images keep their
    // alpha.
    if (GameObject* artwork = tile->child(0))
        for (GameObject* part : artwork->children())
            if (Image* image = part->getComponent<Image>())
                AllImages.emplace_back(image);
}

void LoaderScript::CheckAndDownload(const QString& scenename) {
    startRoutine(Check(scenename));
}

// The key is taken by value because the routine goes on after CheckAndDownload has returned, when
// a reference could dangle.
Routine LoaderScript::Check(QString key) {
    ContentCache* cache = ContentSystem::cache();
    if (!cache) {
        LoadDynamic(key);
        co_return;
    }
    const std::shared_ptr<ContentOperation> size = cache->downloadSize(key);
    co_await done(size);
    // A failed size query is handled like a finished download: the scene is opened anyway.
    if (!size->succeeded() || size->result() <= 0) {
        qCInfo(lcCore).noquote() << "Group" << key << "is already downloaded.";
        LoadDynamic(key);
        co_return;
    }
    qCInfo(lcCore).noquote() << Format::text(u"Group {0} needs to be downloaded. Size: {1} bytes.",
                                             {key, size->result()});
    // The flag lives in this routine's frame, which stays alive while it awaits Download, so the
    // pointer remains valid.
    bool succeeded = false;
    co_await Download(key, &succeeded);
    if (succeeded)
        CommonUtil::ShowToast(QStringLiteral("Download Successfully..."));
    // Reached after success and failure alike, so Download's early exits cannot leave the tile
    // dimmed.
    HidePanel();
}

Routine LoaderScript::Download(QString key, bool* succeeded) {
    if (Panel)
        Panel->setActive(true);
    SetAlpha(dimmedAlpha);
    ContentCache* cache = ContentSystem::cache();
    const std::shared_ptr<ContentOperation> size = cache->downloadSize(key);
    co_await done(size);
    if (!size->succeeded()) {
        qCWarning(lcCore) << "Failed to get download size.";
        co_return;
    }
    if (size->result() <= 0) {
        qCInfo(lcCore).noquote() << key + QStringLiteral(" is already downloaded.");
        HidePanel();
        co_return;
    }
    qCInfo(lcCore).noquote() << QStringLiteral("Downloading ") + key + QStringLiteral("...");
    const std::shared_ptr<ContentOperation> download = cache->download(key);
    // Waiting a frame on each pass lets the tile redraw while the download runs.
    while (!download->isDone()) {
        UpdateTile(download->progress());
        co_await WaitForNextFrame();
    }
    if (download->succeeded()) {
        qCInfo(lcCore).noquote() << QStringLiteral("Successfully downloaded group: ") + key;
        *succeeded = true;
    } else {
        qCWarning(lcCore).noquote() << QStringLiteral("Failed to download group: ") + key;
    }
}

void LoaderScript::UpdateTile(double fraction) {
    if (text)
        text->setColor(Qt::white);
    if (Panel)
        Panel->setActive(true);
    if (slider)
        slider->setFillAmount(float(fraction));
    if (text)
        text->setText(LoadingManager::DownloadingText(fraction));
}

void LoaderScript::SetAlpha(int alpha) {
    // Turns 0 to 255 into the 0 to 1 that images take, so 180 gives about 0.71.
    const float opacity = float(std::clamp(alpha, 0, fullAlpha)) / float(fullAlpha);
    for (const Ref<Image>& image : AllImages)
        if (image)
            image->setAlpha(opacity);
}

void LoaderScript::HidePanel() {
    if (Panel)
        Panel->setActive(false);
    SetAlpha(fullAlpha);
}

void LoaderScript::LoadDynamic(const QString& scene) {
    if (Panel)
        HidePanel();
    const QString key = SceneKey(scene);
    // An unchanged key means no alias matched; only then is the name logged.
    if (key == scene)
        qCInfo(lcCore).noquote() << "Name of Load Scene:" << scene;
    ContentSystem::openScene(key);
}

void LoaderScript::declareFields(FieldList& fields) {
    fields.ref("Panel", Panel);
    fields.ref("slider", slider);
    fields.ref("text", text);
    fields.refs("AllImages", AllImages);
}
