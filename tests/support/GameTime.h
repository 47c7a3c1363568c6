#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "support/EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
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
                      int realMilliseconds = support::EventWaitMs) {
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
inline bool pumpUntil(const std::function<bool()>& condition, int realMilliseconds = support::EventWaitMs) {
    return stepUntil(condition, 0.0, Frame, realMilliseconds);
}

// Steps frames of dt, each after waiting up to 4 ms of real time for events, until condition holds: game time
// paced by real time, so replies and the game-time delays that follow them both happen. After gameSeconds of
// game time, frames keep to the pace of real time (dt at most) until realMilliseconds have passed since the
// start, for replies still on their way; 0 ends it with the game time.
inline bool pacedUntil(const std::function<bool()>& condition, double gameSeconds, float dt = Frame,
                       int realMilliseconds = support::EventWaitMs) {
    const double end = engine::Time::unscaledTime() + gameSeconds;
    QElapsedTimer real;
    real.start();
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    QTimer wake;
    wake.start(4);
    QEventLoop loop;
    while (true) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
        const bool gameTimeUp = engine::Time::unscaledTime() >= end;
        if (gameTimeUp && real.elapsed() >= realMilliseconds)
            return false;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        const float passed = float(double(sinceFrame.nsecsElapsed()) / 1e9);
        sinceFrame.restart();
        engine::Engine::instance().step(gameTimeUp ? std::min(dt, passed) : dt);
    }
}

} // namespace GameTime
