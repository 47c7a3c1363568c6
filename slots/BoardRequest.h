#pragma once

namespace slots {

// What one board search is asked for.
struct BoardRequest {
    // The spin's win divided by its total bet: the crossing draw's odds and the cache key.
    float rtp{0};
    // The amount the board must pay.
    float moneyToGiveRound{0};
    // A free spin of a series: its win goes to the shown balance only.
    bool freeSpinInstance{false};
    // The spin triggers free spins: the board shows scatters and the report carries freeSpinPayout.
    bool isFreeSpin{false};
    float currentBetPerLine{0};
    // correctFreeSPinpayout + basePayout, reported in place of the board's payout on a triggering spin.
    float freeSpinPayout{0};
};

} // namespace slots
