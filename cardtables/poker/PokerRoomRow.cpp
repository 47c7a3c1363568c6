/*
 * Fills one row of the room list from a room record, the texts at once and the picture when its
 * download ends. The blind is not drawn; it stays on the row and is listed among its fields as
 * text.
 */
#include "cardtables/poker/PokerRoomRow.h"

#include "account/ImageUtil.h"
#include "cardtables/poker/PokerRecords.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/pictures/PictureCache.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cardtables {

void PokerRoomRow::show(const PokerRoom& room) {
    blind_1 = room.blind_1;
    if (city)
        city->setText(room.city);
    if (betText)
        betText->setText(QStringLiteral("Bet starts from ") + core::CommonUtil::money(room.boot_value));
    if (!room.image.isEmpty())
        startRoutine(loadPicture(room.image));
}

// The file name is taken by value because the routine goes on after show() has returned, when a
// reference into the room record could be dangling.
engine::Routine PokerRoomRow::loadPicture(QString file) {
    const engine::Task<engine::Sprite> download = account::ImageUtil::getSpriteFromURLAsync(
        core::Configuration::url(core::Endpoints::ProfileImage) + file,
        picture ? core::PictureCache::placeOf(*picture) : QSize());
    const engine::Sprite sprite = co_await download;
    // The image is tested again after the wait, since it may have gone meanwhile. A null sprite
    // leaves the picture and its tint as they were.
    if (!sprite.isNull() && picture) {
        picture->setSprite(sprite);
        picture->setColor(Qt::white);
    }
}

void PokerRoomRow::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("picture", picture);
    fields.ref("city", city);
    fields.ref("betText", betText);
    fields.ref("playButton", playButton);
    fields.value("blind_1", [this] { return blind_1.toText(); });
}

} // namespace cardtables
