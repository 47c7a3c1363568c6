// The JSON reader: whatever it accepts nlohmann accepts too, as the same value, and it never yields a
// non-finite number.
#include "net/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool finite(const nlohmann::ordered_json& j) {
    if (j.is_number_float())
        return std::isfinite(j.get<double>());
    for (const auto& child : j)
        if (j.is_structured() && !finite(child))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* text = reinterpret_cast<const char*>(data);
    std::string error;
    const auto ours = net::JsonReader::parse(text, size, 64, &error);
    if (!ours) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (!finite(*ours))
        std::abort();
    const auto theirs = nlohmann::ordered_json::parse(text, text + size, nullptr, false);
    if (theirs.is_discarded() || theirs.dump() != ours->dump())
        std::abort();
    return 0;
}
