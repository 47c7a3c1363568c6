#pragma once

#include "ludo/LudoTable.h"
#include "ludo/LudoTableListener.h"

#include <QStringList>

#include <functional>

// Writes every event of a table as one line ("turn 0 v3 x0") with the game time it happened at.
class TableRecorder : public ludo::LudoTableListener {
public:
    explicit TableRecorder(const ludo::LudoTable& table) : m_table(table) {}

    void joined(const ludo::JoinTableResponseData& join) override;
    void countdown(int secondsLeft) override;
    void turnStarted(const ludo::UserTimeStartData& turn) override;
    void diceRolled(int seat, int value, int sixCount) override;
    void tokensSelectable(int seat, const std::vector<int>& tokens) override;
    void tokenStepped(int seat, int token, int position) override;
    void tokenLanded(int seat, int token, int position, bool star) override;
    void tokenReachedHome(int seat, int token) override;
    void tokenCaptured(const ludo::TokenMoveData& move, int fromPosition, int toPosition) override;
    void scoresChanged(const std::vector<ludo::UpdatedScore>& scores) override;
    void movesLeftChanged(int movesLeft) override;
    void extraTurn(int seat) override;
    void clockTicked(int secondsLeft) override;
    void tieBreak(const ludo::TieBreakerModelData& tieBreak, const std::vector<int>& tiedSeats) override;
    void battleFinished(const ludo::BattleFinishData& result) override;
    void resultShown(const ludo::BattleFinishData& result) override;

    // The lines that start with prefix, in order.
    QStringList lines(const QString& prefix) const;
    int count(const QString& prefix) const { return int(lines(prefix).size()); }
    // The game time of the first line that starts with prefix; -1 when there is none.
    double timeOf(const QString& prefix) const;

    QStringList log;
    std::vector<double> times;
    // Whether step lines are kept (a whole game makes thousands).
    bool keepSteps = true;

private:
    void add(const QString& line);

    const ludo::LudoTable& m_table;
};

// Steps a table in fixed frames, playing the person seats: a waiting dice is rolled at once and a waiting
// choice takes what choose() picks (the first selectable token unless set).
class TableDriver {
public:
    explicit TableDriver(ludo::LudoTable& table) : m_table(table) {}

    // Runs until done() holds or maxSeconds of game time have passed; true when done() held.
    bool runUntil(const std::function<bool()>& done, double maxSeconds, float frame = 0.05f);
    void run(double seconds, float frame = 0.05f);

    std::function<int(const ludo::LudoTable&)> choose;
    // Plays the person seats; off leaves taps to the test.
    bool autoPlay = true;

private:
    void play();

    ludo::LudoTable& m_table;
};
