/*
 * Runs the three card reels of andar bahar plus. showJoker resets the table for a new round and
 * spins the middle reel, while showDraw starts a routine that lands the andar reel and then the
 * bahar reel. Both stop the routine held in m_deal first, so no more than one deal runs at a time.
 */
#include "roundtables/AndarBaharPlusReels.h"

#include "engine/render/ProceduralArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Image.h"
#include "roundtables/CardsAnimate.h"
#include "roundtables/Log.h"

namespace roundtables {

void AndarBaharPlusReels::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("middle_card", middle_card);
    fields.ref("andar_animate_card", andar_animate_card);
    fields.ref("bahar_animate_card", bahar_animate_card);
    fields.ref("modelAnimation", modelAnimation);
    fields.ref("allcards", allcards);
}

// A code without a picture leaves the reel face down.
engine::Sprite AndarBaharPlusReels::face(const QString& card) const {
    // A missing card set, an unknown name and an object without an Image all end in the same
    // warning and the card back.
    engine::GameObject* object = allcards ? allcards->find(card.toLower()) : nullptr;
    auto* image = object ? object->getComponent<engine::Image>() : nullptr;
    if (!image)
        qCWarning(lcRoundtables).noquote() << "RES_CHECK Card not found: " + card;
    return image ? image->sprite() : engine::ProceduralArt::cardBack();
}

void AndarBaharPlusReels::showJoker(const QString& card) {
    qCInfo(lcRoundtables).noquote() << "Main Card:" + card;
    // Stopped before the reels are cleared, or a deal still waiting could spin the bahar reel in
    // the new round. A deal cut short never reaches its own last step, so modelAnimation is
    // switched off here.
    stopRoutine(m_deal);
    if (modelAnimation)
        modelAnimation->setActive(false);
    if (andar_animate_card)
        andar_animate_card->clear();
    if (bahar_animate_card)
        bahar_animate_card->clear();
    if (middle_card)
        middle_card->startSlotAnimation(face(card));
}

void AndarBaharPlusReels::showDraw(const QStringList& cards) {
    if (cards.size() < 2) {
        qCWarning(lcRoundtables) << "a draw of" << cards.size() << "cards deals nothing";
        return;
    }
    stopRoutine(m_deal);
    // Of the cards a, b, c, d the andar reel gets c and the bahar reel d.
    m_deal = startRoutine(animateCards(cards[cards.size() - 2], cards.back()));
}

// The card codes are taken by value because the routine outlives the call: references would dangle
// after the first wait. The two waits add up to the drawSeconds set in andarBaharPlusGame, so a
// change to one needs the other.
engine::Routine AndarBaharPlusReels::animateCards(QString andar, QString bahar) {
    if (modelAnimation)
        modelAnimation->setActive(true);
    if (andar_animate_card)
        andar_animate_card->startSlotAnimation(face(andar));
    co_await engine::WaitForSeconds(CardsAnimate::animationDuration);
    if (bahar_animate_card)
        bahar_animate_card->startSlotAnimation(face(bahar));
    co_await engine::WaitForSeconds(CardsAnimate::animationDuration);
    if (modelAnimation)
        modelAnimation->setActive(false);
}

} // namespace roundtables
