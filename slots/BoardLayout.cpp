#include "slots/BoardLayout.h"

#include <array>

namespace slots {

namespace {
constexpr std::array<const char*, 8> names = {"Layout3x3", "Layout3x4", "Layout3x5", "Layout4x4",
                                              "Layout4x5", "Layout5x5", "Layout6x5", "Layout6x6"};
}

QString boardLayoutName(BoardLayout layout) {
    return QString::fromLatin1(names.at(static_cast<int>(layout)));
}

std::optional<BoardLayout> boardLayoutFromName(const QString& name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i]))
            return static_cast<BoardLayout>(i);
    }
    return std::nullopt;
}

} // namespace slots
