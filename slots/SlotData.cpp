/*
 * Loads files packaged as Qt resources, parses JSON text into an object and reads its members with
 * a fallback for whatever is missing or of the wrong type. Only parsing gives an error text; the
 * member readers stay silent, so callers must check the values they get.
 */
#include "slots/SlotData.h"

#include "net/JsonReader.h"

#include <QFile>

#include <cmath>
#include <limits>

// Resources of a static library are linked only when something names them.
static void initSlotResources() {
    // The macro declares a function, so it must be expanded outside any namespace.
    Q_INIT_RESOURCE(slots);
}

namespace slots {

namespace {
// Far deeper than any slot data file nests.
constexpr int maxDepth = 64;

const SlotData::Json* member(const SlotData::Json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
} // namespace

QByteArray SlotData::read(const char* path) {
    static const bool registered = (initSlotResources(), true);
    Q_UNUSED(registered);
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::optional<SlotData::Json> SlotData::parseObject(const QByteArray& json, QString* error) {
    std::string parseError;
    std::optional<Json> document =
        net::JsonReader::parse(json.constData(), std::size_t(json.size()), maxDepth, &parseError);
    if (!document) {
        *error = QStringLiteral("not JSON: %1").arg(QString::fromStdString(parseError));
        return std::nullopt;
    }
    if (!document->is_object()) {
        *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return document;
}

int SlotData::intValue(const Json& object, const char* key, int fallback) {
    const Json* value = member(object, key);
    if (!value || !value->is_number())
        return fallback;
    // Going through double lets 3.0 count as 3, while 3.5 falls back; the range is checked first
    // because casting a value int cannot hold is undefined.
    const double number = value->get<double>();
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return fallback;
    return int(number);
}

QString SlotData::stringValue(const Json& object, const char* key) {
    const Json* value = member(object, key);
    return value ? stringOf(*value) : QString();
}

const SlotData::Json& SlotData::arrayValue(const Json& object, const char* key) {
    // Static because a reference to it is returned; a found array instead lives only as long as
    // the object it belongs to.
    static const Json empty = Json::array();
    const Json* value = member(object, key);
    return value && value->is_array() ? *value : empty;
}

QString SlotData::stringOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get_ref<const std::string&>()) : QString();
}

} // namespace slots
