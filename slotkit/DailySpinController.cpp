/*
 * Grants one spin per timer span and opens the window it is played in. start grants the spin when
 * there is no saved timer or when it has passed; afterwards update watches the timer while no spin
 * is held. ApplySpin spends the spin, and setHaveSpin raises the event only when the value really
 * changes.
 */
#include "slotkit/DailySpinController.h"

#include "engine/scene/FieldList.h"
#include "slotkit/GuiController.h"
#include "slotkit/Log.h"
#include "slotkit/PopUpsController.h"

namespace slotkit {

void DailySpinController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("spinGamePrefab", spinGamePrefab);
    fields.value("HaveDailySpin", m_haveSpin);
}

void DailySpinController::start() {
    m_timer = GlobalTimer(TimerName, timerSpanSeconds);
    if (!m_timer.Load()) {
        qCDebug(lcSlotKit) << "start new daily spin timer";
        setHaveSpin(true);
        return;
    }
    qCDebug(lcSlotKit) << "start existing daily spin timer";
    if (m_timer.IsTimePassed()) {
        qCDebug(lcSlotKit) << "daily spin timer time passed, have daily spin";
        setHaveSpin(true);
    }
}

void DailySpinController::update() {
    if (m_haveSpin)
        return;
    if (m_timer.ClockWentBack()) {
        qCWarning(lcSlotKit) << "clock set back before the last daily spin: the day starts again";
        m_timer.Start();
        return;
    }
    if (m_timer.IsTimePassed()) {
        qCDebug(lcSlotKit) << "time passed daily spin";
        setHaveSpin(true);
    }
}

bool DailySpinController::ApplySpin() {
    if (!m_haveSpin)
        return false;
    // The timer restarts first: listeners to the change then read the new rest time, and update
    // doesn't find the old timer passed and grant another spin.
    m_timer.Start();
    setHaveSpin(false);
    return true;
}

void DailySpinController::OpenSpinGame() {
    // A window that is still open blocks a second one.
    if (m_window)
        return;
    if (GuiController* gui = GuiController::instance())
        m_window = gui->showPopUp(spinGamePrefab.get());
}

void DailySpinController::CloseSpinGame() {
    if (m_window)
        m_window->closeWindow();
    m_window = nullptr;
}

void DailySpinController::setHaveSpin(bool have) {
    if (have == m_haveSpin)
        return;
    m_haveSpin = have;
    ChangeHaveDailySpinEvent.invoke(have);
}

} // namespace slotkit
