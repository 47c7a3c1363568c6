#pragma once

#include <QString>

namespace ludo {

// The longest name the dashboard and the seats have room for, in characters.
inline constexpr int PlayerNameLimit = 16;

// The name an edit leaves: the entry without control characters and outer spaces, inner runs of spaces
// made one, cut to PlayerNameLimit; the stored name when nothing is left of the entry.
QString editedName(const QString& entry, const QString& stored);

} // namespace ludo
