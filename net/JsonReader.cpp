/*
 * Parses JSON in two stages: simdjson checks the text and builds its own document, then Builder
 * copies that into an nlohmann tree, enforcing the depth limit and text validity on the way.
 * parse() picks the parser by input size and parseWith() runs both stages. The simdjson elements
 * point into the parser's buffers, so the copy has to be finished before that parser is used again
 * or destroyed.
 */
#include "JsonReader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <simdjson.h>

namespace net {

namespace {

using Json = nlohmann::ordered_json;
namespace dom = simdjson::dom;

enum class Refusal { None, TooDeep, BadText };

// Serves a single document: a depth or text refusal is recorded in m_refusal, is not cleared
// again, and stops the whole walk, leaving the output partly built.
class Builder {
public:
    Builder(int maxDepth, bool checkText) : m_maxDepth(std::max(maxDepth, 1)), m_checkText(checkText) {}

    Refusal refusal() const { return m_refusal; }

    // Recursion is bounded by maxDepth, which is checked before descending.
    bool build(dom::element element, Json& out, int depth) {
        // The type is known in each case, so the value can be read without checking for an error.
        switch (element.type()) {
        case dom::element_type::NULL_VALUE:
            out = nullptr;
            return true;
        case dom::element_type::BOOL:
            out = bool(element.get_bool().value_unsafe());
            return true;
        case dom::element_type::INT64: {
            const int64_t i = element.get_int64().value_unsafe();
            // simdjson reports 25000 as a signed integer. Storing it unsigned makes
            // is_number_unsigned() true, which the Engine.IO handshake check depends on.
            if (i >= 0)
                out = Json::number_unsigned_t(i);
            else
                out = Json::number_integer_t(i);
            return true;
        }
        case dom::element_type::UINT64:
            out = Json::number_unsigned_t(element.get_uint64().value_unsafe());
            return true;
        case dom::element_type::DOUBLE:
            out = element.get_double().value_unsafe();
            return true;
        case dom::element_type::STRING: {
            const std::string_view text = element.get_string().value_unsafe();
            if (!checkText(text))
                return false;
            out = std::string(text);
            return true;
        }
        case dom::element_type::ARRAY:
            // A root scalar is at depth 0 and a root array at 1, so [[1]] needs a maxDepth of at
            // least 2.
            return buildArray(element.get_array().value_unsafe(), out, depth + 1);
        case dom::element_type::OBJECT:
            return buildObject(element.get_object().value_unsafe(), out, depth + 1);
        }
        return false;
    }

private:
    // simdjson decodes an escaped lone low surrogate ("\udc00") into bytes that are not UTF-8.
    bool checkText(std::string_view text) {
        if (m_checkText && !simdjson::validate_utf8(text.data(), text.size())) {
            m_refusal = Refusal::BadText;
            return false;
        }
        return true;
    }

    bool enter(int depth) {
        if (depth > m_maxDepth) {
            m_refusal = Refusal::TooDeep;
            return false;
        }
        return true;
    }

    bool buildArray(dom::array array, Json& out, int depth) {
        if (!enter(depth))
            return false;
        out = Json::array();
        auto& elements = out.get_ref<Json::array_t&>();
        elements.reserve(array.size());
        // Elements are built in place in the parent's storage. The reference stays valid during
        // the recursion, which adds to the child and not to this array.
        for (dom::element element : array)
            if (!build(element, elements.emplace_back(), depth))
                return false;
        return true;
    }

    bool buildObject(dom::object object, Json& out, int depth) {
        if (!enter(depth))
            return false;
        out = Json::object();
        auto& map = out.get_ref<Json::object_t&>();
        // Repeated keys are counted too, so the reserved room covers the final member count.
        const std::size_t size = object.size();
        map.reserve(size);
        // Few members: a linear look-up for repeated keys beats hashing.
        if (size <= 16) {
            for (dom::key_value_pair member : object) {
                if (!checkText(member.key))
                    return false;
                auto it = std::find_if(map.begin(), map.end(),
                                       [&](const auto& m) { return m.first == member.key; });
                // A repeated key reuses its slot, and build() overwrites the earlier value there:
                // {"a":1,"b":2,"a":3} ends as a=3, b=2.
                Json& slot =
                    it == map.end() ? map.emplace_back(std::string(member.key), Json()).second : it->second;
                if (!build(member.value, slot, depth))
                    return false;
            }
            return true;
        }
        // Maps a key to its position in map. The keys are views into the simdjson document, which
        // outlives this call, so nothing is copied for the look-up.
        std::unordered_map<std::string_view, std::size_t> index;
        index.reserve(size);
        for (dom::key_value_pair member : object) {
            if (!checkText(member.key))
                return false;
            // map.size() is read before the member is added, so it is the position a new key is
            // about to get.
            const auto [it, fresh] = index.emplace(member.key, map.size());
            Json& slot = fresh ? map.emplace_back(std::string(member.key), Json()).second
                               : (map.begin() + std::ptrdiff_t(it->second))->second;
            if (!build(member.value, slot, depth))
                return false;
        }
        return true;
    }

    int m_maxDepth;
    bool m_checkText;
    Refusal m_refusal{Refusal::None};
};

// Inputs up to this size share one parser per thread, which keeps its buffers (about ten times the input)
// between messages; a larger one gets a parser of its own, freed with it, so one big reply does not stay
// resident for the life of the thread.
constexpr std::size_t MaxKeptInput = 1024 * 1024;

dom::parser& threadParser() {
    // The argument is the largest input this parser accepts, not an initial allocation; parse()
    // gives anything longer a parser of its own.
    thread_local dom::parser parser(MaxKeptInput);
    return parser;
}

std::optional<Json> refuse(std::string* error, const char* why) {
    if (error)
        *error = why;
    return std::nullopt;
}

std::optional<Json> parseWith(const char* data, std::size_t size, int maxDepth, std::string* error,
                              dom::parser& parser) {
    dom::element root;
    if (const auto code = parser.parse(data, size).get(root); code != simdjson::SUCCESS)
        return refuse(error, simdjson::error_message(code));
    // Only an escape can produce text that is not UTF-8: the raw input was validated whole.
    const bool escapes = std::string_view(data, size).find("\\u") != std::string_view::npos;
    // The search also matches an escaped backslash followed by a u, which costs an unneeded check
    // but refuses nothing extra.
    Builder builder(maxDepth, escapes);
    Json out;
    if (!builder.build(root, out, 0))
        return refuse(error, builder.refusal() == Refusal::TooDeep ? "JSON nests too deep"
                                                                   : "JSON text holds an invalid escape");
    return out;
}

} // namespace

namespace JsonReader {

std::optional<nlohmann::ordered_json> parse(const char* data, std::size_t size, int maxDepth,
                                            std::string* error) {
    if (size > MaxInput)
        return refuse(error, "JSON text too large");
    if (size <= MaxKeptInput)
        return parseWith(data, size, maxDepth, error, threadParser());
    dom::parser parser(size);
    return parseWith(data, size, maxDepth, error, parser);
}

} // namespace JsonReader

} // namespace net
