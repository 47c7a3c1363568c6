#include "slots/Rtp.h"

namespace slots {

Rtp::Rtp(engine::Money win, engine::Money bet) {
    if (bet.isPositive()) {
        m_win = win.units();
        m_bet = bet.units();
    }
}

bool Rtp::isAbove(double draw) const {
    return double(m_win) > draw * double(m_bet);
}

bool Rtp::isAtLeast(qint64 whole) const {
    return __int128(m_win) >= __int128(whole) * m_bet;
}

int Rtp::compare(const Rtp& other) const {
    // Both bets are positive, so the cross products order the ratios.
    const __int128 left = __int128(m_win) * other.m_bet;
    const __int128 right = __int128(other.m_win) * m_bet;
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace slots
