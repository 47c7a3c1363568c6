/*
 * Flies chips to the pot in one of two ways, chosen by the coin flag. A bet chip launches from
 * awake(); a pot chip is driven by update(), which opens it frame by frame and then launches it
 * once. Both ways end in moveChips(), which starts one movePose() routine per chip. The flag, the
 * pot and the chip list must therefore be set before the object wakes.
 */
#include "cardtables/anim/Coinanim.h"

#include "cardtables/anim/GetCoin.h"
#include "cardtables/anim/PoseMove.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace cardtables {

namespace {

void showRenderer(engine::GameObject* object, bool shown) {
    if (engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr)
        image->setEnabled(shown);
}

} // namespace

void Coinanim::awake() {
    // Registered before the flight starts, so GetCoin::clearCoins() also reaches a chip that never
    // takes off.
    if (pot)
        pot->coinstodelete.emplace_back(gameObject());
    if (text)
        text->setText(amount);
    if (!coin)
        launchBetChip();
}

// The grandparent, when there is one, replaces any startPosition set earlier. Without a start or a
// first end position nothing flies, and this object's own image stays hidden.
void Coinanim::launchBetChip() {
    showRenderer(gameObject(), false);
    engine::GameObject* seat = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
    if (seat)
        startPosition = seat;
    if (!startPosition || endPositions.empty() || !endPositions.front())
        return;
    startRoutine(moveChips(endPositions.front(), moveDuration, false));
}

void Coinanim::update() {
    if (!coin || start)
        return;
    // With totalFrames at 0 this phase is skipped and the chip leaves on its first update.
    if (currentFrame < totalFrames) {
        if (!cards.empty() && cards.front() && startPosition)
            Pose::of(startPosition->transform()).applyTo(cards.front()->transform());
        if (parent) {
            // Five frames give widths of 0, 0.25, 0.5, 0.75 and 1. A single frame goes straight to
            // 1, which avoids dividing by zero.
            const float opened =
                totalFrames > 1 ? std::clamp(float(currentFrame) / float(totalFrames - 1), 0.0f, 1.0f) : 1.0f;
            QVector3D scale = parent->transform()->localScale();
            scale.setX(opened);
            parent->transform()->setLocalScale(scale);
        }
        ++currentFrame;
        return;
    }
    // Raised before the target is looked up, so the launch is tried once even when the pot has no
    // spot to offer.
    start = true;
    engine::GameObject* target = pot ? pot->coin() : nullptr;
    if (target)
        startRoutine(moveChips(target, potChipSeconds, true));
}

// Takes target as a Ref by value because the routine outlives the call. With keepScale a chip
// leaves from where it lies and keeps its size; otherwise it leaves from startPosition and takes
// on the target's scale.
engine::Routine Coinanim::moveChips(engine::Ref<engine::GameObject> target, float seconds, bool keepScale) {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i > 0)
            co_await engine::WaitForSeconds(delayBetweenCards);
        const engine::Ref<engine::GameObject> chip = cards[i];
        // Tested again after each wait, since a chip or the target can disappear in the meantime.
        if (!chip || !target)
            continue;
        const Pose from =
            keepScale || !startPosition ? Pose::of(chip->transform()) : Pose::of(startPosition->transform());
        Pose to = Pose::of(target->transform());
        if (keepScale)
            to.scale = from.scale;
        // Placed at the start before it is shown, so the chip does not flash at its old position.
        from.applyTo(chip->transform());
        showRenderer(chip.get(), true);
        startRoutine(movePose(chip, from, to, seconds));
    }
}

void Coinanim::destroycoin() {
    startRoutine(destroyLater());
}

engine::Routine Coinanim::destroyLater() {
    co_await engine::WaitForSeconds(1.0f);
    destroy(gameObject());
}

void Coinanim::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("startPosition", startPosition);
    fields.refs("endPositions", endPositions);
    fields.refs("cards", cards);
    fields.ref("parent", parent);
    fields.ref("text", text);
    fields.ref("pot", pot);
    fields.value("moveDuration", moveDuration);
    fields.value("delayBetweenCards", delayBetweenCards);
    fields.value("totalFrames", totalFrames);
    fields.value("currentFrame", currentFrame);
    fields.value("coin", coin);
    fields.value("start", start);
    fields.value("amount", amount);
}

} // namespace cardtables
