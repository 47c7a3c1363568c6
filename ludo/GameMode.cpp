/*
 * Translates game modes to their text names and back; both functions must use the same spellings,
 * and matching is case-sensitive.
 */
#include "ludo/GameMode.h"

namespace ludo {

std::optional<GameMode> gameModeFromName(const QString& name) {
    if (name == QLatin1String("CLASSIC"))
        return GameMode::Classic;
    if (name == QLatin1String("DICE"))
        return GameMode::Dice;
    if (name == QLatin1String("NUMBER"))
        return GameMode::Number;
    return std::nullopt;
}

QString gameModeName(GameMode mode) {
    switch (mode) {
    case GameMode::Classic:
        return QStringLiteral("CLASSIC");
    case GameMode::Dice:
        return QStringLiteral("DICE");
    case GameMode::Number:
        return QStringLiteral("NUMBER");
    }
    // Reached only by a value outside the enumerators, and gives an empty name.
    return {};
}

} // namespace ludo
