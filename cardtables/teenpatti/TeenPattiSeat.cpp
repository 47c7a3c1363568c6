/*
 * Draws one place at the table from the records handed in and keeps little state of its own beyond
 * the picture and the name its placeholder was made for. The seat's identity lives in its timer's
 * id: showUser writes the player's id there and showEmpty writes "0", and the table finds seats by
 * that id. A player's row comes first, then showRole decides which marks and cards are visible,
 * and the card methods change faces and positions. Scene references are checked before use, so a
 * layout may leave parts out.
 */
#include "cardtables/teenpatti/TeenPattiSeat.h"

#include "cardtables/anim/MainCardAnim.h"
#include "cardtables/anim/PoseMove.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/TableArt.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/table/ChaalSlider.h"

namespace cardtables {

namespace {

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

constexpr float badgeSeconds = 2.0f;

} // namespace

void TeenPattiSeat::showEmpty() {
    if (nameText)
        nameText->setText(QString());
    if (walletText)
        walletText->setText(QString());
    // Forgetting the name makes the next showUser set the initials again, even for the same
    // player, since the outline has taken the placeholder's place.
    m_placeholderName.clear();
    setShown(plate, false);
    // No frame around the outline: an empty place reads as one, not as a player without a face.
    if (frame)
        frame->gameObject()->setActive(false);
    // The seat's "Empty" mark says it in words beside the outline.
    m_picture.setPlaceholder(core::TableArt::emptySeat(QString()));
    m_picture.clear(picture.get());
    setShown(emptyMark, true);
    for (const auto& marker : {packedMark, waitingMark, blindMark, seenMark, winnerMark})
        setShown(marker, false);
    for (const auto& card : cards)
        if (card)
            card->gameObject()->setActive(false);
    if (timer) {
        timer->resetForNewGame();
        // "0" stands for nobody here: table lookups skip it, so an empty seat gets no role, badge
        // or balance.
        timer->id = QStringLiteral("0");
        timer->setEnabled(false);
    }
}

void TeenPattiSeat::showUser(const TPUserData& row) {
    setShown(emptyMark, false);
    setShown(plate, true);
    if (frame)
        frame->gameObject()->setActive(true);
    if (nameText)
        nameText->setText(row.name);
    showBalance(row.wallet);
    // Initials are set again when the name changes, not on every status reply. A player without a
    // name takes this path each time, as an empty name equals the cleared one.
    if (m_placeholderName != row.name || m_placeholderName.isEmpty()) {
        m_placeholderName = row.name;
        m_picture.setPlaceholder(picture.get(), core::TableArt::initials(row.name));
    }
    // A row without a picture passes an empty address rather than the bare folder address, leaving
    // the placeholder to stand.
    m_picture.show(this, picture.get(),
                   row.profile_pic.isEmpty()
                       ? QString()
                       : core::Configuration::url(core::Endpoints::ProfileImage) + row.profile_pic);
    if (timer) {
        timer->id = row.user_id;
        timer->setEnabled(true);
    }
}

void TeenPattiSeat::showPicture(const engine::Sprite& sprite) {
    m_picture.showSprite(picture.get(), sprite);
}

void TeenPattiSeat::showBalance(engine::Money wallet) {
    if (walletText)
        walletText->setText(core::CommonUtil::money(wallet));
}

// Works out the marks from the text flags. A null player means someone seated but not in this
// game: waiting mark, no cards. Packed wins over the others, so packed "1" with seen "0" shows
// just the packed mark, while packed "0" with seen "0" shows blind if showBlind allows it. Greying
// follows packed in both directions, which clears the last game's tint.
void TeenPattiSeat::showRole(const TPGameUser* player, bool showBlind) {
    const bool playing = player != nullptr;
    const bool packed = playing && player->packed == QLatin1String("1");
    const bool blind = playing && player->seen == QLatin1String("0");
    setShown(waitingMark, !playing);
    setShown(packedMark, packed);
    setShown(blindMark, playing && !packed && blind && showBlind);
    setShown(seenMark, playing && !packed && !blind);
    for (const auto& card : cards)
        if (card)
            card->gameObject()->setActive(playing);
    setGreyed(packed);
}

void TeenPattiSeat::setGreyed(bool greyed) {
    const QColor tint = greyed ? QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f) : QColor(Qt::white);
    if (frame)
        frame->setColor(tint);
    for (const auto& card : cards)
        if (card)
            card->setColor(tint);
}

