#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace slotroom {

// The server's grid letters as the room's symbol numbers.
namespace ReelGrid {

constexpr int Rows = 3;
constexpr int Reels = 5;

// "A" 1, "B" 2, "C" 3, "W" 4, "*" 0; nothing for any other letter.
std::optional<int> symbolOf(const QString& letter);
// The mapped grid; unmapped letters are logged and left out.
std::vector<int> map(const std::vector<QString>& letters);

} // namespace ReelGrid

} // namespace slotroom
