#pragma once

#include "engine/render/Sprite.h"

#include <QColor>

namespace ludo::LudoArt {

// The four corner colours in board order: green, blue, yellow, red.
QColor cornerColor(int colorIndex);
// A token: a coloured dome with a light rim and a shadow.
engine::Sprite token(const QColor& color);
// The safe-cell star.
engine::Sprite star(const QColor& color);
// The dice's face: a white rounded cube with a shade.
engine::Sprite diceFace();
// A crown for the winner's row.
engine::Sprite crown();
// Emoji 1 to 6: smile, laugh, sad, angry, surprise, heart.
engine::Sprite emoji(int number);

} // namespace ludo::LudoArt
