#pragma once

#include <functional>
#include <vector>

namespace slotkit {

// A pay-table row: the symbol id wanted at each reel's marker (-1: any symbol), and what it pays.
struct PayLine {
    static constexpr int maxLength = 5;

    std::vector<int> line = std::vector<int>(maxLength, -1);
    int pay = 0;
    int freeSpins = 0;
    bool showEvent = false;
    std::function<void()> LineEvent;
    int payMult = 1;
    int freeSpinsMult = 1;
    bool useWildInFirstPosition = false;

    PayLine() = default;
    PayLine(std::vector<int> positions, int pay, int freeSpins);
    // A copy keeps positions, pay, free spins, the event and the pay multiplier; its free-spin multiplier
    // starts at 1.
    static PayLine copyOf(const PayLine& other);

    // Exactly maxLength positions: the existing ones, then -1.
    void RebuildLine();
    // Rebuilt, with every position at or beyond workLength set to -1.
    void ClampLine(int workLength);
    bool IsEqual(const PayLine& other) const { return line == other.line; }
    static bool ContainEqualLine(const std::vector<PayLine>& list, const PayLine& other);
};

// A scatter row: pays when exactly scattersCount scatter symbols stand in the window.
struct ScatterPay {
    int scattersCount = 0;
    int pay = 0;
    int freeSpins = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    std::function<void()> WinEvent;
};

} // namespace slotkit
