#include "kitslot/Log.h"

namespace kitslot {

Q_LOGGING_CATEGORY(lcKitslot, "kitslot")

} // namespace kitslot
