/*
 * Turns a tournament's round data, start seconds, player rows and balance into display texts, and
 * reads from a finished deal's message whether the round is over.
 */
#include "rummy/table/TournamentRules.h"

#include "core/build/SceneStyle.h"
#include "core/ui/CommonUtil.h"

namespace rummy::TournamentRules {

QString infoText(const TournamentGameData& round) {
    // Each arg() fills the lowest marker left, so the calls must keep the order of the numbers.
    return QStringLiteral("Deal: %1/%2  ,  Round: %3/%4")
        .arg(round.table_detail.deal_round)
        .arg(round.table_detail.total_deal_round)
        .arg(round.table_detail.round)
        .arg(round.total_round);
}

QString startText(int seconds) {
    if (seconds <= 0)
        return {};
    // 125 gives "2 min 5 sec", 120 gives "2 min 0 sec" and 45 just "45 sec".
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    const QString left = minutes == 0 ? QStringLiteral("%1 sec").arg(rest)
                                      : QStringLiteral("%1 min %2 sec").arg(minutes).arg(rest);
    return QStringLiteral("Round will start in ") + left;
}

QString seatName(const TableUser& user) {
    return user.name + QStringLiteral(" (") + user.total_points + QLatin1Char(')');
}

QString openingBalance(engine::Money wallet) {
    if (wallet <= engine::Money::fromWhole(10000))
        return core::CommonUtil::money(wallet);
    // Tenths of a thousand, the half rounded up.
    const qint64 tenths = (wallet.roundedCents() + 5000) / 10000;
    // 12345.00 is 1234500 cents, which makes 123 tenths and "12.3k"; 25000 makes 250 and drops the
    // zero decimal.
    QString text = QString::number(tenths / 10);
    if (tenths % 10)
        text += QLatin1Char('.') + QString::number(tenths % 10);
    return core::SceneStyle::Currency + text + QLatin1Char('k');
}

bool roundOver(const QString& message) {
    return message != QLatin1String("Game Completed");
}

} // namespace rummy::TournamentRules
