#pragma once

#include "engine/format/Money.h"

namespace slots {

// A spin's win over its total bet, kept as the exact ratio: it keys the board cache, where equal ratios
// (20 on a bet of 10, 40 on 20) are one key, and it sets the odds of the crossing draw.
class Rtp {
public:
    Rtp() = default;
    // A bet not above 0 gives 0.
    Rtp(engine::Money win, engine::Money bet);

    // Whether a draw lies below the ratio.
    bool isAbove(double draw) const;
    bool isAtLeast(qint64 whole) const;

    bool operator==(const Rtp& other) const { return compare(other) == 0; }
    bool operator<(const Rtp& other) const { return compare(other) < 0; }

private:
    int compare(const Rtp& other) const;

    qint64 m_win{0};
    qint64 m_bet{1};
};

} // namespace slots
