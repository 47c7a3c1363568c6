/*
 * Turns stored text into an int; a number that overflows reads as 0.
 */
#include "ludo/LudoPreferences.h"

namespace ludo {

int LudoPreferences::intValue(const QString& key) const {
    bool ok = false;
    const int number = value(key).trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace ludo
