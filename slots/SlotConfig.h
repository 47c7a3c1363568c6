#pragma once

#include "core/network/Endpoints.h"

namespace slots {

// The instant slot's and the timed slot room's request addresses.
namespace SlotConfig {
inline constexpr core::Endpoint SlotSpin{"SlotSpin", core::Host::Admin, "/api/user/slot_spin"};
inline constexpr core::Endpoint SlotPayout{"SlotPayout", core::Host::Admin, "/api/user/slot_payout"};
inline constexpr core::Endpoint SlotGameResult{"SlotGameResult", core::Host::Socket,
                                               "/api/slotgame/get_result"};
} // namespace SlotConfig

} // namespace slots
