/*
 * Changes the stake and rebuilds its caption together; a refused press leaves amount, step and
 * caption untouched.
 */
#include "crash/aviator/BetAmount.h"

#include <limits>

namespace crash {

void BetAmount::fixed(int amount) {
    m_amount = amount;
    m_step = amount;
    m_caption = QStringLiteral("Bet \n") + label();
}

void BetAmount::plus() {
    // Tested before adding, because signed overflow is undefined.
    if (m_amount > std::numeric_limits<int>::max() - m_step)
        return;
    m_amount += m_step;
    m_caption = QStringLiteral("Bet\n ") + label();
}

void BetAmount::minus() {
    // With unit 10, 25 goes to 15, then 5, then is refused, while exactly 10 stays 10.
    const int lowered = m_amount == m_unit ? m_amount : m_amount - m_unit;
    if (lowered < 1)
        return;
    m_amount = lowered;
    m_caption = QStringLiteral("Bet\n ") + label();
    if (m_stepFollowsMinus)
        m_step = lowered;
}

} // namespace crash
