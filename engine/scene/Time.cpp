/*
 * Gives static access to the clock held by the Engine instance; the setters bring their input into
 * range before storing it, and the stepping of the clock happens elsewhere.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Engine.h"

#include <algorithm>

namespace engine {

float Time::deltaTime() {
    const auto& clock = Engine::instance().m_clock;
    // Code shared by update and fixedUpdate() can thus use one call and get the step that fits.
    return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}

float Time::unscaledDeltaTime() {
    return Engine::instance().m_clock.unscaledDeltaTime;
}

float Time::timeScale() {
    return Engine::instance().m_clock.timeScale;
}

void Time::setTimeScale(float scale) {
    // Written as a test for greater than zero so that NaN also ends up as 0.
    Engine::instance().m_clock.timeScale = scale > 0.0f ? scale : 0.0f;
}

double Time::time() {
    return Engine::instance().m_clock.time;
}

double Time::unscaledTime() {
    return Engine::instance().m_clock.unscaledTime;
}

long long Time::frameCount() {
    return Engine::instance().m_clock.frameCount;
}

float Time::fixedDeltaTime() {
    return Engine::instance().m_clock.fixedDeltaTime;
}

void Time::setFixedDeltaTime(float step) {
    if (step > 0.0f)
        Engine::instance().m_clock.fixedDeltaTime = step;
}

int Time::targetFrameRate() {
    return Engine::instance().m_clock.targetFrameRate;
}

void Time::setTargetFrameRate(int framesPerSecond) {
    // For example, 60 is kept, 240 becomes 120 and -1 becomes 30.
    Engine::instance().m_clock.targetFrameRate =
        framesPerSecond <= 0 ? DefaultFrameRate : std::min(framesPerSecond, HighestFrameRate);
}

} // namespace engine
