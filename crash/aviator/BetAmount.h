#pragma once

#include <QString>

namespace crash {

// A bet panel's stake controls: the amount shown, the plus button's step and the bet button's caption.
// The minus button takes off one unit (10 on the first panel, 1000 on the second) unless the amount is
// exactly one unit, and never goes below 1; on the second panel the plus step then follows the amount.
class BetAmount {
public:
    BetAmount(int unit, bool stepFollowsMinus) : m_unit(unit), m_stepFollowsMinus(stepFollowsMinus) {}

    void fixed(int amount);
    void plus();
    void minus();

    int amount() const { return m_amount; }
    int step() const { return m_step; }
    QString label() const { return QString::number(m_amount); }
    const QString& caption() const { return m_caption; }

private:
    int m_unit;
    bool m_stepFollowsMinus;
    int m_amount = 0;
    int m_step = 0;
    QString m_caption;
};

} // namespace crash
