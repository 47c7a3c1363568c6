/*
 * Defines the logging category that the roulette classes write to.
 */
#include "roulette/Log.h"

namespace roulette {

Q_LOGGING_CATEGORY(lcRoulette, "roulette")

} // namespace roulette
