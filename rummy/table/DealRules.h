#pragma once

#include "rummy/RummyRecords.h"
#include "rummy/table/PoolRules.h"

#include <vector>

namespace rummy {

// The deals table's readings of its points list: one row per player per finished deal, in seat order.
namespace DealRules {

// Headers "Player 1 " and "Player 2 " with the names of rows 0 and 1; a line per deal (rows 2k and
// 2k + 1) with each player's total and the deal's points.
PoolRules::PointsSheet pointsSheet(const std::vector<Pointss>& points);

} // namespace DealRules

} // namespace rummy
