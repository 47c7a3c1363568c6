#include "engine/Log.h"

namespace engine {

Q_LOGGING_CATEGORY(lcEngine, "engine")

} // namespace engine
