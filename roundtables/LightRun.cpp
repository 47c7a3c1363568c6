/*
 * Lights a ring one lamp at a time until it rests on a drawn position. run() checks the position
 * and starts highlightSequence(), which moves the light through show(), while clear() ends the run
 * and darkens the ring. A new run replaces the old one, so two never switch the same lamps.
 */
#include "roundtables/LightRun.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "roundtables/Log.h"

namespace roundtables {

void LightRun::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("lights", lights);
    fields.value("currentIndex", m_currentIndex);
    fields.value("stopAtResult", m_stopAtResult);
}

void LightRun::run(const QString& position) {
    qCInfo(lcRoundtables).noquote() << "WIN RESULT STRING::" + position;
    bool numeric = false;
    const int stopIndex = position.toInt(&numeric) - 1;
    // The range test also turns away an empty ring, for which the modulo in the sequence would
    // divide by zero.
    if (!numeric || stopIndex < 0 || stopIndex >= int(lights.size())) {
        qCWarning(lcRoundtables).noquote() << "a light position" << position << "is not run to";
        return;
    }
    stopRoutine(m_run);
    m_run = startRoutine(highlightSequence(stopIndex));
}

void LightRun::clear() {
    stopRoutine(m_run);
    m_stopAtResult = false;
    show(-1);
}

engine::Routine LightRun::highlightSequence(int stopIndex) {
    m_stopAtResult = false;
    show(-1);
    co_await engine::WaitForSeconds(startDelay);
    int current = 0;
    bool lapped = false;
    for (;;) {
        show(current);
        if (lapped && current == stopIndex)
            break;
        co_await engine::WaitForSeconds(stepSeconds);
        current = (current + 1) % int(lights.size());
        // Set on the first return to light 0. With 8 lights and position "3", the light makes 8
        // steps round and 2 more, then stops at index 2.
        lapped = lapped || current == 0;
    }
    m_stopAtResult = true;
    co_await engine::WaitForSeconds(holdSeconds);
    // The lamps go out here, but stopped() stays true until the next run or clear().
    show(-1);
}

void LightRun::show(int index) {
    m_currentIndex = index;
    for (int i = 0; i < int(lights.size()); ++i)
        if (lights[i])
            lights[i]->setActive(i == index);
}

} // namespace roundtables
