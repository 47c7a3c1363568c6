#include "ludo/Log.h"

namespace ludo {

Q_LOGGING_CATEGORY(lcLudo, "ludo")

} // namespace ludo
