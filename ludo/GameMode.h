#pragma once

#include <QString>

#include <optional>

namespace ludo {

// The three ways to play; the launch configuration names them in its lobby data's gameModeName.
enum class GameMode { Classic, Dice, Number };

// The mode of "CLASSIC", "DICE" or "NUMBER"; nullopt for any other text.
std::optional<GameMode> gameModeFromName(const QString& name);
QString gameModeName(GameMode mode);

} // namespace ludo
