/*
 * Builds the result rows of a finished game and books the user's row into the stored totals.
 * settleBattle recognises its row by the user id and win type texts that makeBattleFinish writes,
 * so both functions must keep the same spellings. Each settleBattle call adds to the totals again,
 * so a result is to be settled once.
 */
#include "ludo/BattleResult.h"

#include "ludo/LudoPreferences.h"

namespace ludo {

BattleFinishData makeBattleFinish(const BattleSeats& seats, int winner, int winAmount) {
    BattleFinishData result;
    result.en = QStringLiteral("BATTLE_FINISH");
    // Whole division drops the remainder: 100 among 3 seats gives 33 each and 1 goes to nobody.
    // The test avoids dividing by zero when there are no seats.
    const int share = seats.seatCount > 0 ? winAmount / seats.seatCount : 0;
    for (int seat = 0; seat < seats.seatCount; ++seat) {
        AvtarData row;
        row.userId = QString::number(seat);
        row.username = seat == 0 ? seats.userName : QStringLiteral("Com.%1").arg(seat);
        row.seatIndex = seat;
        row.isPlaying = seat == 0;
        row.avatar = seats.avatar;
        row.score = seats.scores[seat];
        if (winner < 0) {
            row.winType = QStringLiteral("tie");
            row.winAmount = engine::Money::fromWhole(share);
        } else if (seat == winner) {
            row.winType = QStringLiteral("win");
            row.winAmount = engine::Money::fromWhole(winAmount);
        } else {
            row.winType = QStringLiteral("loss");
        }
        result.payload.players.push_back(row);
    }
    return result;
}

void settleBattle(const BattleFinishData& result, int winAmount, bool passAndPlay,
                  LudoPreferences& preferences) {
    for (const AvtarData& row : result.payload.players) {
        if (row.userId != QLatin1String("0"))
            continue;
        // A win pays the winAmount argument, not the row's amount, so callers must pass the same
        // figure to both functions. The win still counts in pass and play, whereas a tie there
        // changes nothing.
        if (row.winType == QLatin1String("win")) {
            if (!passAndPlay)
                preferences.addToInt(LudoPreferences::totalChips, winAmount);
            preferences.addToInt(LudoPreferences::gameWon, 1);
        } else if (row.winType == QLatin1String("loss")) {
            preferences.addToInt(LudoPreferences::gameLoss, 1);
        } else if (row.winType == QLatin1String("tie") && !passAndPlay) {
            preferences.addToInt(LudoPreferences::totalChips,
                                 int(row.winAmount.units() / engine::Money::unitsPerWhole));
        }
        return;
    }
}

} // namespace ludo
