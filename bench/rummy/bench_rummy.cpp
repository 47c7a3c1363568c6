// Validation of whole rummy hands: the hand check of 13- and 14-card hands with jokers, alone and with the
// six group labels and the declaration verdict the table reads after every move.
//
// Each hand is timed on its own: one steady_clock batch runs the same hand `repeats` times and the batch
// time divided by `repeats` is that hand's time, so the clock's own cost is spread and the median and the
// 99th percentile are taken over hands, not over batches of different hands.

#include "rummy/HandCheck.h"
#include "rummy/RummyCard.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {
constexpr int handsPerSize = 1'000'000;
constexpr int repeats = 8;
constexpr std::uint32_t seed = 20240601;

const char* const suitCodes[] = {"rp", "bl", "rs", "bp"};
const char* const rankTexts[] = {"", "a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};

rummy::RummyCard cardOf(const QString& code) {
    return *rummy::RummyCard::parse(code);
}

rummy::RummyCard natural(int suit, int rank) {
    return cardOf(QString::fromLatin1(suitCodes[suit]) + QString::fromLatin1(rankTexts[rank]));
}

class HandMaker {
public:
    explicit HandMaker(std::uint32_t seed) : m_random(seed) {
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 1; rank <= 13; ++rank)
                m_naturals.push_back(natural(suit, rank));
        }
    }

    int wildRank() { return pick(1, 13); }

    // Half the hands are arranged as a player would (runs, a run with a joker, a set, the rest loose),
    // sometimes with a card out of place; the other half are dealt cards cut into random groups. Every
    // hand holds a printed joker.
    rummy::HandGroups make(int size, int wildRank) {
        rummy::HandGroups groups;
        int id = 1;
        auto add = [&](int group, const rummy::RummyCard& card) { groups[group].push_back({id++, card}); };
        int used = 0;
        int group = 0;
        if (pick(0, 1) == 0) {
            const int suit = pick(0, 3);
            const int start = pick(1, 11);
            const int length = pick(3, 4);
            for (int r = start; r < start + length && r <= 13; ++r, ++used)
                add(group, natural(suit, r));
            ++group;

            const int otherSuit = pick(0, 3);
            const int otherStart = pick(1, 10);
            const int jokerAt = pick(0, 2);
            for (int i = 0; i < 4; ++i, ++used)
                add(group, i == jokerAt ? m_jokers[pick(0, 1)] : natural(otherSuit, otherStart + i));
            ++group;

            const int setRank = pick(1, 13);
            const int setSize = pick(3, 4);
            for (int s = 0; s < setSize; ++s, ++used)
                add(group, natural(s, setRank));
            ++group;

            // Half of these hands are complete: the first run grows by the cards left over.
            if (pick(0, 1) == 0) {
                for (int r = start + length; used < size && r <= 13; ++r, ++used)
                    add(0, natural(suit, r));
            }
            while (used < size) {
                add(group, randomCard(wildRank));
                ++used;
                if (group < rummy::maxHandGroups - 1 && pick(0, 3) == 0)
                    ++group;
            }
            if (pick(0, 2) == 0)
                swapTwo(groups);
            return groups;
        }

        const int groupCount = pick(1, rummy::maxHandGroups);
        add(0, m_jokers[pick(0, 1)]);
        for (used = 1; used < size; ++used)
            add(pick(0, groupCount - 1), randomCard(wildRank));
        return groups;
    }

