#pragma once

#include "core/network/Endpoints.h"

namespace rummy::PrivateEndpoints {

// The private points table calls, used by the private table panel alone.
inline constexpr core::Endpoint GetPrivateTable{"get_private_table", core::Host::Admin,
                                                "/api/rummy/get_private_table"};
inline constexpr core::Endpoint JoinTable{"join_table", core::Host::Admin, "/api/rummy/join_table"};

} // namespace rummy::PrivateEndpoints
