#include "slots/SymbolArt.h"

#include "engine/render/ProceduralArt.h"

#include <QColor>

namespace slots {

std::vector<engine::Sprite> SymbolArt::normalSymbols(int count) {
    std::vector<engine::Sprite> sprites;
    for (int i = 0; i < count; ++i)
        sprites.push_back(
            engine::ProceduralArt::chip(i + 1, QColor::fromHsvF(float(i) / float(count), 0.75f, 0.9f)));
    return sprites;
}

engine::Sprite SymbolArt::wild() {
    return engine::ProceduralArt::panel(QSize(96, 96), QColor(0xF5, 0xC5, 0x18), 24.0f);
}

engine::Sprite SymbolArt::scatter() {
    return engine::ProceduralArt::circle(96, QColor(0xB0, 0x3A, 0xE0));
}

} // namespace slots
