/*
 * Turns a red and black status payload into the RoundStatus the round controller reads, with the
 * winning hand category added as an extra winning option.
 */
#include "roundtables/RedBlackRecords.h"

namespace roundtables {

QString redBlackRuleOption(const QString& winningRule) {
    bool number = false;
    const int rule = winningRule.toInt(&number);
    // Option "2" is already black, so the categories sit one higher; text that is not a number
    // gives an empty string.
    return number && rule >= 2 && rule <= 6 ? QString::number(rule + 1) : QString();
}

std::optional<RoundStatus> readRedBlackStatus(const records::Json& payload) {
    if (!payload.is_object())
        return std::nullopt;
    const RBRootObject root = payload.get<RBRootObject>();
    RoundStatus status;
    // Without a round record the id, status and winner stay empty, and bettingOpen() is then
    // false.
    if (!root.game_data.empty()) {
        const RBGameData& round = root.game_data.front();
        status.roundId = round.id;
        status.status = round.status;
        status.winning = round.winning;
        if (const QString rule = redBlackRuleOption(round.winning_rule); !rule.isEmpty())
            status.alsoWinning.push_back(rule);
    }
    for (const RBGameCard& card : root.game_cards)
        status.cards.push_back(card.card);
    for (const RBBotUser& bot : root.bot_user)
        status.bots.push_back({bot.name, bot.avatar, bot.coin});
    for (const RBLastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    return status;
}

} // namespace roundtables
