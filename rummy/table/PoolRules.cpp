/*
 * Works out pool results from the points list without keeping any state: outcome decides through
 * totalOf whether the pool goes on, and pointsSheet lays the same list out as strings for display.
 */
#include "rummy/table/PoolRules.h"

namespace rummy::PoolRules {

int totalOf(const std::vector<Pointss>& points, const QString& userId) {
    int total = 0;
    // There is no break, so the last matching entry wins; a total that is not a whole number reads
    // as 0.
    for (const Pointss& entry : points)
        if (entry.user_id == userId)
            total = entry.total_points.trimmed().toInt();
    return total;
}

Outcome outcome(const std::vector<Pointss>& points, const std::vector<GameUser>& players, const QString& me,
                int limit) {
    // The user's own total comes first, so he loses even when both are past the limit; a total of
    // exactly the limit still plays on.
    if (totalOf(points, me) > limit)
        return {false, QStringLiteral("Better Luck Next Time!! You Exceeded 100 points"), true};
    if (players.size() != 2)
        return {};
    QString opponent;
    for (const Pointss& entry : points)
        if (entry.user_id != me) {
            opponent = entry.user_id;
            break;
        }
    if (!opponent.isEmpty() && totalOf(points, opponent) > limit)
        return {false, QStringLiteral("Congratulations!! You Won the Game"), true};
    return {true, {}, false};
}

PointsSheet pointsSheet(const std::vector<Pointss>& points, const std::vector<GameUser>& players, int round) {
    PointsSheet sheet;
    // Round 3 gives 2 rows and round 1 gives none; the test also keeps a round of 0 from turning
    // -1 into a huge size_t.
    const size_t rows = round > 1 ? size_t(round - 1) : 0;
    sheet.rows.assign(rows, std::vector<QString>(players.size()));
    for (size_t column = 0; column < players.size(); ++column) {
        const QString number = QString::number(column + 1);
        sheet.headers.push_back(QStringLiteral("Player ") + number);
        size_t row = 0;
        for (const Pointss& entry : points) {
            if (entry.user_id != players[column].user_id)
                continue;
            sheet.headers[column] = QStringLiteral("Player ") + number + QStringLiteral("\n") + entry.name;
            if (row < rows)
                sheet.rows[row][column] =
                    entry.total_points + QStringLiteral(" ( + ") + entry.points + QStringLiteral(")");
            ++row;
        }
    }
    return sheet;
}

} // namespace rummy::PoolRules
