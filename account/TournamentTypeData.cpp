/*
 * Fills a tile from a data record, then does its slow work in routines: one fetches the picture,
 * the other fetches the scene that a click opens. The opened flag joins the click and the second
 * routine: the click sets it, and only a failed fetch clears it.
 */
#include "account/TournamentTypeData.h"

#include "account/ImageUtil.h"
#include "core/boot/BundleFetch.h"
#include "core/config/Configuration.h"
#include "core/pictures/PictureCache.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Button.h"

#include <memory>

namespace account {

namespace {
// Above this much paged memory a tile asks for unreferenced memory back after each picture.
constexpr qint64 ReclaimAboveBytes = 1073741824;
} // namespace

void TournamentTypeData::setData(const records::DataItem& item) {
    if (txt)
        txt->setText(item.name);
    id = QString::number(item.id);
    if (auto* button = gameObject()->getComponent<engine::Button>()) {
        const engine::Ref<TournamentTypeData> self(this);
        // The listener holds a Ref instead of a bare this and tests it, so a click does nothing
        // once the reference is empty.
        button->onClick.addListener([self] {
            if (self)
                self->onClick();
        });
    }
    startRoutine(
        downloadPicture(core::Configuration::url(core::Endpoints::NotificationBannerImage) + item.image));
}

// The URL is taken by value because the routine outlives the caller's temporary string; a
// reference would dangle after the first wait.
engine::Routine TournamentTypeData::downloadPicture(QString url) {
    const engine::Task<engine::Sprite> download =
        ImageUtil::getSpriteFromURLAsync(url, img ? core::PictureCache::placeOf(*img) : QSize());
    const engine::Sprite picture = co_await download;
    if (!picture.isNull() && img) {
        img->setSprite(picture);
        img->setColor(Qt::white);
    }
    engine::Platform& platform = engine::Platform::instance();
    if (platform.pagedMemoryBytes() > ReclaimAboveBytes)
        platform.reclaimMemory();
}

void TournamentTypeData::onClick() {
    if (opened)
        return;
    opened = true;
    // The id is saved before the fetch starts, so it stays stored even if the fetch fails.
    engine::PreferenceStore::setString(QStringLiteral("tournament_type_id"), id);
    engine::PreferenceStore::save();
    startRoutine(openList());
}

engine::Routine TournamentTypeData::openList() {
    const QString key = QStringLiteral("Select_Tournament");
    auto fetch = std::make_shared<core::BundleFetch>(key);
    // The lambda shares ownership of the fetch, which keeps it alive while the wait polls it.
    auto ended = [fetch] { return fetch->poll(); };
    co_await engine::WaitUntil(ended);
    if (!fetch->succeeded()) {
        // The tile stays live for another try.
        opened = false;
        core::CommonUtil::showToast(QStringLiteral("Download failed, please try again"));
        co_return;
    }
    core::SceneLoader::openDownloadable(key);
}

void TournamentTypeData::declareFields(engine::FieldList& fields) {
    fields.ref("img", img);
    fields.ref("txt", txt);
}

} // namespace account