void TeenPattiSeat::showCardBacks() {
    for (const auto& card : cards)
        if (card)
            card->setSprite(engine::ProceduralArt::cardBack());
}

void TeenPattiSeat::showCard(size_t index, const QString& code) {
    if (index >= cards.size() || !cards[index] || code.isEmpty())
        return;
    // The art is asked for in lower case without underscores, so a code written H_10 is looked up
    // as h10.
    cards[index]->setSprite(engine::ProceduralArt::cardFace(code.toLower().remove(QLatin1Char('_'))));
    cards[index]->gameObject()->setActive(true);
}

void TeenPattiSeat::showCards(const QString& card1, const QString& card2, const QString& card3) {
    const std::array<QString, 3> codes{card1, card2, card3};
    for (size_t i = 0; i < cards.size(); ++i)
        showCard(i, codes[i]);
}

void TeenPattiSeat::raiseSeenCards() {
    for (size_t i = 0; i < cards.size(); ++i) {
        auto* glide =
            cards[i] && seenSlots[i] ? cards[i]->gameObject()->getComponent<MainCardAnim>() : nullptr;
        // A glide still enabled keeps its course. Status replies with the user's cards call this
        // repeatedly, and each would otherwise set the glide up afresh.
        if (!glide || glide->enabled())
            continue;
        glide->targetPosition = seenSlots[i]->transform()->position();
        glide->setEnabled(true);
    }
}

void TeenPattiSeat::settleCards() {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i] || !slots[i])
            continue;
        // The glide goes off before the pose is applied, or it could carry the card back towards
        // its seen spot.
        if (auto* glide = cards[i]->gameObject()->getComponent<MainCardAnim>())
            glide->setEnabled(false);
        Pose::of(slots[i]->transform()).applyTo(cards[i]->transform());
    }
}

void TeenPattiSeat::showBadge(const QString& text) {
    if (!badge)
        return;
    badge->setText(text);
    badge->gameObject()->setActive(true);
    startRoutine(hideBadge());
}

engine::Routine TeenPattiSeat::hideBadge() {
    co_await engine::WaitForSeconds(badgeSeconds);
    // The badge is checked again because it may have gone during the wait.
    if (badge)
        badge->gameObject()->setActive(false);
}

void TeenPattiSeat::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("nameText", nameText);
    fields.ref("walletText", walletText);
    fields.ref("frame", frame);
    fields.ref("plate", plate);
    fields.ref("picture", picture);
    fields.ref("emptyMark", emptyMark);
    fields.ref("packedMark", packedMark);
    fields.ref("waitingMark", waitingMark);
    fields.ref("blindMark", blindMark);
    fields.ref("seenMark", seenMark);
    fields.ref("winnerMark", winnerMark);
    fields.ref("badge", badge);
    // The field names count from one and the arrays from zero: card1, slot1 and seen1 all belong
    // to index 0, and the dealing and gliding code pairs them by that index.
    fields.ref("card1", cards[0]);
    fields.ref("card2", cards[1]);
    fields.ref("card3", cards[2]);
    fields.ref("slot1", slots[0]);
    fields.ref("slot2", slots[1]);
    fields.ref("slot3", slots[2]);
    fields.ref("seen1", seenSlots[0]);
    fields.ref("seen2", seenSlots[1]);
    fields.ref("seen3", seenSlots[2]);
    fields.ref("chips", chips);
    fields.ref("timer", timer);
}

} // namespace cardtables
