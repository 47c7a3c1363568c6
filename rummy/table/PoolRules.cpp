#include "rummy/table/PoolRules.h"

namespace rummy::PoolRules {

int totalOf(const std::vector<Pointss>& points, const QString& userId) {
    int total = 0;
    for (const Pointss& entry : points)
        if (entry.user_id == userId)
            total = entry.total_points.trimmed().toInt();
    return total;
}

Outcome outcome(const std::vector<Pointss>& points, const std::vector<GameUser>& players, const QString& me,
                int limit) {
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

} // namespace rummy::PoolRules
