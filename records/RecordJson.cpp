/*
 * Turns loosely typed JSON values into typed record members and amounts back into JSON. Number and
 * list reads go through helpers that report a misfit as false and write the result only after
 * every check has passed; the text and amount serializers throw type_error instead. The read
 * overloads sit on top: they look up the key, run the conversion and turn either kind of failure
 * into a log line, so the member keeps what it held and the rest of the record is still read.
 */
#include "records/RecordJson.h"

#include "records/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Numbers as text, as the server's other clients would print them: integers without a fraction.
std::string numberText(const records::Json& j) {
    if (j.is_number_integer() || j.is_number_unsigned())
        return j.dump();
    // 5.0 becomes "5" and 12.5 stays "12.5". Below 1e15 the cast to long long is exact; larger
    // values keep the form dump gives them.
    double d = j.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<long long>(d));
    return j.dump();
}

// A value an integer field cannot hold exactly (out of range or with a fraction) is a mismatch, never a
// wrapped or truncated number: 4294967496 must not read as 200, nor 200.9 as 200.
template <typename N> bool fitsInteger(long long v) {
    return v >= std::numeric_limits<N>::min() && v <= std::numeric_limits<N>::max();
}

// The unsigned test must come first: is_number_integer is also true for unsigned values, and
// reading one above the long long maximum as signed would wrap it.
template <typename N> bool convertInteger(const records::Json& v, N& out) {
    long long whole = 0;
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return false;
        whole = static_cast<long long>(u);
    } else if (v.is_number_integer()) {
        whole = v.get<long long>();
    } else {
        // A fraction form is accepted when it is whole: 200.0 gives 200.
        const double d = v.get<double>();
        // 2^63 is exactly representable; every double below it converts without overflow.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -0x1p63 || d >= 0x1p63)
            return false;
        whole = static_cast<long long>(d);
    }
    if (!fitsInteger<N>(whole))
        return false;
    out = static_cast<N>(whole);
    return true;
}

// The range test precedes the cast because a double beyond the target's range has no defined
// conversion: 1e39 is a valid double but exceeds float.
template <typename N> bool convertReal(double d, N& out) {
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<N>::max()))
        return false;
    out = static_cast<N>(d);
    return true;
}

// One number from a value: a JSON number or numeric text; null and empty text keep the default.
template <typename N> bool readValue(const records::Json& value, N& out) {
    const records::Json* it = &value;
    // True without a write means "nothing to read": out keeps its default and the caller logs
    // nothing.
    if (it->is_null())
        return true;
    if (it->is_number()) {
        if constexpr (std::is_integral_v<N>)
            return convertInteger(*it, out);
        else
            return convertReal(it->get<double>(), out);
    }
    // Booleans, arrays and objects are mismatches for a number.
    if (!it->is_string())
        return false;
    bool ok = false;
    const QString text = QString::fromStdString(it->get<std::string>()).trimmed();
    if (text.isEmpty())
        return true;
    // Text is stricter than a JSON number here: "12" reads as 12, but "12.0" fails although the
    // number 12.0 passes.
    if constexpr (std::is_integral_v<N>) {
        const long long v = text.toLongLong(&ok);
        if (!ok || !fitsInteger<N>(v))
            return false;
        out = static_cast<N>(v);
        return true;
    } else {
        const double v = text.toDouble(&ok);
        return ok && convertReal(v, out);
    }
}

// A missing key counts as success, so false means that a value was present and did not fit.
template <typename N> bool readNumber(const records::Json& j, const char* key, N& out) {
    auto it = j.find(key);
    return it == j.end() || readValue(*it, out);
}

// A list of numbers reads whole or not at all: one element its type cannot hold keeps the default list.
template <typename N> bool readList(const records::Json& j, const char* key, std::vector<N>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return true;
    if (!it->is_array())
        return false;
    // The elements start at zero, and a null or empty text element stays so, which keeps the
    // positions aligned: [1,null,3] reads as 1, 0, 3.
    std::vector<N> items(it->size());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!readValue((*it)[i], items[i]))
            return false;
    // The list is replaced only now, so a failure halfway leaves no partly filled result:
    // [1,"x",3] changes nothing.
    out = std::move(items);
    return true;
}

} // namespace

// Null gives a null QString, which is written back as null. Arrays and objects have no text form
// and throw.
void nlohmann::adl_serializer<QString>::from_json(const ordered_json& j, QString& s) {
    if (j.is_string())
        s = QString::fromStdString(j.get<std::string>());
    else if (j.is_number())
        s = QString::fromStdString(numberText(j));
    else if (j.is_boolean())
        s = j.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    else if (j.is_null())
        s = QString();
    else
        throw nlohmann::detail::type_error::create(302, "text expected", &j);
}

void nlohmann::adl_serializer<engine::Money>::to_json(ordered_json& j, const engine::Money& m) {
    if (m.units() % engine::Money::unitsPerWhole == 0)
        j = m.units() / engine::Money::unitsPerWhole;
    else
        j = m.toDouble();
}

