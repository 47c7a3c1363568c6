/*
 * Switches one seat between its empty and its occupied look. showEmpty() undoes what showUser()
 * sets: texts, plate, frame, picture and the timer's user. The references may be unset, so the
 * scene parts are checked before use. showUser() can run again for the same player, and the
 * remembered placeholder name spares it redrawing the initials.
 */
#include "rummy/table/TableSeat.h"

#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/TableArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/RummyRecords.h"
#include "rummy/table/ChaalSlider.h"

namespace rummy {

void TableSeat::showEmpty() {
    if (nameText)
        nameText->setText(QString());
    if (walletText)
        walletText->setText(QString());
    // The empty-seat picture replaces the initials below, so the name is forgotten too; otherwise
    // the same player sitting down again would keep the "Empty" placeholder.
    m_placeholderName.clear();
    if (plate)
        plate->setActive(false);
    // No frame around the outline: an empty place reads as one, not as a player without a face.
    if (frame)
        frame->setActive(false);
    m_picture.setPlaceholder(core::TableArt::emptySeat(QStringLiteral("Empty")));
    m_picture.clear(picture.get());
    if (timer) {
        timer->resetForNewGame();
        timer->id.clear();
        timer->setEnabled(false);
    }
    // Only the empty seat resets the marks here; showUser() leaves them as they are, so its caller
    // must set them for the new row.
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
    if (plate)
        plate->setActive(true);
    if (frame)
        frame->setActive(true);
    // An empty name passes every time, since an empty m_placeholderName also means that no
    // initials have been set yet.
    if (m_placeholderName != user.name || m_placeholderName.isEmpty()) {
        m_placeholderName = user.name;
        m_picture.setPlaceholder(picture.get(), core::TableArt::initials(user.name));
    }
    // Without a file name the address stays empty rather than being the bare image folder.
    m_picture.show(this, picture.get(),
                   user.profile_pic.isEmpty()
                       ? QString()
                       : core::Configuration::url(core::Endpoints::ProfileImage) + user.profile_pic);
}

void TableSeat::showPicture(const engine::Sprite& sprite) {
    m_picture.showSprite(picture.get(), sprite);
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
    fields.ref("plate", plate);
    fields.ref("frame", frame);
}

} // namespace rummy
