#pragma once

namespace roulette {

// The flat board: the drawn wheel and its ball, the board spaces (the numbers, 00 and the outside bets),
// the chip buttons, the balance, the stake, the timer and the history strip, with Roulette2DManager.
class Roulette2DScene {
public:
    static constexpr const char* Key = "Roulette2D";

    static void build();
};

} // namespace roulette
