// Time to compose an instant-slot board for a spread of targets on every layout with pay lines, and how
// often the board shown pays other than the win asked for (the spin still pays and shows the server's win).

#include "engine/platform/RandomSource.h"
#include "slots/InstantSlotPayTable.h"
#include "slots/SlotBoardSearch.h"
#include "slots/SlotLayoutTable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int searchesPerLayout = 3000;
constexpr int bets[] = {9, 10, 25, 50, 100};

struct Figures {
    std::vector<double> micros;
    int composed = 0;
    int cached = 0;
    int notFound = 0;
    int exactTargets = 0;
    int exactWithoutBoard = 0;
    // Searches whose shown board (composed, cached or the no-win board) pays other than the target, and
    // those of them for a target some lines pay exactly.
    int differs = 0;
    int exactDiffers = 0;
    // Searches without a board whose choice of lines no board can show.
    int undrawable = 0;
    int triggering = 0;
    int fewScatters = 0;
    long long attempts = 0;
};

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(p * values.size())) - 1;
    return values[std::min(index, values.size() - 1)];
}

// Choices no board can show: each symbol needs a column-0 cell of its own, and planning every line but
// one of a three-row board covers the first three columns, so the last line wins as well.
bool undrawable(const slots::SlotLayout& layout,
                const std::vector<slots::SlotCombinationCalculation::Symbol>& choice) {
    std::vector<int> symbols;
    for (const auto& row : choice) {
        if (std::find(symbols.begin(), symbols.end(), row.imageIndex) == symbols.end())
            symbols.push_back(row.imageIndex);
    }
    const int planned = static_cast<int>(choice.size());
    return static_cast<int>(symbols.size()) > layout.row ||
           (layout.row == 3 && planned >= layout.linesCount() - 1);
}

void report(const char* name, const Figures& f) {
    const int searches = static_cast<int>(f.micros.size());
    std::printf(
        "%-10s median %7.1f us  p99 %7.1f us  max %8.1f us  | composed %d cached %d not found %d, "
        "undrawable choice %d | exact targets %d, without board %d | board pays other than asked %d "
        "of %d (%.1f%%), of exact targets %d of %d (%.1f%%) | triggering %d, fewer than 3 scatters %d "
        "| mean attempts %.0f\n",
        name, percentile(f.micros, 0.5), percentile(f.micros, 0.99), percentile(f.micros, 1.0), f.composed,
        f.cached, f.notFound, f.undrawable, f.exactTargets, f.exactWithoutBoard, f.differs, searches,
        100.0 * f.differs / searches, f.exactDiffers, f.exactTargets,
        100.0 * f.exactDiffers / std::max(f.exactTargets, 1), f.triggering, f.fewScatters,
        double(f.attempts) / searches);
}
} // namespace

int main() {
    const slots::InstantSlotPayTable& table = slots::InstantSlotPayTable::builtIn();
    Figures all;
    for (const slots::SlotLayout& layout : slots::SlotLayoutTable::builtIn().layouts()) {
        if (layout.linesCount() == 0)
            continue;
        slots::SlotCombinationCalculation calculation;
        calculation.symbols = table.symbols;
        calculation.maxLines = table.maxLines;
        slots::RtpBoardCache cache;
        engine::SeededRandom random(2024);
        engine::SeededRandom targets(77);
        slots::SlotBoardSearch search(layout, calculation, table.symbolCount, cache, random);
        Figures figures;

        for (int n = 0; n < searchesPerLayout; ++n) {
            const int currentBet = bets[targets.range(0, 5)];
            slots::BoardRequest request;
            request.currentBetPerLine =
                slots::BetPerLine(engine::Money::fromWhole(currentBet), layout.linesCount());
            // A tenth of the spins trigger free spins and keep one line's win on their board, as the spin
            // does. Of the others, every third target is the win of 1 to 9 drawable lines (to the cent, as
            // a server pays it), the rest amounts in cents up to 100 bets.
            request.isFreeSpin = targets.range(0, 10) == 0;
            const bool exact = request.isFreeSpin || n % 3 == 0;
            const int lines = request.isFreeSpin ? 1 : targets.range(1, table.maxLines + 1);
            if (exact) {
                long long sum = 0;
                for (int line = 0; line < lines; ++line) {
                    slots::SlotCombinationCalculation::Symbol row;
                    do
                        row = table.symbols[targets.range(0, static_cast<int>(table.symbols.size()))];
                    while (row.combination > layout.column);
                    sum += row.multiplier;
                }
                request.moneyToGiveRound = request.currentBetPerLine.win(sum);
            } else {
                request.moneyToGiveRound = engine::Money::fromCents(targets.range(1, 10000 * currentBet));
            }
            request.rtp = slots::Rtp(request.moneyToGiveRound, engine::Money::fromWhole(currentBet));

            const auto begin = std::chrono::steady_clock::now();
            const slots::BoardOutcome& outcome = search.run(request);
            const auto end = std::chrono::steady_clock::now();
            figures.micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
            figures.attempts += outcome.attempts;
            figures.composed += outcome.source == slots::BoardOutcome::Source::Composed;
            figures.cached += outcome.source == slots::BoardOutcome::Source::Cached;
            figures.notFound += outcome.source == slots::BoardOutcome::Source::NotFound;
            figures.exactTargets += exact;
            const bool differs = outcome.finalPayout != request.moneyToGiveRound;
            figures.differs += differs;
            figures.exactDiffers += exact && differs;
            if (request.isFreeSpin && outcome.source == slots::BoardOutcome::Source::Composed) {
                ++figures.triggering;
                int scatters = 0;
                for (int row = 0; row < layout.row; ++row) {
                    for (int column = 0; column < layout.column; ++column)
                        scatters += outcome.board.at(row, column) == table.symbolCount + 3;
                }
                figures.fewScatters += scatters < 3;
            }
            if (outcome.source != slots::BoardOutcome::Source::Composed) {
                figures.exactWithoutBoard += exact;
                if (undrawable(layout, calculation.bestSymbolCombo))
                    ++figures.undrawable;
                else
                    std::printf("  no board for %s at %d over %d lines%s\n",
                                qPrintable(request.moneyToGiveRound.toText()), currentBet,
                                layout.linesCount(), request.isFreeSpin ? ", free spins" : "");
            }
        }
        report(slots::boardLayoutName(layout.layout).toLatin1().constData(), figures);
        all.micros.insert(all.micros.end(), figures.micros.begin(), figures.micros.end());
        all.composed += figures.composed;
        all.cached += figures.cached;
        all.notFound += figures.notFound;
        all.exactTargets += figures.exactTargets;
        all.exactWithoutBoard += figures.exactWithoutBoard;
        all.differs += figures.differs;
        all.exactDiffers += figures.exactDiffers;
        all.undrawable += figures.undrawable;
        all.triggering += figures.triggering;
        all.fewScatters += figures.fewScatters;
        all.attempts += figures.attempts;
    }
    report("all", all);
    return 0;
}
