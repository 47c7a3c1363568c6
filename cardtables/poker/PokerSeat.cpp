/*
 * Draws one poker seat: the player's details go to the wrapped rummy seat view, while the bet, the
 * cards and the markers are handled here. Widgets are tested before use, so a seat laid out
 * without one of them skips that part. The seat stores no user of its own; userId() reads it from
 * the wrapped view's turn timer.
 */
#include "cardtables/poker/PokerSeat.h"

#include "cardtables/poker/PokerRecords.h"
#include "cardtables/poker/PokerRules.h"
#include "core/ui/CommonUtil.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/RummyRecords.h"
#include "rummy/table/ChaalSlider.h"
#include "rummy/table/TableSeat.h"

namespace cardtables {

void showCardFace(engine::Image* image, const QString& code) {
    if (!image)
        return;
    const bool shown = !code.isEmpty();
    // Hiding by scale leaves the object active and its last sprite in place. Showing it again sets
    // the full size before the new face goes on.
    image->transform()->setLocalScale(shown ? QVector3D(1, 1, 1) : QVector3D(0, 0, 0));
    if (shown)
        image->setSprite(engine::ProceduralArt::cardFace(PokerRules::normalisedCard(code)));
}

// The scale is left alone, so a card still hidden at scale 0 can be given its face before it
// appears.
void setCardFace(engine::Image* image, const QString& code) {
    if (image && !code.isEmpty())
        image->setSprite(engine::ProceduralArt::cardFace(PokerRules::normalisedCard(code)));
}

// The wrapped view knows nothing of the bet, cards and markers, so they are cleared one by one;
// otherwise the next player would take them over.
void PokerSeat::showEmpty() {
    if (seat)
        seat->showEmpty();
    clearBet();
    showCards(QString(), QString());
    setInGame(false);
    setWinner(false);
}

// Copies into the rummy record just the four fields set here. The balance comes from the row's
// wallet, not its game_wallet. The bet, cards and markers stay untouched and have their own calls.
void PokerSeat::showUser(const PokerGameDataTableUser& row) {
    if (!seat)
        return;
    rummy::TableUser user;
    user.user_id = row.user_id;
    user.name = row.name;
    user.wallet = row.wallet;
    user.profile_pic = row.profile_pic;
    seat->showUser(user);
}

void PokerSeat::showBet(engine::Money amount) {
    if (betText)
        betText->setText(QStringLiteral("Bet ") + core::CommonUtil::money(amount));
}

void PokerSeat::clearBet() {
    if (betText)
        betText->setText(QString());
}

void PokerSeat::showCards(const QString& first, const QString& second) {
    showCardFace(card1.get(), first);
    showCardFace(card2.get(), second);
}

void PokerSeat::showFaces(const QString& first, const QString& second) {
    setCardFace(card1.get(), first);
    setCardFace(card2.get(), second);
}

void PokerSeat::setInGame(bool inGame) {
    if (inGameMark)
        inGameMark->setActive(inGame);
}

void PokerSeat::setWinner(bool winner) {
    if (winnerMark)
        winnerMark->setActive(winner);
}

// Null when the seat view or its timer is not set, so callers must test the result.
rummy::ChaalSlider* PokerSeat::timer() const {
    return seat ? seat->timer.get() : nullptr;
}

// A seat without a timer reads as empty too, since the id lives on the timer.
QString PokerSeat::userId() const {
    const rummy::ChaalSlider* slider = timer();
    return slider ? slider->id : QString();
}

void PokerSeat::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("seat", seat);
    fields.ref("betText", betText);
    fields.ref("card1", card1);
    fields.ref("card2", card2);
    fields.ref("inGameMark", inGameMark);
    fields.ref("winnerMark", winnerMark);
    fields.ref("slot1", slot1);
    fields.ref("slot2", slot2);
}

} // namespace cardtables
