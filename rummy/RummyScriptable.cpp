/*
 * Keeps one shared hand-over object, built on the first call.
 */
#include "rummy/RummyScriptable.h"

namespace rummy {

RummyScriptable& RummyScriptable::shared() {
    static RummyScriptable asset;
    return asset;
}

} // namespace rummy
