/*
 * Runs the countdown display for one seat's turn. startChaal launches a routine that waits, shows
 * the widgets and then reads the table's seconds again after each one-second wait, so it keeps no
 * count of its own. That loop has no exit, so resetChaal has to stop it. stopChaal and
 * resetForNewGame both go through resetChaal, but only the first may report the ended turn to the
 * table.
 */
#include "rummy/table/ChaalSlider.h"

#include "core/audio/AudioManager.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rummy/table/ChaalTable.h"

#include <algorithm>

namespace rummy {

float ChaalSlider::sliderValue(int secondsLeft) {
    // With 12 seconds left this gives (30 - 12) / 30 = 0.6; anything above 30 seconds clamps to 0.
    return std::clamp((totalSeconds - float(secondsLeft)) / totalSeconds, 0.0f, 1.0f);
}

QColor ChaalSlider::fillColour(int secondsLeft) {
    if (secondsLeft >= 16)
        return QColor::fromRgbF(0.0f, 1.0f, 0.0f);
    if (secondsLeft >= 6)
        return QColor::fromRgbF(1.0f, 0.92f, 0.02f);
    return QColor::fromRgbF(1.0f, 0.0f, 0.0f);
}

void ChaalSlider::setTable(ChaalTable* table, engine::Component* owner) {
    m_table = table;
    m_tableOwner = owner;
}

ChaalTable* ChaalSlider::table() const {
    // The raw pointer is handed out only while the owner reference tests true, so callers must
    // handle null.
    return m_tableOwner ? m_table : nullptr;
}

void ChaalSlider::onEnable() {
    timer = 0;
    show(false);
}

void ChaalSlider::onDisable() {
    stopTicking();
}

void ChaalSlider::startChaal() {
    // A repeated call during a running turn must not launch a second routine or restart the delay.
    if (ischaal)
        return;
    start = true;
    ischaal = true;
    m_run = startRoutine(run());
}

engine::Routine ChaalSlider::run() {
    ChaalTable* owner = table();
    const bool firstTurn = owner && owner->takeFirstTurn();
    co_await engine::WaitForSeconds(firstTurn ? firstTurnDelay : turnDelay);
    animatedchaalovercard = true;
    begin = true;
    show(true);
    timer = int(totalSeconds);
    for (;;) {
        updateTimer();
        co_await engine::WaitForSeconds(1.0f);
    }
}

void ChaalSlider::updateTimer() {
    ChaalTable* owner = table();
    if (!owner)
        return;
    const int secondsLeft = owner->chaaltimer();
    timer = std::clamp(secondsLeft, 0, int(totalSeconds));
    if (slider)
        slider->setValueWithoutNotify(sliderValue(secondsLeft));
    if (sliderimage)
        sliderimage->setColor(fillColour(secondsLeft));
    if (ring) {
        // The ring takes the complement of the slider: at 12 seconds left the slider stands at 0.6
        // and the ring at 0.4.
        ring->setFillAmount(1.0f - sliderValue(secondsLeft));
        ring->setColor(fillColour(secondsLeft));
    }
    if (timertext)
        timertext->setText(QString::number(timer));
    // m_ticking lets the sound start once per turn, although this check runs on each update.
    if (owner->isUserSeat(id) && !m_ticking && secondsLeft <= tickingFrom && secondsLeft > 0) {
        m_ticking = true;
        if (core::AudioManager* audio = core::AudioManager::instance())
            audio->playTickingSound();
    }
}

void ChaalSlider::stopChaal() {
    resetChaal(true);
}

void ChaalSlider::resetForNewGame() {
    resetChaal(false);
    start = false;
    animatedchaalovercard = false;
}

void ChaalSlider::resetChaal(bool tellTable) {
    // Read before the flag is cleared, because the check below needs to know whether a turn was
    // running.
    const bool wasRunning = ischaal;
    ischaal = false;
    stopRoutine(m_run);
    m_run = {};
    stopTicking();
    show(false);
    showhelp = false;
    // Every status names one seat and stops the others: only a turn that was running has ended.
    if (tellTable && wasRunning && start)
        if (ChaalTable* owner = table())
            owner->turnEnded(*this);
    // Cleared only after turnEnded, which receives this seat and can still read the flag from it.
    animatedchaalovercard = false;
    totalTime = totalSeconds;
    timer = 0;
    begin = false;
}

void ChaalSlider::stopTicking() {
    // stopAudio names no seat, so only the timer that started the ticking may call it.
    if (!m_ticking)
        return;
    m_ticking = false;
    core::AudioManager::stopAudio();
}

void ChaalSlider::show(bool shown) {
    if (slider)
        slider->gameObject()->setActive(shown);
    if (timertext)
        timertext->gameObject()->setActive(shown);
    if (ring)
        ring->gameObject()->setActive(shown);
}

void ChaalSlider::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("slider", slider);
    fields.ref("timertext", timertext);
    fields.ref("sliderimage", sliderimage);
    fields.ref("ring", ring);
    fields.value("id", id);
    fields.value("timer", timer);
    fields.value("ischaal", ischaal);
    fields.value("start", start);
}

} // namespace rummy