private:
    int pick(int min, int max) { return std::uniform_int_distribution<int>(min, max)(m_random); }

    // Mostly naturals, with printed jokers and cards of the wild rank somewhat more often than a deal gives.
    rummy::RummyCard randomCard(int wildRank) {
        const int roll = pick(0, 19);
        if (roll == 0)
            return m_jokers[pick(0, 1)];
        if (roll == 1)
            return natural(pick(0, 3), wildRank);
        return m_naturals[pick(0, int(m_naturals.size()) - 1)];
    }

    void swapTwo(rummy::HandGroups& groups) {
        std::vector<rummy::HandCard*> cards;
        for (rummy::HandGroup& g : groups) {
            for (rummy::HandCard& held : g)
                cards.push_back(&held);
        }
        std::swap(cards[pick(0, int(cards.size()) - 1)]->card, cards[pick(0, int(cards.size()) - 1)]->card);
    }

    std::mt19937 m_random;
    std::vector<rummy::RummyCard> m_naturals;
    const rummy::RummyCard m_jokers[2]{cardOf("jkr1"), cardOf("jkr2")};
};

struct Figures {
    double median = 0;
    double p99 = 0;
    double mean = 0;
};

Figures figuresOf(std::vector<double>& nanoseconds) {
    Figures f;
    double sum = 0;
    for (double ns : nanoseconds)
        sum += ns;
    f.mean = sum / double(nanoseconds.size());
    auto at = [&](double q) {
        const auto k = std::size_t(q * double(nanoseconds.size() - 1));
        std::nth_element(nanoseconds.begin(), nanoseconds.begin() + std::ptrdiff_t(k), nanoseconds.end());
        return nanoseconds[k];
    };
    f.median = at(0.5);
    f.p99 = at(0.99);
    return f;
}

void print(const char* what, int size, Figures f) {
    std::printf("%2d cards, %-28s median %7.1f ns   p99 %7.1f ns   mean %7.1f ns\n", size, what, f.median,
                f.p99, f.mean);
}

void run(int size) {
    HandMaker maker(seed + std::uint32_t(size));
    std::vector<double> checkOnly;
    std::vector<double> withLabels;
    checkOnly.reserve(handsPerSize);
    withLabels.reserve(handsPerSize);
    std::uint64_t sink = 0;
    int declarations = 0;
    int meetingSequences = 0;

    using Clock = std::chrono::steady_clock;
    for (int h = 0; h < handsPerSize; ++h) {
        const int wildRank = maker.wildRank();
        const rummy::HandGroups groups = maker.make(size, wildRank);

        auto start = Clock::now();
        for (int r = 0; r < repeats; ++r) {
            const rummy::HandCheck check = rummy::HandCheck::checkAfterEveryMove(groups, wildRank);
            sink += std::uint64_t(check.numOfMatchCards + check.numberofpuresequence);
        }
        auto end = Clock::now();
        checkOnly.push_back(std::chrono::duration<double, std::nano>(end - start).count() / repeats);

        start = Clock::now();
        for (int r = 0; r < repeats; ++r) {
            const rummy::HandCheck check = rummy::HandCheck::checkAfterEveryMove(groups, wildRank);
            for (int g = 0; g < rummy::maxHandGroups; ++g)
                sink += std::uint64_t(check.label(g).size());
            sink += check.isValidDeclaration() ? 1 : 0;
        }
        end = Clock::now();
        withLabels.push_back(std::chrono::duration<double, std::nano>(end - start).count() / repeats);

        const rummy::HandCheck check = rummy::HandCheck::checkAfterEveryMove(groups, wildRank);
        declarations += check.isValidDeclaration() ? 1 : 0;
        meetingSequences += check.isValid ? 1 : 0;
    }

    print("hand check", size, figuresOf(checkOnly));
    print("hand check + labels + verdict", size, figuresOf(withLabels));
    std::printf(
        "          hands meeting the sequence rule %.1f%%, valid declarations %.1f%%   (checksum %llu)\n",
        100.0 * meetingSequences / handsPerSize, 100.0 * declarations / handsPerSize,
        static_cast<unsigned long long>(sink));
}
} // namespace

int main() {
    std::printf("rummy hand validation: %d seeded random hands per size (seed %u), each timed over %d runs\n",
                handsPerSize, seed, repeats);
    run(13);
    run(14);
    return 0;
}
