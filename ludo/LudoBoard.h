#pragma once

#include <array>
#include <cstdint>

namespace ludo {

// Where every token stands, and what a cell holds.
//
// A seat's path has 57 cells: index 0 its start cell, 1 to 50 along the shared track of 52 cells (each
// corner enters it 13 cells after the previous one), 51 to 55 its own home column and 56 its home.
// -1 is the base, which is no cell. Star cells are safe: the four start cells and the cell eight ahead of
// each. The screen lays its cells out from cellOf(), so board and rules agree.
class LudoBoard {
public:
    static constexpr int maxSeats = 4;
    static constexpr int tokensPerSeat = 4;
    static constexpr int Base = -1;
    static constexpr int home = 56;
    static constexpr int trackLength = 52;
    static constexpr int lastTrackIndex = 50;

    // What a token finds on the cell it landed on.
    struct Landing {
        bool star = false;
        // A star, or two or more tokens of one seat on the cell (the mover included).
        bool safe = false;
        // The first token of another seat that arrived on the cell; -1 when safe or alone.
        int victimSeat = -1;
        int victimToken = -1;
    };

    // The corner a seat plays from: seat i at corner i with four seats, seat 1 opposite seat 0 with two.
    static int cornerOfSeat(int seat, int seatCount);
    // The board cell of a path index from a corner: 0 to 51 the shared track, 52 to 71 the home columns,
    // 72 to 75 the homes, -1 the base or an index off the path.
    static int cellOf(int corner, int pathIndex);
    static bool isStar(int cell);

    // Seats 0 to seatCount - 1 take part; every token stands at startPosition (the base or the start cell).
    void reset(int seatCount, int startPosition);

    int seatCount() const { return m_seatCount; }
    int position(int seat, int token) const;
    int cellOfToken(int seat, int token) const;
    // Puts a token at a path index; it becomes the latest arrival on its cell.
    void place(int seat, int token, int position);

    // The token can move value cells along its path without passing home (a token in the base cannot).
    bool canMove(int seat, int token, int value) const;
    bool anyCanMove(int seat, int value) const;
    bool allInBase(int seat) const;
    bool anyInBase(int seat) const;
    bool allHome(int seat) const;
    // A token at least as far as each of the seat's others (the last such in token order).
    int furthestToken(int seat) const;

    Landing landing(int seat, int token) const;

private:
    struct Token {
        int position = Base;
        std::uint64_t arrival = 0;
    };

    bool isToken(int seat, int token) const;

    std::array<std::array<Token, tokensPerSeat>, maxSeats> m_tokens{};
    int m_seatCount{maxSeats};
    std::uint64_t m_arrivals{0};
};

} // namespace ludo
