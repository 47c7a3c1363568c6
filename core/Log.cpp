#include "core/Log.h"

namespace core {

Q_LOGGING_CATEGORY(lcCore, "core")

} // namespace core
