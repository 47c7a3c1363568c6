/*
 * Plays the dice part of a round as one timed routine over the dice and the rows of slots.
 * present() restarts that routine, which waits, tumbles the dice, sends each to a slot of its
 * face's row and finally calls sendHome(). A die's parent is the record of where it lies:
 * rowCounts() counts the children of the slots, and sendHome() puts the dice back for the next
 * roll.
 */
#include "roundtables/JhandiMundaDice.h"

#include "core/audio/AudioManager.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "roundtables/DiceController.h"
#include "roundtables/Log.h"

namespace roundtables {

void JhandiMundaDice::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("dice", dice);
    fields.refs("rows", rows);
    // Registered as a function, so the counts are worked out from the scene when the field is
    // read.
    fields.value("rowCounts", [this] {
        QStringList counts;
        for (const int count : rowCounts())
            counts.push_back(QString::number(count));
        return counts;
    });
}

void JhandiMundaDice::start() {
    sendHome();
}

// A missing row still adds a 0, which keeps entry i on face i + 1.
std::vector<int> JhandiMundaDice::rowCounts() const {
    std::vector<int> counts;
    for (const engine::Ref<engine::GameObject>& row : rows) {
        int count = 0;
        if (row)
            for (engine::GameObject* slot : row->children())
                count += slot->childCount();
        counts.push_back(count);
    }
    return counts;
}

// The old routine is stopped first, since two running at once would move the same dice; going home
// then ends tweens left over from it.
void JhandiMundaDice::present(const QStringList& faces) {
    stopRoutine(m_roll);
    sendHome();
    m_roll = startRoutine(cardanim(faces));
}

// The faces are taken by value because the routine runs on after present() has returned, when a
// reference to the caller's list could dangle.
engine::Routine JhandiMundaDice::cardanim(QStringList faces) {
    co_await engine::WaitForSeconds(closeSeconds);
    engine::RandomSource& random = engine::RandomSource::shared();
    for (const engine::Ref<DiceController>& die : dice)
        if (die) {
            die->gameObject()->setActive(true);
            if (auto* face = die->gameObject()->getComponent<engine::Image>())
                face->setSprite(tumbling);
            // Direction and pace are drawn for each die, so they do not turn in step. The loop is
            // endless and runs until the tween is killed.
            const float turn = random.range(0.0f, 1.0f) < 0.5f ? 360.0f : -360.0f;
            engine::Tweens::localRotate(die->transform(), QVector3D(0, 0, turn), random.range(0.3f, 0.6f),
                                        engine::RotateMode::FullTurns)
                .setLoops(-1);
        }
    if (auto* audio = core::AudioManager::instance())
        audio->playDiceSound();
    co_await engine::WaitForSeconds(tumbleSeconds);
    // Slots taken so far in each row. Faces 3, 3, 5 send the first die to slot 0 of rows[2], the
    // second to its slot 1 and the third to slot 0 of rows[4].
    std::vector<int> filled(rows.size(), 0);
    for (int i = 0; i < int(dice.size()) && i < int(faces.size()); ++i) {
        DiceController* die = dice[i].get();
        if (!die)
            continue;
        bool numeric = false;
        const int face = faces[i].toInt(&numeric);
        engine::Tweens::kill(die->transform());
        // The order of the tests matters: face is known to be in range before face - 1 indexes
        // rows and filled. A die that fails one stays where it is.
        if (!numeric || face < 1 || face > int(rows.size()) || !rows[face - 1] ||
            filled[face - 1] >= rows[face - 1]->childCount()) {
            die->setDiceSide(numeric ? face : 0);
            continue;
        }
        engine::GameObject* slot = rows[face - 1]->children()[filled[face - 1]++];
        die->gameObject()->setParent(slot, true);
        die->setDiceSide(face);
        // The slot is the parent by now, so the local origin is the slot's own position.
        engine::Tweens::localMove(die->transform(), QVector3D(), moveSeconds);
    }
    // The tween does not hold up the routine, so its second is added to the six of rest.
    co_await engine::WaitForSeconds(moveSeconds + holdSeconds);
    sendHome();
}

void JhandiMundaDice::sendHome() {
    // At home the dice rest in the bowl face up, each showing a face of its own, until the next roll.
    for (int i = 0; i < int(dice.size()); ++i)
        if (DiceController* die = dice[i].get()) {
            engine::Tweens::kill(die->transform());
            die->setOriginalPosition();
            die->gameObject()->setActive(true);
            if (i < int(die->diceFaces.size()))
                die->setDiceSide(i + 1);
        }
}

} // namespace roundtables
