#include "JsonReader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace net {

namespace {

using Json = nlohmann::ordered_json;

// Builds the value bottom-up: members of an open object wait in a plain vector, so the ordered map is
// filled once at the end instead of growing (and copying its const keys) member by member.
class Builder {
public:
    explicit Builder(int maxDepth) : m_maxDepth(std::size_t(std::max(maxDepth, 1))) {}

    bool Null() { return put(Json(nullptr)); }
    bool Bool(bool b) { return put(Json(b)); }
    bool Int(int i) { return put(Json(Json::number_integer_t(i))); }
    bool Uint(unsigned u) { return put(Json(Json::number_unsigned_t(u))); }
    bool Int64(int64_t i) { return put(Json(Json::number_integer_t(i))); }
    bool Uint64(uint64_t u) { return put(Json(Json::number_unsigned_t(u))); }
    bool Double(double d) { return put(Json(d)); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* s, rapidjson::SizeType n, bool) { return put(Json(std::string(s, n))); }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        m_frames[m_depth - 1].key.assign(s, n);
        return true;
    }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    bool tooDeep() const { return m_tooDeep; }
    Json take() { return std::move(m_root); }

private:
    struct Frame {
        bool object{false};
        std::string key;
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> elements;
    };

    // Frames stay allocated between values so their member lists keep their capacity.
    bool open(bool object) {
        if (m_depth >= m_maxDepth) {
            m_tooDeep = true;
            return false;
        }
        if (m_depth == m_frames.size())
            m_frames.emplace_back();
        Frame& frame = m_frames[m_depth++];
        frame.object = object;
        frame.members.clear();
        frame.elements.clear();
        return true;
    }

    bool close() {
        Frame& frame = m_frames[--m_depth];
        Json value;
        if (frame.object) {
            value = Json::object();
            auto& map = value.get_ref<Json::object_t&>();
            map.reserve(frame.members.size());
            if (frame.members.size() <= 16) {
                for (auto& [key, member] : frame.members) {
                    auto it = map.begin();
                    while (it != map.end() && it->first != key)
                        ++it;
                    if (it == map.end())
                        map.emplace_back(std::move(key), std::move(member));
                    else
                        it->second = std::move(member);
                }
            } else {
                std::unordered_map<std::string_view, std::size_t> index;
                std::vector<std::pair<std::string, Json>*> order;
                for (auto& member : frame.members) {
                    const auto [it, fresh] = index.emplace(member.first, order.size());
                    if (fresh)
                        order.push_back(&member);
                    else
                        order[it->second]->second = std::move(member.second);
                }
                for (auto* member : order)
                    map.emplace_back(std::move(member->first), std::move(member->second));
            }
        } else {
            value = Json::array();
            value.get_ref<Json::array_t&>() = std::move(frame.elements);
        }
        return put(std::move(value));
    }

    bool put(Json&& value) {
        if (m_depth == 0) {
            m_root = std::move(value);
        } else if (Frame& top = m_frames[m_depth - 1]; top.object) {
            top.members.emplace_back(std::move(top.key), std::move(value));
            top.key.clear();
        } else {
            top.elements.push_back(std::move(value));
        }
        return true;
    }

    std::size_t m_maxDepth;
    std::size_t m_depth{0};
    bool m_tooDeep{false};
    std::vector<Frame> m_frames;
    Json m_root;
};

} // namespace

namespace JsonReader {

std::optional<nlohmann::ordered_json> parse(const char* data, std::size_t size, int maxDepth,
                                            std::string* error) {
    // A NUL would read as the end of the input.
    if (std::memchr(data, '\0', size) != nullptr) {
        if (error)
            *error = "NUL byte in JSON text";
        return std::nullopt;
    }
    rapidjson::MemoryStream stream(data, size);
    rapidjson::Reader reader;
    Builder builder(maxDepth);
    constexpr unsigned Flags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag |
                               rapidjson::kParseIterativeFlag;
    if (!reader.Parse<Flags>(stream, builder)) {
        if (error)
            *error = builder.tooDeep() ? "JSON nests too deep"
                                       : rapidjson::GetParseError_En(reader.GetParseErrorCode());
        return std::nullopt;
    }
    return builder.take();
}

} // namespace JsonReader

} // namespace net
