#pragma once

#include <QColor>
#include <QStringView>

#include <optional>

namespace engine {

// Colour texts as scene data, rich-text tags and controllers write them. The alpha of "#RRGGBBAA" and
// "#RGBA" comes last, as in HTML; QColor's own parser reads eight digits as #AARRGGBB, so every colour
// text goes through here instead.
class ColorUtility {
public:
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case) or an SVG colour name ("red",
    // "white"); nothing for any other text.
    static std::optional<QColor> tryParseHtmlString(QStringView text);
};

} // namespace engine
