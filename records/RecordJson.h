#pragma once

// Reply and payload records are plain structs whose member names are the JSON keys. RECORD(Type, a, b, ...)
// gives a struct its JSON form:
// - serialising writes the members in declaration order (Json keeps insertion order);
// - parsing fills the members whose keys are present, keeps the default of a missing key, ignores unknown
//   keys, and keeps the default of a member whose value has the wrong type (logged), so one odd field
//   from the server never costs the whole reply.
// Text members accept numbers and booleans (servers send ids and amounts either way); number members
// accept numeric text. A null QString (a member left unset) serialises as null, as an unset text field of
// a payload should; texts read from the preference store are never null, so a key never written goes
// out as "".
// Amounts of money are engine::Money members: they read from a JSON number or decimal text exactly as the
// server wrote it, and write as a JSON number (a whole amount as an integer). An amount the client must know
// was sent (a balance it stores) is a std::optional<engine::Money>: missing, null, empty text or not an
// amount, it stays empty. visitFields(record, visit) calls visit(name, member) for every member in
// declaration order.

#include "engine/format/Money.h"
#include "net/JsonReader.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace nlohmann {
template <> struct adl_serializer<QString> {
    static void to_json(ordered_json& j, const QString& s) {
        if (s.isNull())
            j = nullptr;
        else
            j = s.toStdString();
    }
    static void from_json(const ordered_json& j, QString& s);
};
template <> struct adl_serializer<engine::Money> {
    static void to_json(ordered_json& j, const engine::Money& m);
    static void from_json(const ordered_json& j, engine::Money& m);
};
template <> struct adl_serializer<std::optional<engine::Money>> {
    static void to_json(ordered_json& j, const std::optional<engine::Money>& m);
    static void from_json(const ordered_json& j, std::optional<engine::Money>& m);
};
} // namespace nlohmann

namespace records {

using Json = nlohmann::ordered_json;

// Parses text into a record; nullopt when the text is not JSON or not an object (logged, without the text).
template <typename T> std::optional<T> parse(const std::string& text);

// The JSON text of a record, members in declaration order.
template <typename T> std::string serialize(const T& record) {
    return Json(record).dump();
}

// Reads one member leniently; see the file comment.
void read(const Json& j, const char* key, QString& out);
void read(const Json& j, const char* key, int& out);
void read(const Json& j, const char* key, long long& out);
void read(const Json& j, const char* key, double& out);
void read(const Json& j, const char* key, float& out);
void read(const Json& j, const char* key, bool& out);
void read(const Json& j, const char* key, engine::Money& out);
void read(const Json& j, const char* key, std::optional<engine::Money>& out);
void read(const Json& j, const char* key, std::vector<int>& out);
void read(const Json& j, const char* key, std::vector<long long>& out);
void read(const Json& j, const char* key, std::vector<double>& out);
void read(const Json& j, const char* key, std::vector<float>& out);
void warnMismatch(const char* key, const char* what);

template <typename T> void read(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return;
    try {
        out = it->template get<T>();
    } catch (const Json::exception& e) {
        warnMismatch(key, e.what());
    }
}

template <typename T> std::optional<T> parse(const std::string& text) {
    const std::optional<Json> j = net::JsonReader::parse(text.data(), text.size());
    if (!j || !j->is_object()) {
        warnMismatch("(reply)", "not a JSON object");
        return std::nullopt;
    }
    try {
        return j->get<T>();
    } catch (const Json::exception& e) {
        warnMismatch("(reply)", e.what());
        return std::nullopt;
    }
}

} // namespace records

#define RECORD_WRITE_MEMBER(member) j[#member] = r.member;
#define RECORD_READ_MEMBER(member) records::read(j, #member, r.member);
#define RECORD_VISIT_MEMBER(member) visit(#member, r.member);

#define RECORD(Type, ...)                                                                                    \
    inline void to_json(::records::Json& j, const Type& r) {                                                 \
        j = ::records::Json::object();                                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RECORD_WRITE_MEMBER, __VA_ARGS__))                          \
    }                                                                                                        \
    inline void from_json(const ::records::Json& j, Type& r) {                                               \
        if (!j.is_object())                                                                                  \
            return;                                                                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RECORD_READ_MEMBER, __VA_ARGS__))                           \
    }                                                                                                        \
    template <typename Visit> void visitFields(const Type& r, Visit&& visit) {                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RECORD_VISIT_MEMBER, __VA_ARGS__))                          \
    }
