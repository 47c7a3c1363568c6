/*
 * Shows a record's name at once and its picture when the download ends. A click stores the
 * record's id in the preferences before it asks for the list scene, and the opened flag is never
 * cleared here, so later clicks do nothing.
 */
#include "account/Tournamenttypedata.h"

#include "account/ImageUtil.h"
#include "core/Configuration.h"
#include "core/SceneLoader.h"
#include "engine/FieldList.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"

namespace {
// Above this much paged memory a tile asks for unreferenced memory back after each picture.
constexpr qint64 ReclaimAboveBytes = 1073741824;
} // namespace

void Tournamenttypedata::SetData(const DataItem& item) {
    if (txt)
        txt->setText(item.name);
    id = QString::number(item.id);
    startRoutine(downloadPicture(Configuration::Url(Endpoints::NotificationBannerImage) + item.image));
}

Routine Tournamenttypedata::downloadPicture(QString url) {
    const Task<Sprite> download = ImageUtil::GetSpriteFromURLAsync(url);
    const Sprite picture = co_await download;
    // A null picture leaves the image and its colour as they were. The memory check below runs
    // either way, and exactly 1073741824 bytes doesn't yet trigger it.
    if (!picture.isNull() && img) {
        img->setSprite(picture);
        img->setColor(Qt::white);
    }
    Platform& platform = Platform::instance();
    if (platform.pagedMemoryBytes() > ReclaimAboveBytes)
        platform.reclaimMemory();
}

void Tournamenttypedata::OnClick() {
    if (opened)
        return;
    opened = true;
    PreferenceStore::setString(QStringLiteral("tournament_type_id"), id);
    PreferenceStore::save();
    if (auto* loader = Torvik::SceneLoader::Instance())
        loader->LoadDynamicScene(QStringLiteral("Select_Tournament"));
}

void Tournamenttypedata::declareFields(FieldList& fields) {
    fields.ref("img", img);
    fields.ref("txt", txt);
}
