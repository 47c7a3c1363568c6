#include "rummy/table/TournamentRules.h"

namespace rummy::TournamentRules {

QString infoText(const TournamentGameData& round) {
    return QStringLiteral("Deal: %1/%2  ,  Round: %3/%4")
        .arg(round.table_detail.deal_round)
        .arg(round.table_detail.total_deal_round)
        .arg(round.table_detail.round)
        .arg(round.total_round);
}

QString startText(int seconds) {
    if (seconds <= 0)
        return {};
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    const QString left = minutes == 0 ? QStringLiteral("%1 sec").arg(rest)
                                      : QStringLiteral("%1 min %2 sec").arg(minutes).arg(rest);
    return QStringLiteral("Round will start in ") + left;
}

bool roundOver(const QString& message) {
    return message != QLatin1String("Game Completed");
}

} // namespace rummy::TournamentRules
