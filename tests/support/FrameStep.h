#pragma once

#include "support/GameTime.h"

// Game time in frames of 0.125 s, a length floats hold exactly, so frame counts and tween ends are exact.
// Header-only so that it links into no other test.
constexpr float Dt = 0.125f;

inline void step(int frames = 1) {
    GameTime::stepFrames(frames, Dt);
}
