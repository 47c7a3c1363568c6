#pragma once

#include "engine/format/Money.h"
#include "slots/BoardOutcome.h"
#include "slots/BoardRequest.h"
#include "slots/PayLineEvaluator.h"
#include "slots/RtpBoardCache.h"
#include "slots/SlotBoard.h"
#include "slots/SlotCombinationCalculation.h"
#include "slots/SlotLayout.h"
#include "slots/WinningLines.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {
class RandomSource;
}

namespace slots {

// Composes a board whose winning lines pay a given amount: chooses rows of the symbol table for it,
// places them on randomly chosen pay lines, mends crossed lines with wilds, checks the pay-line evaluation
// against the target (exactly for 199 attempts, then with a tolerance growing by 1 per attempt; payouts
// are exact, so a board paying the target is always taken), and fills the rest with symbols the choice
// does not use. A board that would show a winning run its payout does not hold is never accepted. When
// every attempt fails for the greedy choice of rows, the exhaustive choice gets as many attempts again.
//
// The search runs in steps so that a routine can yield between them: start(), then, while it has not
// finished, wait one frame and runAttempts(attemptsPerFrame). A target not above 0 finishes in start()
// without a wait, as the board search does in the spin.
class SlotBoardSearch {
public:
    static constexpr int attemptsPerFrame = 20;

    // The layout, the row chooser, the cache and the random source must outlive the search.
    SlotBoardSearch(const SlotLayout& layout, SlotCombinationCalculation& calculation, int normalSymbolCount,
                    RtpBoardCache& cache, engine::RandomSource& random);

    // Sets up a search; one whose target is not above 0, or that cannot run, finishes here.
    void start(const BoardRequest& request);
    // Runs up to count attempts; returns finished().
    bool runAttempts(int count);
    bool finished() const { return m_finished; }
    const BoardOutcome& outcome() const { return m_outcome; }
    // start() and every attempt at once, for callers that need not yield.
    const BoardOutcome& run(const BoardRequest& request);

    // Attempts before the search gives up.
    int boardgenerationFrequency{3000};

private:
    // One planned winning line.
    struct lineData {
        int lineIndex{0};
        int symbol{0};
        int combination{0};
        int multiplier{0};
        std::span<const int> linePositions;
    };

    void beginAttempts(std::vector<SlotCombinationCalculation::Symbol> chosen);
    void endAttempts();
    bool attempt();
    void placeLines();
    void mendLines(int wildBudget);
    void finishComposed();
    void finishWithoutBoard();
    void fail(BoardOutcome::Error error, const QString& text);

    const SlotLayout& m_layout;
    SlotCombinationCalculation& m_calculation;
    int m_normalSymbolCount{0};
    RtpBoardCache& m_cache;
    engine::RandomSource& m_random;

    BoardRequest m_request;
    BoardOutcome m_outcome;
    bool m_finished{true};
    std::optional<PayLineEvaluator> m_evaluator;
    std::vector<SlotCombinationCalculation::Symbol> m_chosen;
    std::vector<int> losingImages;
    int m_scatterCount{3};
    // The attempt counter of the current choice, and the attempts of every choice.
    int m_attempt{0};
    int m_attemptsMade{0};
    engine::Money m_tolerance;
    std::vector<int> m_lineOrder;
    std::vector<lineData> currentLines;
    SlotBoard m_board;
    WinningLines m_wins;
    std::vector<int> m_runs;
    SlotBoard m_filled;
};

} // namespace slots
