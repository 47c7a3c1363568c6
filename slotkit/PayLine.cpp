/*
 * Builds, copies, pads and compares pay-table rows; the positions alone decide whether two rows
 * are equal, not their pays.
 */
#include "slotkit/PayLine.h"

#include <algorithm>

namespace slotkit {

PayLine::PayLine(std::vector<int> positions, int pay, int freeSpins)
    : line(std::move(positions)), pay(pay), freeSpins(freeSpins) {}

PayLine PayLine::copyOf(const PayLine& other) {
    PayLine copy(other.line, other.pay, other.freeSpins);
    copy.showEvent = other.showEvent;
    copy.LineEvent = other.LineEvent;
    copy.payMult = other.payMult;
    copy.useWildInFirstPosition = other.useWildInFirstPosition;
    return copy;
}

void PayLine::RebuildLine() {
    // Pads a short line and cuts a long one: {4, 2} becomes {4, 2, -1, -1, -1}.
    line.resize(maxLength, -1);
}

void PayLine::ClampLine(int workLength) {
    RebuildLine();
    // A negative workLength counts as 0 and clears the whole line; 3 clears positions 3 and 4;
    // maxLength or more clears nothing.
    for (int i = std::max(workLength, 0); i < maxLength; ++i)
        line[i] = -1;
}

bool PayLine::ContainEqualLine(const std::vector<PayLine>& list, const PayLine& other) {
    return std::any_of(list.begin(), list.end(), [&](const PayLine& row) { return row.IsEqual(other); });
}

} // namespace slotkit
