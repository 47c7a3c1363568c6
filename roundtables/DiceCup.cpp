/*
 * Plays a dice roll under a cup as one routine. present checks the total and replaces a running
 * roll; animatedice then waits, covers the dice, shakes, swaps the picture under the cup and lifts
 * it. The references are checked again after the waits, since the objects can go away while the
 * routine is suspended, and the roll then ends early.
 */
#include "roundtables/DiceCup.h"

#include "core/audio/AudioManager.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/WaitForCompletion.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "roundtables/DiceArt.h"
#include "roundtables/Log.h"

namespace roundtables {

void DiceCup::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("cup", cup);
    fields.ref("coverPoint", coverPoint);
    fields.ref("liftPoint", liftPoint);
    fields.ref("dice", dice);
    fields.value("total", m_total);
}

void DiceCup::present(int total) {
    if (total < 2 || total > 12) {
        qCWarning(lcRoundtables) << "no dice show a total of" << total;
        return;
    }
    stopRoutine(m_roll);
    m_roll = startRoutine(animatedice(total));
}

engine::Routine DiceCup::animatedice(int total) {
    co_await engine::WaitForSeconds(waitSeconds);
    if (!cup || !coverPoint || !liftPoint || !dice)
        co_return;
    if (auto* audio = core::AudioManager::instance())
        audio->playDiceSound();
    const engine::Tween down =
        engine::Tweens::move(cup->transform(), coverPoint->transform()->position(), moveSeconds);
    co_await down;
    if (!cup || !dice)
        co_return;
    // Hidden only once the cup has come down, so the old dice do not vanish in plain view.
    dice->gameObject()->setActive(false);
    const engine::Tween shake = engine::Tweens::shakeRotation(cup->transform(), shakeSeconds, 20.0f, 14);
    co_await shake;
    if (!cup || !dice || !liftPoint)
        co_return;
    // Sets the cup upright whatever angle the shake ended at.
    cup->transform()->setLocalRotation(QQuaternion());
    dice->setSprite(dicePair(total));
    dice->gameObject()->setActive(true);
    // Until this point total() still gives the previous roll, so the new result is not reported
    // before its dice are set.
    m_total = total;
    co_await engine::WaitForSeconds(restSeconds);
    if (!cup || !liftPoint)
        co_return;
    const engine::Tween up =
        engine::Tweens::move(cup->transform(), liftPoint->transform()->position(), moveSeconds);
    co_await up;
}

} // namespace roundtables
