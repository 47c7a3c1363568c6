#pragma once

#include <QString>

#include <optional>

namespace slots {

// The board shapes of the instant slot, rows x columns; the values are the scene's.
enum class BoardLayout {
    Layout3x3 = 0,
    Layout3x4 = 1,
    Layout3x5 = 2,
    Layout4x4 = 3,
    Layout4x5 = 4,
    Layout5x5 = 5,
    Layout6x5 = 6,
    Layout6x6 = 7,
};

// "Layout3x5" and back; nullopt for a name that is not a layout.
QString boardLayoutName(BoardLayout layout);
std::optional<BoardLayout> boardLayoutFromName(const QString& name);

} // namespace slots
