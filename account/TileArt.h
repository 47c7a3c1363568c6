#pragma once

#include "engine/render/Sprite.h"

#include <QColor>
#include <QSize>
#include <QString>

namespace account {

// The picture of a home tile: the tile's colour as a panel with its game drawn on it (cards, a wheel, dice,
// coins, reels, the plane, the Ludo board ...) above a darker band that carries the caption. The game is
// chosen by the tile's download key; a key without a drawing of its own gets a stack of chips.
class TileArt {
public:
    // The band under the picture that the caption sits on, as a share of the tile's height.
    static constexpr double CaptionBand = 0.26;

    static engine::Sprite tile(const QString& key, const QSize& size, const QColor& color);
    // Whether key's game has a drawing of its own rather than the chips.
    static bool hasDrawing(const QString& key);
};

} // namespace account
