#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"

namespace slotkit {

// Counts the game time while the app runs.
class SessionTimer : public engine::Cloneable<SessionTimer> {
public:
    double PassedSeconds() const { return m_passed; }

protected:
    void update() override;

private:
    double m_passed = 0.0;
};

// A countdown of spanSeconds while the app runs; raises TimePassedEvent once when it reaches zero.
class SessionLocalTimer : public engine::Cloneable<SessionLocalTimer> {
public:
    double spanSeconds = 60.0;
    engine::Listeners<> TimePassedEvent;

    void Restart();
    double RestSeconds() const { return m_rest; }
    bool IsTimePassed() const { return m_rest <= 0.0; }

protected:
    void start() override { Restart(); }
    void update() override;

private:
    double m_rest = 0.0;
    bool m_reported = true;
};

} // namespace slotkit
