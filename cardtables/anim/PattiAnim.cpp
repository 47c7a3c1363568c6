/*
 * Deals cards from one start position to a list of places. Enabling the component deals the hole
 * cards through MoveAllCards(), which can also be called with another pair of lists, matched by
 * index. The deal() routine spaces the departures and leaves each glide to its own movePose()
 * routine.
 */
#include "cardtables/anim/PattiAnim.h"

#include "cardtables/anim/PoseMove.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Image.h"

namespace cardtables {

void PattiAnim::onEnable() {
    MoveAllCards(cards, endPositions);
}

// The glides run as routines of this component too, so cards in flight stop along with the deal.
void PattiAnim::onDisable() {
    stopAllRoutines();
}

void PattiAnim::MoveAllCards(const Objects& dealt, const Objects& endpos) {
    startRoutine(deal(dealt, endpos));
}

// Both lists are copied into the routine, so the caller may change or drop its own while the deal
// waits.
engine::Routine PattiAnim::deal(Objects dealt, Objects endpos) {
    for (const engine::Ref<engine::GameObject>& card : dealt)
        if (engine::Image* image = card ? card->getComponent<engine::Image>() : nullptr)
            image->setSprite(backcard);
    for (size_t i = 0; i < dealt.size(); ++i) {
        // The wait comes before the first card as well. With the default 0.5 s gap and 1 s move,
        // card 0 leaves at 0.5 s and lands at 1.5 s, while card 1 leaves at 1 s.
        co_await engine::WaitForSeconds(delayBetweenCards);
        const engine::Ref<engine::GameObject> card = dealt[i];
        // A card without a matching place is passed over, but its wait has already been spent.
        if (!card || !startPosition || i >= endpos.size() || !endpos[i])
            continue;
        const Pose from = Pose::of(startPosition->transform());
        Pose to = Pose::of(endpos[i]->transform());
        // Cards land at full scale whatever the scale of the place object.
        to.scale = QVector3D(1, 1, 1);
        from.applyTo(card->transform());
        card->setActive(true);
        startRoutine(movePose(card, from, to, moveDuration));
    }
}

void PattiAnim::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("startPosition", startPosition);
    fields.refs("endPositions", endPositions);
    fields.refs("cards", cards);
    fields.refs("middlecards", middlecards);
    fields.refs("middlecardsendPositions", middlecardsendPositions);
    fields.refs("fourthcard", fourthcard);
    fields.refs("fourthcardendPositions", fourthcardendPositions);
    fields.refs("fifthcard", fifthcard);
    fields.refs("fifthendPositions", fifthendPositions);
    fields.value("moveDuration", moveDuration);
    fields.value("delayBetweenCards", delayBetweenCards);
}

} // namespace cardtables
