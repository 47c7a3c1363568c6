#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The slot data files packaged in the layer's resources, and the JSON parsing they share.
namespace SlotData {
inline constexpr const char* boardLayoutsPath = ":/slots/data/BoardLayouts.json";
inline constexpr const char* payTablePath = ":/slots/data/InstantSlotPayTable.json";

// The bytes of a packaged file; empty when it is missing.
QByteArray read(const char* path);
// The top-level object of a JSON text; nullopt with *error set when the text is not a JSON object.
std::optional<QJsonObject> parseObject(const QByteArray& json, QString* error);
} // namespace SlotData
