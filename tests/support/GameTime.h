#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Stepping game time by hand in tests: a 30-second timer runs in microseconds, while real network I/O
// still arrives because Qt's events are pumped between frames. Header-only, so any test folder can use it.
namespace GameTime {

constexpr float Frame = 1.0f / 60.0f;

inline void stepFrames(int frames, float dt = Frame) {
    for (int i = 0; i < frames; ++i)
        engine::Engine::instance().step(dt);
}

// Steps frames of dt until seconds of unscaled game time have passed.
inline void stepSeconds(double seconds, float dt = Frame) {
    const double end = engine::Time::unscaledTime() + seconds;
    while (engine::Time::unscaledTime() + 1e-6 < end)
        engine::Engine::instance().step(dt);
}

// Steps frames of dt, pumping Qt's events before each, until condition holds. After gameSeconds of game
// time it stops advancing the clock and keeps pumping events (waiting for them, with zero-length frames so
// awaited results still resume) for up to realMilliseconds of real time, for replies still on their way.
// Returns whether the condition held.
inline bool stepUntil(const std::function<bool()>& condition, double gameSeconds = 10.0, float dt = Frame,
                      int realMilliseconds = 5000) {
    const double end = engine::Time::unscaledTime() + gameSeconds;
    while (engine::Time::unscaledTime() + 1e-6 < end) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
        engine::Engine::instance().step(dt);
    }
    QElapsedTimer real;
    real.start();
    QTimer wake;
    wake.start(10);
    QEventLoop loop;
    while (true) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
        if (real.elapsed() >= realMilliseconds)
            return false;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        engine::Engine::instance().step(0.0f);
    }
}

// Pumps events and zero-length frames (no game time passes) until condition holds, for up to
// realMilliseconds.
inline bool pumpUntil(const std::function<bool()>& condition, int realMilliseconds = 5000) {
    return stepUntil(condition, 0.0, Frame, realMilliseconds);
}

} // namespace GameTime
