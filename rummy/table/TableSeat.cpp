#include "rummy/table/TableSeat.h"

#include "account/ImageUtil.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/Log.h"
#include "rummy/RummyRecords.h"
#include "rummy/table/ChaalSlider.h"

namespace rummy {

void TableSeat::showEmpty() {
    if (nameText)
        nameText->setText(QString());
    if (walletText)
        walletText->setText(QString());
    clearPicture();
    pictureFile.clear();
    if (timer) {
        timer->resetForNewGame();
        timer->id.clear();
        timer->setEnabled(false);
    }
    setPacked(false);
    setWaiting(false);
}

void TableSeat::showUser(const TableUser& user) {
    if (timer) {
        timer->setEnabled(true);
        timer->id = user.user_id;
    }
    if (nameText)
        nameText->setText(user.name);
    if (walletText)
        walletText->setText(core::CommonUtil::money(user.wallet));
    if (user.profile_pic != pictureFile) {
        pictureFile = user.profile_pic;
        clearPicture();
        if (!pictureFile.isEmpty())
            startRoutine(loadPicture(pictureFile));
    }
}

engine::Routine TableSeat::loadPicture(QString file) {
    const engine::Task<engine::Sprite> download = account::ImageUtil::getSpriteFromURLAsync(
        core::Configuration::url(core::Endpoints::ProfileImage) + file);
    const engine::Sprite sprite = co_await download;
    // A later row may have taken the seat meanwhile.
    if (file != pictureFile || !picture)
        co_return;
    if (sprite.isNull())
        qCInfo(lcRummy) << "A seat picture did not load";
    else
        showPicture(sprite);
}

void TableSeat::showPicture(const engine::Sprite& sprite) {
    if (!picture)
        return;
    picture->setSprite(sprite);
    picture->setColor(Qt::white);
}

void TableSeat::clearPicture() {
    if (!picture)
        return;
    picture->setSprite({});
    picture->setColor(Qt::transparent);
}

void TableSeat::setPacked(bool packed) {
    if (packedMark)
        packedMark->setActive(packed);
}

void TableSeat::setWaiting(bool waiting) {
    if (waitingMark)
        waitingMark->setActive(waiting);
}

void TableSeat::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("nameText", nameText);
    fields.ref("walletText", walletText);
    fields.ref("picture", picture);
    fields.ref("packedMark", packedMark);
    fields.ref("waitingMark", waitingMark);
    fields.ref("timer", timer);
}

} // namespace rummy
