#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"
#include "slotkit/GlobalTimer.h"

namespace slotkit {

class PopUpsController;

// One spin of the fortune wheel a day, on the global timer "dailySpinTimer": the spin is there on the first
// run and whenever the day since the last spin has passed. A clock set back before the last spin starts the
// day again from now, so a wrong clock never locks the wheel for longer than a day.
class DailySpinController : public engine::Cloneable<DailySpinController> {
public:
    static inline const QString TimerName = QStringLiteral("dailySpinTimer");

    qint64 timerSpanSeconds = 24 * 60 * 60;
    // The fortune wheel's window template.
    engine::Ref<PopUpsController> spinGamePrefab;

    engine::Listeners<bool> ChangeHaveDailySpinEvent;

    bool HaveDailySpin() const { return m_haveSpin; }
    // Seconds until the next spin; 0 while one is there.
    qint64 RestTime() const { return m_haveSpin ? 0 : m_timer.RestTime(); }
    // Uses today's spin: false, changing nothing, when there is none.
    bool ApplySpin();
    void OpenSpinGame();
    void CloseSpinGame();

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void setHaveSpin(bool have);

    GlobalTimer m_timer{TimerName, 0};
    bool m_haveSpin = false;
    engine::Ref<PopUpsController> m_window;
};

} // namespace slotkit
