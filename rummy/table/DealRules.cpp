/*
 * Turns the flat points list into a two-column sheet by pairing neighbouring rows.
 */
#include "rummy/table/DealRules.h"

namespace rummy::DealRules {

PoolRules::PointsSheet pointsSheet(const std::vector<Pointss>& points) {
    PoolRules::PointsSheet sheet;
    for (size_t player = 0; player < 2; ++player)
        sheet.headers.push_back(QStringLiteral("Player %1 ").arg(player + 1) +
                                (player < points.size() ? points[player].name : QString()));
    const auto cell = [](const Pointss& row) {
        return row.total_points + QStringLiteral(" (") + row.points + QStringLiteral(")");
    };
    // Five rows give three lines: the last holds row 4 and an empty cell, since index 5 is past
    // the end. An empty list gives no lines.
    for (size_t k = 0; 2 * k < points.size(); ++k)
        sheet.rows.push_back(
            {cell(points[2 * k]), 2 * k + 1 < points.size() ? cell(points[2 * k + 1]) : QString()});
    return sheet;
}

} // namespace rummy::DealRules
