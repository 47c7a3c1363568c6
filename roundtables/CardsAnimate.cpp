/*
 * Runs a reel of stacked cards past a window and stops it on a chosen face. startSlotAnimation
 * stores the face in m_mainCard and starts spin, which places the cards from one tween value and
 * then has resetCardsToFinalPositions restack them and show the face. The face is read only at
 * that point, so a setMiddleSprite call during the run also changes what the reel lands on.
 */
#include "roundtables/CardsAnimate.h"

#include "engine/render/ProceduralArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WaitForCompletion.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace roundtables {

void CardsAnimate::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("cards", cards);
    fields.value("main_card", [this] { return m_mainCard.name(); });
}

void CardsAnimate::startSlotAnimation(const engine::Sprite& face) {
    m_mainCard = face;
    stopRoutine(m_spin);
    m_spin = startRoutine(spin());
}

// The cards run down past the window loopCount times, each coming round from the top, and stop stacked.
engine::Routine CardsAnimate::spin() {
    // Three cards 100 apart make a wrap of 300, so ten loops travel 3000, whole wraps that bring
    // each card back to its start.
    const float wrap = cell * float(cards.size());
    const engine::Ref<CardsAnimate> self(this);
    const engine::Tween run = engine::Tweens::value(
        0.0f, wrap * float(loopCount), animationDuration, [self, wrap](float travelled) {
            if (!self)
                return;
            for (std::size_t i = 0; i < self->cards.size(); ++i) {
                if (!self->cards[i])
                    continue;
                // Card 0 starts at 100, card 1 at 0, card 2 at -100. The loopCount wraps added
                // below keep the fmod argument positive to the end of the run; a negative one
                // would give a negative remainder.
                const float start = self->cell * (1.0f - float(i));
                // Kept within one wrap around the middle: from above the window to below it.
                const float y =
                    std::fmod(start - travelled + wrap * 1.5f + wrap * float(loopCount), wrap) - wrap / 2.0f;
                self->cards[i]->rectTransform()->setAnchoredPosition({0.0f, y});
            }
        });
    co_await run;
    resetCardsToFinalPositions();
}

void CardsAnimate::setMiddleSprite(const engine::Sprite& face) {
    m_mainCard = face;
    if (cards.size() > 1 && cards[1])
        cards[1]->setSprite(face);
}

void CardsAnimate::resetCardsToFinalPositions() {
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i])
            cards[i]->rectTransform()->setAnchoredPosition({0.0f, cell * (1.0f - float(i))});
    setMiddleSprite(m_mainCard);
}

void CardsAnimate::clear() {
    stopRoutine(m_spin);
    m_mainCard = engine::ProceduralArt::cardBack();
    resetCardsToFinalPositions();
}

} // namespace roundtables
