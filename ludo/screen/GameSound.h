#pragma once

#include <QString>

namespace ludo {

// Plays one of the client's sound effects unless the game's sound toggle ("isSound") is off; the client's
// own sound setting applies as well.
void playGameEffect(const QString& clip);

// The clip of emoji 1 to 6.
QString emojiClip(int emoji);

} // namespace ludo
