/*
 * Scrolls the time axis and, in a routine started per flight, adds labels to it. Both stop on the
 * blasted flag shared with YAxisMovement, which also takes over the labels and calls resetCounters
 * between flights.
 */
#include "crash/aviator/XaxisMovement.h"

#include "crash/aviator/YAxisMovement.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Time.h"

namespace crash {

void XaxisMovement::declareFields(engine::FieldList& fields) {
    engine::Component::declareFields(fields);
    fields.ref("obj", obj);
    fields.ref("yaxis", yaxis);
    fields.value("xaxis", xaxis);
    fields.value("amount", amount);
}

void XaxisMovement::update() {
    if (!shouldMove || YAxisMovement::blasted)
        return;
    m_scroll.advance(*transform(), 0, speed * engine::Time::deltaTime());
}

void XaxisMovement::startLabels() {
    startRoutine(labels());
}

void XaxisMovement::resetCounters() {
    xaxis = StartXaxis;
    amount = StartAmount;
}

engine::Routine XaxisMovement::labels() {
    // The counters step before use, so the first label appears after 2 s at x 725 and reads "12s",
    // the next at 900 reads "14s".
    co_await engine::WaitForSeconds(2.0f);
    while (!YAxisMovement::blasted && obj) {
        xaxis += 175;
        amount += 2;
        engine::Text* label = instantiate(*obj, gameObject());
        label->gameObject()->setActive(true);
        label->transform()->setLocalPosition(QVector3D(float(xaxis), -5.0f, 0.0f));
        label->setText(QString::number(amount) + u's');
        // Handed over so that the reset after a crash can destroy it.
        if (yaxis)
            yaxis->keepTimeLabel(label->gameObject());
        co_await engine::WaitForSeconds(2.0f);
    }
}

} // namespace crash
