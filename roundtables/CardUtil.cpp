/*
 * Card animations shared by the tables, written as coroutines that wait on tweens. Cards are dealt
 * one by one to their end positions, and a flip swaps the picture halfway through its turn.
 * Parameters are taken by value because the coroutine must keep them across its waits.
 */
#include "roundtables/CardUtil.h"

#include "core/audio/AudioManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WaitForCompletion.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace roundtables {

engine::Routine CardUtil::moveAllCards(std::vector<engine::Ref<engine::GameObject>> cards,
                                       std::vector<engine::Ref<engine::GameObject>> endPositions,
                                       engine::Ref<engine::GameObject> startPosition) {
    // Pairs cards with end positions by index up to the shorter list; a pair with either side
    // unset is skipped.
    for (std::size_t i = 0; i < cards.size() && i < endPositions.size(); ++i) {
        if (!cards[i] || !endPositions[i])
            continue;
        // Placed before it is activated, so the card does not appear at its old spot first.
        if (startPosition)
            setCardState(cards[i].get(), startPosition.get());
        cards[i]->setActive(true);
        playCardFlipSound();
        engine::Routine deal = animateCard(cards[i], endPositions[i], dealSeconds);
        // Waiting here makes the deal sequential: five cards take about five times dealSeconds.
        co_await std::move(deal);
    }
}

engine::Routine CardUtil::animateCard(engine::Ref<engine::GameObject> card,
                                      engine::Ref<engine::GameObject> endPosition, float duration) {
    if (!card || !endPosition)
        co_return;
    engine::Transform* transform = card->transform();
    const engine::Transform* target = endPosition->transform();
    // All three tweens start together with the same duration, so waiting for the move alone covers
    // the rotation and the scale.
    engine::Tweens::rotateQuaternion(transform, target->rotation(), duration);
    engine::Tweens::scale(transform, target->localScale(), duration);
    const engine::Tween move = engine::Tweens::move(transform, target->position(), duration);
    co_await move;
}

// Position and rotation are copied in world space but scale is local, so sizes match only when
// both parents scale alike.
void CardUtil::setCardState(engine::GameObject* card, const engine::GameObject* reference) {
    if (!card || !reference)
        return;
    card->transform()->setPosition(reference->transform()->position());
    card->transform()->setRotation(reference->transform()->rotation());
    card->transform()->setLocalScale(reference->transform()->localScale());
}

engine::Routine CardUtil::animateFlipCard(engine::Ref<engine::GameObject> card,
                                          engine::Ref<engine::Image> image, engine::Sprite newSprite,
                                          float duration, float scale, float rotation) {
    if (!card)
        co_return;
    // Each half of the turn gets half the time: a duration of 0.8 s gives 0.4 s to reach 90
    // degrees and 0.4 s for the rest.
    const float half = duration / 2.0f;
    playCardFlipSound();
    const engine::Tween quarter = engine::Tweens::localRotate(card->transform(), QVector3D(0, 90, 0), half)
                                      .setEase(engine::Ease::Linear);
    co_await quarter;
    // The card may have gone during the wait, so it is tested again after each one.
    if (!card)
        co_return;
    // At 90 degrees the card is edge-on, which hides the change of picture.
    if (image)
        image->setSprite(newSprite);
    const engine::Tween rest = engine::Tweens::localRotate(card->transform(), QVector3D(0, rotation, 0), half)
                                   .setEase(engine::Ease::Linear);
    co_await rest;
    if (!card)
        co_return;
    // Only x changes, so y and z keep their size. CardReveal passes -1 with 180 degrees for a
    // face, and 1 with 0 degrees for the back.
    QVector3D local = card->transform()->localScale();
    local.setX(scale);
    card->transform()->setLocalScale(local);
}

// Has the same two halves as animateFlipCard, but ends at a fixed 180 degrees, plays no sound and
// leaves the scale alone.
engine::Routine CardUtil::animateFlipBackCard(engine::Ref<engine::GameObject> card,
                                              engine::Ref<engine::Image> image, engine::Sprite newSprite,
                                              float duration) {
    if (!card)
        co_return;
    const float half = duration / 2.0f;
    const engine::Tween quarter = engine::Tweens::localRotate(card->transform(), QVector3D(0, 90, 0), half)
                                      .setEase(engine::Ease::Linear);
    co_await quarter;
    if (!card)
        co_return;
    if (image)
        image->setSprite(newSprite);
    const engine::Tween rest = engine::Tweens::localRotate(card->transform(), QVector3D(0, 180, 0), half)
                                   .setEase(engine::Ease::Linear);
    co_await rest;
}

// Without an audio manager the animations simply run silently.
void CardUtil::playCardFlipSound() {
    if (auto* audio = core::AudioManager::instance())
        audio->playCardFlipSound();
}

} // namespace roundtables
