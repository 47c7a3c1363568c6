#include "crash/colour30/ColourWheel.h"

#include "core/audio/AudioManager.h"
#include "crash/Log.h"
#include "crash/colour30/DigitColours.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Text.h"

namespace crash {

namespace {

constexpr float StepSeconds = 0.1f;

} // namespace

void ColourWheel::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("winHighlight", winHighlight);
    fields.ref("resultText", resultText);
    fields.value("winning", m_winning);
    fields.value("spinning", m_spinning);
}

void ColourWheel::present(const QString& winning) {
    const int digit = DigitColours::digitOf(winning);
    if (digit < 0) {
        qCWarning(lcCrash).noquote() << "a result without a digit is not shown:" << winning;
        return;
    }
    stopRoutine(m_presentation);
    m_presentation = startRoutine(wheelWinAnim(digit));
}

engine::Routine ColourWheel::wheelWinAnim(int digit) {
    co_await engine::WaitForSeconds(closeSeconds);
    if (auto* audio = core::AudioManager::instance())
        audio->playWheelSound();
    m_spinning = true;
    const int steps = int(spinSeconds / StepSeconds);
    // The pointer runs round and lands on the digit with the last step.
    for (int step = 0; step < steps; ++step) {
        point((digit + 1 + step - steps + 10 * steps) % 10);
        co_await engine::WaitForSeconds(StepSeconds);
    }
    m_spinning = false;
    m_winning = digit;
    point(digit);
    if (resultText)
        resultText->setText(DigitColours::caption(digit));
    co_await engine::WaitForSeconds(holdSeconds);
    m_winning = -1;
    point(-1);
}

void ColourWheel::point(int digit) {
    for (int i = 0; i < int(winHighlight.size()); ++i)
        if (winHighlight[i])
            winHighlight[i]->setActive(i == digit);
}

} // namespace crash
