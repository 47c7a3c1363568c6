#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <nlohmann/json.hpp>

namespace slots {

// The slot data files packaged in the layer's resources, and the JSON reading they share.
namespace SlotData {
using Json = nlohmann::ordered_json;

inline constexpr const char* boardLayoutsPath = ":/slots/data/BoardLayouts.json";
inline constexpr const char* payTablePath = ":/slots/data/InstantSlotPayTable.json";

// The bytes of a packaged file; empty when it is missing.
QByteArray read(const char* path);
// The top-level object of a JSON text; nullopt with *error set when the text is not a JSON object.
std::optional<Json> parseObject(const QByteArray& json, QString* error);

// A member of an object read leniently: a missing member, a non-object or a value of another type reads
// as the fallback (an empty array or text, or `fallback` for a whole number within int's range).
int intValue(const Json& object, const char* key, int fallback = 0);
QString stringValue(const Json& object, const char* key);
const Json& arrayValue(const Json& object, const char* key);
QString stringOf(const Json& value);
} // namespace SlotData

} // namespace slots
