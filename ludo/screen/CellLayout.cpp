/*
 * Looks up fixed offsets, drawing orders and scales for tokens sharing a cell, shrinking them as
 * the count grows. Slot i belongs to the i-th token on the cell. Counts of 5 to 7 reuse the row of
 * four and add a second row in front.
 */
#include "ludo/screen/CellLayout.h"

namespace ludo {

namespace {

constexpr int BaseOrder = 301;

std::vector<CellSlot> fourAcross(float scale) {
    return {{{-20, 0}, BaseOrder, scale},
            {{-7, 0}, BaseOrder + 1, scale},
            {{7, 0}, BaseOrder + 2, scale},
            {{20, 0}, BaseOrder + 3, scale}};
}

} // namespace

std::vector<CellSlot> cellLayout(int count) {
    switch (count) {
    case 1:
        return {{{0, 0}, BaseOrder, 1.0f}};
    case 2:
        return {{{-10, 0}, BaseOrder, 0.8f}, {{10, 0}, BaseOrder + 1, 0.8f}};
    case 3:
        // The first token stands in the middle, the second on the left and on top, the third on
        // the right and at the back.
        return {{{0, 0}, BaseOrder + 1, 0.7f}, {{-20, 0}, BaseOrder + 2, 0.7f}, {{20, 0}, BaseOrder, 0.7f}};
    case 4:
        return fourAcross(0.6f);
    case 5:
    case 6:
    case 7: {
        std::vector<CellSlot> slots = fourAcross(0.5f);
        const std::vector<QPointF> second = count == 5   ? std::vector<QPointF>{{0, -5}}
                                            : count == 6 ? std::vector<QPointF>{{-10, -5}, {10, -5}}
                                                         : std::vector<QPointF>{{-15, -5}, {0, -5}, {15, -5}};
        for (const QPointF& offset : second)
            slots.push_back({offset, BaseOrder + int(slots.size()), 0.5f});
        return slots;
    }
    default:
        // Zero and negative counts end here too, so callers must check the size before indexing.
        return {};
    }
}

} // namespace ludo
