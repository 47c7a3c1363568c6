// Typed record reading: any reply text reads into a record or is refused, without undefined behaviour in
// the number conversions (the sanitizers catch a wrapped or out-of-range cast).
#include "records/AccountRecords.h"

#include <cstdint>

namespace {

struct Numbers {
    int code = 0;
    long long id = 0;
    double amount = 0;
    float ratio = 0;
    bool flag = false;
    QString text;
    std::vector<int> list;
};
RECORD(Numbers, code, id, amount, ratio, flag, text, list)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto numbers = records::parse<Numbers>(text))
        (void)records::serialize(*numbers);
    if (const auto user = records::parse<records::UserDatum>(text))
        (void)records::serialize(*user);
    return 0;
}
