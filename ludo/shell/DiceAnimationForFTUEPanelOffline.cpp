/*
 * Shows one die face as text, either at once or after a short run of changing faces. Both entry
 * points first stop the routine held in m_roll, so a new request replaces an unfinished roll, and
 * both finish in setFace.
 */
#include "ludo/shell/DiceAnimationForFTUEPanelOffline.h"

#include "core/audio/AudioManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Text.h"

namespace ludo {

void DiceAnimationForFTUEPanelOffline::DiceAnimationStart(int diceValue) {
    stopRoutine(m_roll);
    m_roll = startRoutine(roll(diceValue));
}

void DiceAnimationForFTUEPanelOffline::showFace(int diceValue) {
    stopRoutine(m_roll);
    setFace(diceValue);
}

void DiceAnimationForFTUEPanelOffline::setFace(int diceValue) {
    m_rolling = false;
    // A value outside 1 to 6 is shown as 1.
    m_face = diceValue >= 1 && diceValue <= 6 ? diceValue : 1;
    if (faceText)
        faceText->setText(QString::number(m_face));
}

engine::Routine DiceAnimationForFTUEPanelOffline::roll(int diceValue) {
    m_rolling = true;
    if (engine::PreferenceStore::getString(QStringLiteral("isSound")) != QStringLiteral("Off"))
        if (core::AudioManager* audio = core::AudioManager::instance())
            audio->playEffect(QStringLiteral("diceplay.mp3"));
    for (int frame = 0; frame < RollFrames; ++frame) {
        // With a value of 3 the faces run 4, 5, 6, 1 and so on; the 23rd is 2, so landing on 3
        // still changes the text.
        if (faceText)
            faceText->setText(QString::number((diceValue + frame) % 6 + 1));
        co_await engine::WaitForSeconds(FrameTime);
    }
    setFace(diceValue);
}

void DiceAnimationForFTUEPanelOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("faceText", faceText);
    fields.value("face", m_face);
    fields.value("rolling", m_rolling);
}

} // namespace ludo
