#pragma once

#include <vector>

namespace slotkit {

// A reel's strip, as the stop positions see it.
struct ReelData {
    std::vector<int> symbOrder;
    int Length() const { return int(symbOrder.size()); }
    int GetSymbolAtPos(int position) const { return symbOrder.at(position); }
};

// The reels' stop positions: one per reel, always strip position 0, so what a reel shows after a spin is
// what its strip holds from position 0 upwards.
class RNG {
public:
    explicit RNG(std::vector<ReelData> reelsData)
        : m_reelsData(std::move(reelsData)), m_randSymb(m_reelsData.size(), 0) {}

    const std::vector<int>& GetRandSymbols() const { return m_randSymb; }

private:
    std::vector<ReelData> m_reelsData;
    std::vector<int> m_randSymb;
};

} // namespace slotkit
