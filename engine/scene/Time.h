#pragma once

namespace engine {

// Game time of the running Engine, advanced once per Engine::step(). The app steps it from the window's
// frames; tests step it by hand. Reading it needs an Engine.
class Time {
public:
    static constexpr int DefaultFrameRate = 30;
    static constexpr int HighestFrameRate = 120;

    // Seconds of game time of this frame: unscaledDeltaTime() * timeScale(). Inside fixedUpdate() it is the
    // fixed step.
    static float deltaTime();
    // Seconds the app reported for this frame, whatever the time scale.
    static float unscaledDeltaTime();
    // Factor from real to game time; 0 freezes game time (scaled waits hold, unscaled waits go on).
    // Negative values are taken as 0.
    static float timeScale();
    static void setTimeScale(float scale);
    // Seconds of game time since the engine started.
    static double time();
    // Seconds of unscaled time since the engine started.
    static double unscaledTime();
    // Frames stepped so far; the first frame is 1.
    static long long frameCount();
    // Length of one fixedUpdate() step in game time, 0.02 s unless changed; values <= 0 are ignored.
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
    // Frames a second the app's window aims at while the screen moves: a phone's pace of 30 until a screen
    // asks for another; 0 or less goes back to 30, more than 120 counts as 120.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
};

} // namespace engine
