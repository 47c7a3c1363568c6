#pragma once

#include <QSizeF>

namespace engine {
class GameObject;
}

namespace kitslot {

// The lit drums the reels turn on: one rounded, shaded strip behind each reel, drawn once per size, so the
// symbols sit in reel windows rather than on the bare board.
namespace ReelDrums {

// count drums spacing apart across board's centre, each size large, placed under board before its reels.
void place(engine::GameObject* board, int count, float spacing, const QSizeF& size);

} // namespace ReelDrums

} // namespace kitslot
