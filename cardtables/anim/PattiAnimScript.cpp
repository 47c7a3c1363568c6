/*
 * Deals the listed cards one by one with a flip sound, and reports through dealing() whether cards
 * are still leaving the dealer. Calling MoveAllCards() starts a deal, and the scenename field
 * selects the landing scale and the step that follows the last card.
 */
#include "cardtables/anim/PattiAnimScript.h"

#include "cardtables/anim/PoseMove.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "core/audio/AudioUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"

namespace cardtables {

void PattiAnimScript::MoveAllCards() {
    // Ends a deal still under way, with its glides and sounds, so two deals never move the same
    // cards.
    stopAllRoutines();
    startRoutine(deal());
}

engine::Routine PattiAnimScript::deal() {
    m_dealing = true;
    for (size_t i = 0; i < cards.size(); ++i) {
        co_await engine::WaitForSeconds(delayBetweenCards);
        const engine::Ref<engine::GameObject> card = cards[i];
        if (!card || !startPosition || i >= endPositions.size() || !endPositions[i])
            continue;
        const Pose from = Pose::of(startPosition->transform());
        Pose to = Pose::of(endPositions[i]->transform());
        // Here cards land at scale 1; for other scene names they take the scale of their place.
        if (scenename == QLatin1String("AndarBahar"))
            to.scale = QVector3D(1, 1, 1);
        from.applyTo(card->transform());
        card->setActive(true);
        // A source that is switched off makes no sound, but the card still flies. The sound runs
        // as its own routine and does not delay the deal.
        if (source && source->isActiveAndEnabled())
            startRoutine(core::AudioUtil::loadAndPlayAudio(pattiflip, source, false, true));
        startRoutine(movePose(card, from, to, moveDuration));
    }
    // Reached when the last card has left, not when it has landed: its glide can still have up to
    // moveDuration to run.
    m_dealing = false;
    if (scenename == QLatin1String("teenpatti") && tpSocket)
        tpSocket->showblind = true;
}

void PattiAnimScript::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("startPosition", startPosition);
    fields.refs("endPositions", endPositions);
    fields.refs("cards", cards);
    fields.value("moveDuration", moveDuration);
    fields.value("delayBetweenCards", delayBetweenCards);
    fields.value("scenename", scenename);
    fields.ref("tpSocket", tpSocket);
    fields.ref("source", source);
    fields.value("pattiflip", pattiflip);
}

} // namespace cardtables
