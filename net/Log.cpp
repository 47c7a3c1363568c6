#include "net/Log.h"

namespace net {

Q_LOGGING_CATEGORY(lcNet, "net")

} // namespace net