// Whole numbers go through fromWhole, avoiding a detour through double; 999999999999 is the
// largest one accepted. Blank text and null both mean zero here. Any other kind leaves value empty
// and ends in the throw, before m is touched.
void nlohmann::adl_serializer<engine::Money>::from_json(const ordered_json& j, engine::Money& m) {
    std::optional<engine::Money> value;
    if (j.is_number_integer() || j.is_number_unsigned()) {
        long long whole = 0;
        if (convertInteger(j, whole) && std::llabs(whole) < 1000000000000LL)
            value = engine::Money::fromWhole(whole);
    } else if (j.is_number()) {
        value = engine::Money::fromDouble(j.get<double>());
    } else if (j.is_string()) {
        const QString text = QString::fromStdString(j.get<std::string>()).trimmed();
        value = text.isEmpty() ? engine::Money() : engine::Money::parse(text);
    } else if (j.is_null()) {
        value = engine::Money();
    }
    if (!value)
        throw nlohmann::detail::type_error::create(302, "amount expected", &j);
    m = *value;
}

// An absent amount is written as an explicit null, so its key still appears in the output.
void nlohmann::adl_serializer<std::optional<engine::Money>>::to_json(ordered_json& j,
                                                                     const std::optional<engine::Money>& m) {
    if (m)
        j = *m;
    else
        j = nullptr;
}

// A value that is no amount throws from get before the assignment, so m keeps its former state;
// null and blank text empty it.
void nlohmann::adl_serializer<std::optional<engine::Money>>::from_json(const ordered_json& j,
                                                                       std::optional<engine::Money>& m) {
    // No amount, unlike the zero an empty text gives a plain amount member.
    if (j.is_null() || (j.is_string() && QString::fromStdString(j.get<std::string>()).trimmed().isEmpty()))
        m.reset();
    else
        m = j.get<engine::Money>();
}

namespace records {

// The log line carries the key and the caller's reason, not the value received.
void warnMismatch(const char* key, const char* what) {
    qCWarning(lcRecords) << "ignored field" << key << ":" << what;
}

// Containers are refused up front because the serializer would throw on them and nothing here
// catches it. Unlike the number and amount reads, an explicit null does overwrite out, with a null
// QString.
void read(const Json& j, const char* key, QString& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (it->is_object() || it->is_array()) {
        warnMismatch(key, "text expected");
        return;
    }
    it->get_to(out);
}

// The type of out selects the range check: 3000000000 is a mismatch here but fits the long long
// overload.
void read(const Json& j, const char* key, int& out) {
    if (!readNumber(j, key, out))
        warnMismatch(key, "integer expected");
}

void read(const Json& j, const char* key, long long& out) {
    if (!readNumber(j, key, out))
        warnMismatch(key, "integer expected");
}

void read(const Json& j, const char* key, double& out) {
    if (!readNumber(j, key, out))
        warnMismatch(key, "number expected");
}

void read(const Json& j, const char* key, float& out) {
    if (!readNumber(j, key, out))
        warnMismatch(key, "number expected");
}

// One bad element costs the whole list and gives one log line, since readList does not tell which
// element failed.
void read(const Json& j, const char* key, std::vector<int>& out) {
    if (!readList(j, key, out))
        warnMismatch(key, "list of integers expected");
}

void read(const Json& j, const char* key, std::vector<long long>& out) {
    if (!readList(j, key, out))
        warnMismatch(key, "list of integers expected");
}

void read(const Json& j, const char* key, std::vector<double>& out) {
    if (!readList(j, key, out))
        warnMismatch(key, "list of numbers expected");
}

void read(const Json& j, const char* key, std::vector<float>& out) {
    if (!readList(j, key, out))
        warnMismatch(key, "list of numbers expected");
}

// Catching here confines a bad amount to its own member; otherwise the exception would end the
// reading of the whole record.
void read(const Json& j, const char* key, engine::Money& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return;
    try {
        it->get_to(out);
    } catch (const Json::exception&) {
        warnMismatch(key, "amount expected");
    }
}

// Null returns early and leaves out alone, while blank text reaches the serializer and empties it.
// The two agree for a freshly built record, whose optional starts empty.
void read(const Json& j, const char* key, std::optional<engine::Money>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return;
    try {
        it->get_to(out);
    } catch (const Json::exception&) {
        warnMismatch(key, "amount expected");
    }
}

// Any non-zero integer is true. Text must be exactly "true" or "false", so "True", "1" and the
// number 1.0 are logged and keep the default.
void read(const Json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return;
    if (it->is_boolean())
        out = it->get<bool>();
    else if (it->is_number_integer())
        out = it->get<long long>() != 0;
    else if (it->is_string() && (*it == "true" || *it == "false"))
        out = *it == "true";
    else
        warnMismatch(key, "boolean expected");
}

} // namespace records
