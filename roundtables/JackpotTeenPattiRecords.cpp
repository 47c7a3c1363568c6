/*
 * Names winning hand categories and converts a jackpot payload into the common round status.
 */
#include "roundtables/JackpotTeenPattiRecords.h"

#include "roundtables/Log.h"

namespace roundtables {

QString jackpotCategoryName(const QString& winning) {
    static const QStringList names{"HIGH", "PAIR", "COLOR", "SEQ", "PURE SEQ", "SET"};
    bool number = false;
    const int category = winning.toInt(&number);
    // Categories count from 1 and the list from 0: "4" reads index 3, "SEQ". Text that is not a
    // number, "0" and "7" are turned away before the lookup.
    if (!number || category < 1 || category > int(names.size())) {
        qCWarning(lcRoundtables) << "Default: Value is out of range";
        return {};
    }
    return names[category - 1];
}

// Own stakes are left unset here, and an empty game_data leaves the round fields at their
// defaults. Cards keep the payload's order.
std::optional<RoundStatus> readJackpotTeenPattiStatus(const records::Json& payload) {
    if (!payload.is_object())
        return std::nullopt;
    const jktRoot root = payload.get<jktRoot>();
    RoundStatus status;
    if (!root.game_data.empty()) {
        const jktGameData& round = root.game_data.front();
        status.roundId = round.id;
        status.status = round.status;
        status.winning = round.winning;
    }
    for (const jktGameCard& card : root.game_cards)
        status.cards.push_back(card.card);
    for (const jktBotUser& bot : root.bot_user)
        status.bots.push_back({bot.name, bot.avatar, bot.coin});
    for (const jktLastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    return status;
}

} // namespace roundtables
