#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace net {

// Parses JSON text into an ordered value several times faster than nlohmann's own parser (which costs
// more than everything else on the path of an incoming event). Integers stay integers (non-negative ones
// unsigned, as nlohmann reads them), reals stay reals, object members keep their order (a repeated key
// keeps its first place and its last value). Rejects invalid UTF-8, trailing data and nesting deeper
// than maxDepth.
namespace JsonReader {

std::optional<nlohmann::ordered_json> parse(const char* data, std::size_t size, int maxDepth = 64,
                                            std::string* error = nullptr);

} // namespace JsonReader

} // namespace net
