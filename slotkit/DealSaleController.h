#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "slotkit/GlobalTimer.h"

namespace slotkit {

// A timed offer: a working period on the global timer "dealWorking_Timer", while the shop's product stored
// under "dealiapkey" is on sale, then a paused period on "dealPaused_Timer", and so on. A restart continues
// the running period; after a long absence the period after the one that ended last begins.
class DealSaleController : public engine::Cloneable<DealSaleController> {
public:
    static inline const QString WorkingTimerName = QStringLiteral("dealWorking_Timer");
    static inline const QString PausedTimerName = QStringLiteral("dealPaused_Timer");
    static inline const QString ProductKey = QStringLiteral("dealiapkey");

    qint64 workingSeconds = 2 * 60 * 60;
    qint64 pausedSeconds = 4 * 60 * 60;
    // The shop product offered while the deal works.
    QString productId;

    // True when a working period begins, false when a paused one does.
    engine::Listeners<bool> ChangeWorkingEvent;

    bool IsWorking() const { return m_working; }
    // Seconds left of the running period.
    qint64 RestTime() const;
    // The product on offer: the one stored under "dealiapkey".
    static QString DealProductID();

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void startWorking();
    void startPaused();

    GlobalTimer m_workingTimer{WorkingTimerName, 0};
    GlobalTimer m_pausedTimer{PausedTimerName, 0};
    bool m_working = false;
    bool m_started = false;
};

} // namespace slotkit
