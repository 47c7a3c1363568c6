/*
 * Runs the deal as two alternating stored countdowns, of which m_working names the current one.
 * start() picks up from what the timers load, update() switches when the current one ends, and
 * both go through startWorking() and startPaused(), which store the new period and tell the
 * listeners.
 */
#include "slotkit/DealSaleController.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "slotkit/Log.h"

namespace slotkit {

void DealSaleController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("IsWorking", m_working);
    fields.value("productId", productId);
}

QString DealSaleController::DealProductID() {
    return engine::PreferenceStore::getString(ProductKey);
}

qint64 DealSaleController::RestTime() const {
    return m_working ? m_workingTimer.RestTime() : m_pausedTimer.RestTime();
}

void DealSaleController::start() {
    // The timers are rebuilt here because the members are constructed with a span of 0, before the
    // scene's seconds are known.
    m_workingTimer = GlobalTimer(WorkingTimerName, workingSeconds);
    m_pausedTimer = GlobalTimer(PausedTimerName, pausedSeconds);
    const bool working = m_workingTimer.Load();
    const bool paused = m_pausedTimer.Load();
    m_started = true;
    // A clock set back into a stored period starts that period again rather than stretching it.
    if (working && m_workingTimer.ClockWentBack()) {
        startWorking();
    } else if (working && !m_workingTimer.IsTimePassed()) {
        m_working = true;
        ChangeWorkingEvent.invoke(true);
    } else if (paused && m_pausedTimer.ClockWentBack()) {
        startPaused();
    } else if (paused && !m_pausedTimer.IsTimePassed()) {
        m_working = false;
        ChangeWorkingEvent.invoke(false);
    } else if (!working || (paused && m_pausedTimer.End() > m_workingTimer.End())) {
        // Both periods are over, or no working one is stored. With working stored as 1000 to 8200,
        // paused as 8200 to 22600 and the clock at 30000, the paused one ended last, so the deal
        // works again.
        startWorking();
    } else {
        // Only the working period ended, or it ended no earlier than the paused one, so the pause
        // is next.
        startPaused();
    }
}

void DealSaleController::update() {
    if (!m_started)
        return;
    const GlobalTimer& running = m_working ? m_workingTimer : m_pausedTimer;
    if (running.ClockWentBack())
        return m_working ? startWorking() : startPaused();
    if (running.IsTimePassed())
        return m_working ? startPaused() : startWorking();
}

void DealSaleController::startWorking() {
    qCDebug(lcSlotKit) << "deal works for" << workingSeconds << "s";
    m_workingTimer.Start();
    // Stored with the period, so DealProductID() keeps naming this product until the next working
    // period begins, even if productId changes meanwhile.
    engine::PreferenceStore::setString(ProductKey, productId);
    engine::PreferenceStore::save();
    // Set before the event, so listeners that ask IsWorking() or RestTime() get the new period.
    m_working = true;
    ChangeWorkingEvent.invoke(true);
}

void DealSaleController::startPaused() {
    qCDebug(lcSlotKit) << "deal paused for" << pausedSeconds << "s";
    m_pausedTimer.Start();
    m_working = false;
    ChangeWorkingEvent.invoke(false);
}

} // namespace slotkit
