/*
 * Formats one win as a line of text, giving the number of tiles instead of listing them.
 */
#include "slotkit/WinData.h"

namespace slotkit {

QString WinData::toString() const {
    return QStringLiteral("symbols: %1, pay: %2, freeSpins: %3, payMult: %4, freeSpinsMult: %5")
        .arg(symbols.size())
        .arg(pay)
        .arg(freeSpins)
        .arg(payMult)
        .arg(freeSpinsMult);
}

} // namespace slotkit
