#pragma once

#include <optional>
#include <vector>

namespace engine {
class RandomSource;
}

namespace ludo {

// The numbers of "NUMBER" mode: 24 numbers for the user and, for each computer seat, the same numbers in
// its own random order. Every seat takes the number at the shared position userTurnCount, which the
// user's normal turn moves on; the game ends once the last seat in seat order has used the last number.
class NumberMoves {
public:
    static constexpr int count = 24;

    // Draws the numbers and rewinds. userTurnCountStart -1 makes the user use all 24 numbers; 0 skips the
    // first (a scene setting, kept between -1 and Count - 2).
    void deal(engine::RandomSource& random, int userTurnCountStart);

    // The number of a seat's normal turn (extra turns draw a free number instead). Seat 0 moves the
    // position on and sets movesLeft; the last seat sets isMovesOver on the last number. nullopt when the
    // position has run past the numbers.
    std::optional<int> next(int seat, int seatCount);

    const std::vector<int>& selfPlayerMovesList() const { return m_lists[0]; }
    // The numbers of a seat: seat 0 the user's list, seats 1 to 3 botMovesList, botMovesList1, botMovesList2.
    const std::vector<int>& movesOfSeat(int seat) const;
    int userTurnCount() const { return m_userTurnCount; }
    int movesLeft() const { return m_movesLeft; }
    bool isMovesOver() const { return m_isMovesOver; }

private:
    std::vector<int> m_lists[4];
    int m_userTurnCount{-1};
    int m_movesLeft{count};
    bool m_isMovesOver{false};
};

} // namespace ludo
