#pragma once

#include "core/network/Endpoints.h"

namespace cardtables::TeenPattiEndpoints {

// The private and custom-boot table calls, used by the table choice alone.
inline constexpr core::Endpoint PrivateTable{"get_private_table", core::Host::Admin,
                                             "/api/game/get_private_table"};
inline constexpr core::Endpoint CustomiseTable{"get_customise_table", core::Host::Admin,
                                               "/api/game/get_customise_table"};

} // namespace cardtables::TeenPattiEndpoints
