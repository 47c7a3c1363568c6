#include "crash/colour30/ColourRecords.h"

namespace crash {

std::optional<roundtables::RoundStatus> readColourStatus(const records::Json& payload) {
    if (!payload.is_object())
        return std::nullopt;
    const CPRoot root = payload.get<CPRoot>();
    roundtables::RoundStatus status;
    if (!root.game_data.empty()) {
        const CPGameData& round = root.game_data.front();
        status.roundId = round.id;
        status.status = round.status;
        status.winning = round.winning;
    }
    for (const CPLastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    return status;
}

} // namespace crash
