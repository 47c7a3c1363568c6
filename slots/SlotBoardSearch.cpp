/*
 * Searches by trial for a board that pays a requested amount. start() resets the state and picks
 * table rows; runAttempts() then repeats attempt(), which places the rows on shuffled lines, mends
 * crossings, evaluates the result and fills the gaps. Success goes through finishComposed(), which
 * also feeds the cache; running out of attempts goes through endAttempts() to a second choice of
 * rows or to finishWithoutBoard(), which falls back on the cache or a losing board. The scratch
 * members are shared between these steps, so the steps rely on their order.
 */
#include "slots/SlotBoardSearch.h"

#include "engine/platform/RandomSource.h"
#include "slots/LosingSymbolFiller.h"
#include "slots/NoWinBoard.h"
#include "slots/Shuffle.h"

#include <algorithm>
#include <numeric>

namespace slots {

namespace {
// Attempts from this running number on allow a tolerance growing by 1 each.
constexpr int exactAttempts = 200;
// A crossing overwrites the earlier line when a draw from 0 to this is below the rtp, so always from an rtp
// of this on.
constexpr int crossingRange = 5;
} // namespace

SlotBoardSearch::SlotBoardSearch(const SlotLayout& layout, SlotCombinationCalculation& calculation,
                                 int normalSymbolCount, RtpBoardCache& cache, engine::RandomSource& random)
    : m_layout(layout), m_calculation(calculation), m_normalSymbolCount(normalSymbolCount), m_cache(cache),
      m_random(random) {}

void SlotBoardSearch::start(const BoardRequest& request) {
    m_request = request;
    m_outcome = BoardOutcome();
    m_finished = false;
    m_attemptsMade = 0;
    currentLines.clear();
    // Drawn once per search, so that every attempt asks for the same number of scatters.
    m_scatterCount = m_random.range(3, 5);
    const SymbolValues values(m_normalSymbolCount);
    // Must exist before any exit below, since the fallback boards are built and evaluated with it.
    m_evaluator.emplace(m_layout, m_calculation.symbols, values, request.currentBetPerLine);

    if (!request.moneyToGiveRound.isPositive()) {
        m_outcome.source = BoardOutcome::Source::NoWinBoard;
        m_outcome.board = NoWinBoard::build(*m_evaluator, request.isFreeSpin, m_random);
        m_finished = true;
        return;
    }
    if (m_layout.linesCount() == 0)
        return fail(BoardOutcome::Error::NoPayLines, QStringLiteral("The board has no pay lines"));

    // The row chooser belongs to the caller, so it is given this request's bet and layout before
    // it is asked for rows.
    m_calculation.betPerLine = request.currentBetPerLine;
    m_calculation.layout = &m_layout;
    m_board = SlotBoard(m_layout.row, m_layout.column, values.placeHolder);
    beginAttempts(m_calculation.combinationSymbols(request.moneyToGiveRound));
}

// Starts a round for one choice of rows. The attempt counter and tolerance begin again, while
// m_attemptsMade runs on over both rounds.
void SlotBoardSearch::beginAttempts(std::vector<SlotCombinationCalculation::Symbol> chosen) {
    m_chosen = std::move(chosen);
    m_attempt = 0;
    m_tolerance = engine::Money();
    losingImages.clear();
    // Collects, once each, the table's symbols that no chosen row uses; filling with these cannot
    // lengthen a planned run by its own symbol.
    for (const auto& row : m_calculation.symbols) {
        const auto isImage = [&](const auto& other) { return other.imageIndex == row.imageIndex; };
        if (std::none_of(m_chosen.begin(), m_chosen.end(), isImage) &&
            std::find(losingImages.begin(), losingImages.end(), row.imageIndex) == losingImages.end())
            losingImages.push_back(row.imageIndex);
    }
    if (losingImages.empty())
        return fail(BoardOutcome::Error::NoLosingSymbols,
                    QStringLiteral("The chosen lines use every symbol; none is left to fill the board with"));
    // Without this, runAttempts() would still make one attempt before it compares the counter with
    // the limit.
    if (boardgenerationFrequency <= 0)
        endAttempts();
}

void SlotBoardSearch::endAttempts() {
    // The greedy list can be impossible to draw: on a three-row board, eight lines of one symbol cover the
    // first three columns and the ninth line wins as well. The exhaustive choice gets attempts of its own.
    if (m_calculation.greedyChoice) {
        // A list equal to the one just tried gets no second round; the search then ends without a
        // composed board.
        auto other = m_calculation.exhaustiveCombinationSymbols(m_request.moneyToGiveRound);
        if (other != m_chosen)
            return beginAttempts(std::move(other));
    }
    finishWithoutBoard();
}

// Stops early once finished, so a step may use fewer than count attempts. A failed attempt that
// uses up the round may start the next one within the same step.
bool SlotBoardSearch::runAttempts(int count) {
    for (; count > 0 && !m_finished; --count) {
        ++m_attemptsMade;
        if (attempt())
            finishComposed();
        else if (++m_attempt >= boardgenerationFrequency)
            endAttempts();
    }
    return m_finished;
}

const BoardOutcome& SlotBoardSearch::run(const BoardRequest& request) {
    start(request);
    while (!runAttempts(attemptsPerFrame)) {
    }
    return m_outcome;
}

// Writes each line from the left until it meets a filled cell. There a draw decides: at an rtp of
// 2, a draw from 0 to 5 lies below it about 40% of the time, and the line then overwrites all its
// cells. Otherwise it stops there, and mendLines() deals with the rest.
void SlotBoardSearch::placeLines() {
    const int empty = m_evaluator->values().placeHolder;
    for (const lineData& line : currentLines) {
        for (int column = 0; column < line.combination; ++column) {
            const int row = line.linePositions[column];
            if (m_board.at(row, column) == empty) {
                m_board.set(row, column, line.symbol);
                continue;
            }
            const float draw = m_random.range(0.0f, float(crossingRange));
            // The second test covers an rtp of exactly 5, which a draw of 5 would not lie below.
            if (m_request.rtp.isAbove(draw) || m_request.rtp.isAtLeast(crossingRange)) {
                for (int c = 0; c < line.combination; ++c)
                    m_board.set(line.linePositions[c], c, line.symbol);
            }
            break;
        }
    }
}

// Repairs the cells where a line lost its symbol to another or was cut short. Column 0 is left
// alone, because a wild there would start a run that pays 0. Once the budget is spent the line's
// own symbol is written, which can break the line it crosses; the evaluation afterwards decides
// whether the board still fits.
void SlotBoardSearch::mendLines(int wildBudget) {
    const int wild = m_evaluator->values().wildSymbol;
    int wilds = 0;
    for (const lineData& line : currentLines) {
        for (int column = 1; column < line.combination; ++column) {
            const int row = line.linePositions[column];
            if (m_board.at(row, column) == line.symbol)
                continue;
            if (wilds <= wildBudget) {
                m_board.set(row, column, wild);
                ++wilds;
            } else {
                m_board.set(row, column, line.symbol);
            }
        }
    }
}

bool SlotBoardSearch::attempt() {
    m_lineOrder.resize(m_layout.linesCount());
    std::iota(m_lineOrder.begin(), m_lineOrder.end(), 0);
    shuffle(m_lineOrder, m_random);

    currentLines.clear();
    // Shuffled line numbers are distinct, so no two rows share a line. The choice must not hold
    // more rows than there are lines.
    for (std::size_t k = 0; k < m_chosen.size(); ++k) {
        const int lineIndex = m_lineOrder[k];
        currentLines.push_back({lineIndex, m_chosen[k].imageIndex, m_chosen[k].combination, 0,
                                std::span<const int>(m_layout.lines[lineIndex])});
    }
    // Longer lines are placed first; the stable sort keeps the chosen order among equal lengths.
    std::stable_sort(currentLines.begin(), currentLines.end(),
                     [](const lineData& a, const lineData& b) { return a.combination > b.combination; });

    m_board.fill(m_evaluator->values().placeHolder);
    const int wildBudget = m_random.range(1, 5);
    placeLines();
    mendLines(wildBudget);
    m_evaluator->evaluate(m_board, m_wins);

    // m_attempt counts from 0, so the 200th attempt has a tolerance of 1 and the 202nd of 3. For a
    // target of 50 the latter accepts 47 to 50, but nothing above 50.
    if (m_attempt + 1 >= exactAttempts)
        m_tolerance += engine::Money::fromWhole(1);
    const engine::Money target = m_request.moneyToGiveRound;
    const engine::Money payout = m_wins.total;
    if (payout > target || target - payout > m_tolerance)
        return false;
    // A listed line that pays nothing (a run started by an empty cell, or a length the table lacks)
    // would be drawn as a win that is not one.
    if (std::any_of(m_wins.lineWin.begin(), m_wins.lineWin.end(),
                    [](engine::Money win) { return !win.isPositive(); }))
        return false;

    // Records the length each line must keep, 0 for a line that does not win, so that filling the
    // empty cells adds no win and changes none. If the filler finds no such board, the attempt
    // fails even though its payout fitted.
    m_runs.assign(m_layout.linesCount(), 0);
    for (std::size_t i = 0; i < m_wins.fillLinesIndex.size(); ++i)
        m_runs[m_wins.fillLinesIndex[i]] = m_wins.lineSize[i];
    m_filled = m_board;
    // A board without room for all its scatters shows fewer.
    return LosingSymbolFiller::fill(m_filled, *m_evaluator, losingImages, m_runs,
                                    m_request.isFreeSpin ? m_scatterCount : 0, m_random)
        .has_value();
}

// The summary is written only for the accepted board, which spares the failed attempts the text
// work.
void SlotBoardSearch::finishComposed() {
    PayLineEvaluator::writeSummary(m_wins);
    m_outcome.source = BoardOutcome::Source::Composed;
    m_outcome.board = m_filled;
    m_outcome.finalPayout = m_wins.total;
    m_outcome.fillLinesIndex = m_wins.fillLinesIndex;
    m_outcome.lineSize = m_wins.lineSize;
    m_outcome.summaryDetails = m_wins.summaryDetails;
    m_outcome.resultSummary = m_wins.summaryDetails;
    m_outcome.attempts = m_attemptsMade;
    m_cache[m_request.rtp].push_back(m_filled);
    m_finished = true;
}

// The last resort of a failed search, whether its attempts ran out or fail() ended it early.
void SlotBoardSearch::finishWithoutBoard() {
    m_outcome.attempts = m_attemptsMade;
    const auto cached = m_cache.find(m_request.rtp);
    if (cached != m_cache.end() && !cached->second.empty()) {
        const std::vector<SlotBoard>& boards = cached->second;
        m_outcome.source = BoardOutcome::Source::Cached;
        m_outcome.board = boards[m_random.range(0, static_cast<int>(boards.size()))];
        // The cache is keyed by ratio, so a board found for 20 on a bet of 10 can serve 40 on 20.
        // Its amounts are therefore worked out again at the current bet per line.
        const WinningLines wins = m_evaluator->checkWinningLines(m_outcome.board);
        m_outcome.finalPayout = wins.total;
        m_outcome.fillLinesIndex = wins.fillLinesIndex;
        m_outcome.lineSize = wins.lineSize;
        m_outcome.summaryDetails = wins.summaryDetails;
        m_outcome.resultSummary = wins.summaryDetails;
    } else {
        m_outcome.source = BoardOutcome::Source::NotFound;
        m_outcome.resultSummary =
            QStringLiteral("No Combination found in %1 tries (Combination may not be possible)")
                .arg(boardgenerationFrequency);
        m_outcome.board = NoWinBoard::build(*m_evaluator, m_request.isFreeSpin, m_random);
    }
    m_finished = true;
}

// The error is recorded, but the outcome still gets a board, possibly a cached one, so a caller
// can find both set.
void SlotBoardSearch::fail(BoardOutcome::Error error, const QString& text) {
    m_outcome.error = error;
    m_outcome.errorText = text;
    finishWithoutBoard();
}

} // namespace slots
