#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace roundtables {

// Dealing cards from the deck to their slots and turning cards over, as timed steps of the calling screen.
class CardUtil {
public:
    static constexpr float dealSeconds = 0.2f;

    // Deals each card in order: from the deck's pose, shown, with the card flip sound, to its slot in
    // dealSeconds, waiting for each before the next. Cards or slots that are gone are skipped.
    static engine::Routine moveAllCards(std::vector<engine::Ref<engine::GameObject>> cards,
                                        std::vector<engine::Ref<engine::GameObject>> endPositions,
                                        engine::Ref<engine::GameObject> startPosition);
    // Moves, turns and scales card to the reference's world pose in duration seconds.
    static engine::Routine animateCard(engine::Ref<engine::GameObject> card,
                                       engine::Ref<engine::GameObject> endPosition, float duration);
    // Copies the reference's world position, rotation and scale onto card.
    static void setCardState(engine::GameObject* card, const engine::GameObject* reference);
    // Turns card a quarter about its vertical axis, shows newSprite, turns on to rotation degrees and sets
    // its local x scale to scale (callers pass -2 to turn to the face, 2 to turn back).
    static engine::Routine animateFlipCard(engine::Ref<engine::GameObject> card,
                                           engine::Ref<engine::Image> image, engine::Sprite newSprite,
                                           float duration, float scale, float rotation);
    // Turns card a quarter about its vertical axis, shows newSprite and turns on to its back, 180 degrees,
    // each half in duration / 2.
    static engine::Routine animateFlipBackCard(engine::Ref<engine::GameObject> card,
                                               engine::Ref<engine::Image> image, engine::Sprite newSprite,
                                               float duration);
    static void playCardFlipSound();
};

} // namespace roundtables
