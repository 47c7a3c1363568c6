/*
 * Turns the table's callbacks into short text lines and steps the table through game time, so a
 * test can compare a whole game as strings. Each callback formats its arguments and hands the line
 * to add(), which stores it beside the current game time; lines() and timeOf() then search that
 * log by prefix. TableDriver is the other half: it answers a waiting roll or choice, then calls
 * update(), and the table's events reach the recorder as listener calls.
 */
#include "TableRecorder.h"

namespace {
QString join(const std::vector<int>& values) {
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return parts.join(',');
}
} // namespace

// log and times grow together, so index i in one belongs to index i in the other; timeOf() relies
// on this.
void TableRecorder::add(const QString& line) {
    log << line;
    times.push_back(m_table.gameTime());
}

void TableRecorder::joined(const ludo::JoinTableResponseData& join) {
    add(QStringLiteral("joined %1").arg(join.maxPlayerCount));
}

void TableRecorder::countdown(int secondsLeft) {
    add(QStringLiteral("countdown %1").arg(secondsLeft));
}

void TableRecorder::turnStarted(const ludo::UserTimeStartData& turn) {
    add(QStringLiteral("turn %1 v%2 x%3")
            .arg(turn.startTurnSeatIndex)
            .arg(turn.diceValue)
            .arg(int(turn.isExtraTurn)));
}

void TableRecorder::diceRolled(int seat, int value, int sixCount) {
    add(QStringLiteral("roll %1 %2 six%3").arg(seat).arg(value).arg(sixCount));
}

void TableRecorder::tokensSelectable(int seat, const std::vector<int>& tokens) {
    add(QStringLiteral("select %1 [%2]").arg(seat).arg(join(tokens)));
}

// With keepSteps off the step leaves no line and no time, while the landing that follows is still
// written.
void TableRecorder::tokenStepped(int seat, int token, int position) {
    if (keepSteps)
        add(QStringLiteral("step %1 %2 %3").arg(seat).arg(token).arg(position));
}

void TableRecorder::tokenLanded(int seat, int token, int position, bool star) {
    add(QStringLiteral("land %1 %2 %3%4").arg(seat).arg(token).arg(position).arg(star ? " star" : ""));
}

void TableRecorder::tokenReachedHome(int seat, int token) {
    add(QStringLiteral("home %1 %2").arg(seat).arg(token));
}

void TableRecorder::tokenCaptured(const ludo::TokenMoveData& move, int fromPosition, int toPosition) {
    add(QStringLiteral("capture %1 %2 from %3 to %4")
            .arg(move.capturedSeatIndex)
            .arg(move.capturedTokenIndex)
            .arg(fromPosition)
            .arg(toPosition));
}

// Only the scores are written, in the order of the entries, so three entries of 3, 0 and 12 give
// "scores 3,0,12".
void TableRecorder::scoresChanged(const std::vector<ludo::UpdatedScore>& scores) {
    std::vector<int> values;
    for (const ludo::UpdatedScore& entry : scores)
        values.push_back(entry.score);
    add(QStringLiteral("scores %1").arg(join(values)));
}

void TableRecorder::movesLeftChanged(int movesLeft) {
    add(QStringLiteral("moves %1").arg(movesLeft));
}

void TableRecorder::extraTurn(int seat) {
    add(QStringLiteral("extra %1").arg(seat));
}

void TableRecorder::clockTicked(int secondsLeft) {
    add(QStringLiteral("clock %1").arg(secondsLeft));
}

void TableRecorder::tieBreak(const ludo::TieBreakerModelData& tieBreak, const std::vector<int>& tiedSeats) {
    add(QStringLiteral("tie %1 [%2]").arg(tieBreak.winnerIndex).arg(join(tiedSeats)));
}

void TableRecorder::battleFinished(const ludo::BattleFinishData& result) {
    QStringList rows;
    for (const ludo::AvtarData& row : result.payload.players)
        rows << QStringLiteral("%1:%2").arg(row.winType).arg(row.winAmount.toText());
    add(QStringLiteral("finish ") + rows.join(' '));
}

void TableRecorder::resultShown(const ludo::BattleFinishData&) {
    add(QStringLiteral("result"));
}

QStringList TableRecorder::lines(const QString& prefix) const {
    QStringList found;
    for (const QString& line : log)
        if (line.startsWith(prefix))
            found << line;
    return found;
}

// Matches plain text from the start of the line, so "turn 1" also finds a line beginning "turn
// 10"; end the prefix with a space to avoid that.
double TableRecorder::timeOf(const QString& prefix) const {
    for (int i = 0; i < log.size(); ++i)
        if (log[i].startsWith(prefix))
            return times[i];
    return -1;
}

void TableDriver::play() {
    if (!autoPlay)
        return;
    // The phase is read afresh for the second test, so a choice that opens during the roll is
    // answered in the same call.
    if (m_table.phase() == ludo::LudoTable::Phase::AwaitingRoll)
        m_table.diceAnimationStart();
    // front() needs at least one selectable token while the table awaits a choice.
    if (m_table.phase() == ludo::LudoTable::Phase::AwaitingChoice)
        m_table.moveToken(choose ? choose(m_table) : m_table.selectableTokens().front());
}

// done() is tested before the time limit, so a condition that already holds returns true without a
// frame, and one met by the very last frame still counts. The limit is measured in game time from
// the call, not from the start of the game: a call at 12 with maxSeconds 5 stops at 17.
bool TableDriver::runUntil(const std::function<bool()>& done, double maxSeconds, float frame) {
    const double end = m_table.gameTime() + maxSeconds;
    while (!done()) {
        if (m_table.gameTime() >= end)
            return false;
        play();
        m_table.update(frame);
    }
    return true;
}

// The condition never holds, so only the time limit ends the loop and the result carries no
// meaning.
void TableDriver::run(double seconds, float frame) {
    runUntil([] { return false; }, seconds, frame);
}
