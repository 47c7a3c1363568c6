#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace net {

// Parses JSON text (simdjson) into an ordered value several times faster than nlohmann's own parser
// (which costs more than everything else on the path of an incoming event). Integers stay integers
// (non-negative ones unsigned, as nlohmann reads them), reals stay reals and are correctly rounded,
// object members keep their order (a repeated key keeps its first place and its last value).
// Refuses: invalid UTF-8 (escaped lone surrogates included), trailing data, nesting deeper than maxDepth,
// input above MaxInput bytes, reals out of a double's range (1e400 is an error, never inf) and integers
// beyond 64 bits (an id or amount rounded to a double would be silently wrong).
// The parser's buffers are kept per thread for inputs up to 1 MiB; a larger input's are freed after it.
namespace JsonReader {

// Bounds what one parse may build: the value tree grows with the input.
inline constexpr std::size_t MaxInput = 16 * 1024 * 1024;

std::optional<nlohmann::ordered_json> parse(const char* data, std::size_t size, int maxDepth = 64,
                                            std::string* error = nullptr);

} // namespace JsonReader

} // namespace net
