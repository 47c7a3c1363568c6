/*
 * Turns the server's grid letters into symbol numbers one by one, keeping their order.
 */
#include "slotroom/ReelGrid.h"

#include "slotroom/Log.h"

namespace slotroom {

std::optional<int> ReelGrid::symbolOf(const QString& letter) {
    if (letter == QLatin1String("A"))
        return 1;
    if (letter == QLatin1String("B"))
        return 2;
    if (letter == QLatin1String("C"))
        return 3;
    if (letter == QLatin1String("W"))
        return 4;
    if (letter == QLatin1String("*"))
        return 0;
    return std::nullopt;
}

std::vector<int> ReelGrid::map(const std::vector<QString>& letters) {
    std::vector<int> grid;
    for (const QString& letter : letters) {
        // A letter without a number adds no cell, so the grid gets shorter and later cells move
        // up. Callers have to check the size before they index by row and reel.
        if (const std::optional<int> symbol = symbolOf(letter))
            grid.push_back(*symbol);
        else
            qCCritical(lcSlotroom).noquote() << "Unmapped value: " + letter;
    }
    return grid;
}

} // namespace slotroom
