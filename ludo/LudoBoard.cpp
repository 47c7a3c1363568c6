/*
 * Keeps the tokens of a board game as steps along each seat's own path and converts them to shared
 * cell numbers, so tokens of different seats can be compared. The move and base queries work on
 * path positions, while landing works on cells. Each reset or placement also stamps the token with
 * a rising arrival number, which landing uses to choose a victim.
 */
#include "ludo/LudoBoard.h"

#include <algorithm>

namespace ludo {

namespace {
constexpr int CornerSpacing = 13;
constexpr int HomeColumnLength = 5;
constexpr int FirstHomeColumnCell = LudoBoard::trackLength;
// Cells are numbered in three blocks that do not overlap: the track, then five home column cells
// per corner, then one home cell per corner.
constexpr int FirstHomeCell = FirstHomeColumnCell + LudoBoard::maxSeats * HomeColumnLength;
constexpr int StarAhead = 8;
} // namespace

int LudoBoard::cornerOfSeat(int seat, int seatCount) {
    // Two players take corners 0 and 2 rather than neighbouring ones; otherwise the seat number is
    // the corner.
    return seatCount == 2 && seat == 1 ? 2 : seat;
}

int LudoBoard::cellOf(int corner, int pathIndex) {
    if (corner < 0 || corner >= maxSeats || pathIndex < 0 || pathIndex > home)
        return -1;
    // Each corner enters the track 13 cells after the one before, so corner 1 at index 3 is cell
    // 16. The remainder wraps paths that run past the track's end.
    if (pathIndex <= lastTrackIndex)
        return (corner * CornerSpacing + pathIndex) % trackLength;
    if (pathIndex < home)
        return FirstHomeColumnCell + corner * HomeColumnLength + (pathIndex - lastTrackIndex - 1);
    return FirstHomeCell + corner;
}

bool LudoBoard::isStar(int cell) {
    return cell >= 0 && cell < trackLength &&
           (cell % CornerSpacing == 0 || cell % CornerSpacing == StarAhead);
}

void LudoBoard::reset(int seatCount, int startPosition) {
    m_seatCount = std::clamp(seatCount, 1, maxSeats);
    m_arrivals = 0;
    for (auto& seat : m_tokens)
        for (auto& token : seat)
            token = {startPosition, ++m_arrivals};
}

bool LudoBoard::isToken(int seat, int token) const {
    return seat >= 0 && seat < m_seatCount && token >= 0 && token < tokensPerSeat;
}

int LudoBoard::position(int seat, int token) const {
    // An invalid seat or token reads as Base, so allInBase is true and allHome false for a seat
    // that is not playing.
    return isToken(seat, token) ? m_tokens[seat][token].position : Base;
}

int LudoBoard::cellOfToken(int seat, int token) const {
    return cellOf(cornerOfSeat(seat, m_seatCount), position(seat, token));
}

void LudoBoard::place(int seat, int token, int position) {
    if (isToken(seat, token))
        m_tokens[seat][token] = {std::clamp(position, Base, home), ++m_arrivals};
}

bool LudoBoard::canMove(int seat, int token, int value) const {
    const int remaining = home - position(seat, token);
    // Home needs an exact value: with 3 steps left, 3 is allowed and 4 is not. remaining <= home
    // fails for a negative position, which has more steps left than the whole path.
    return isToken(seat, token) && remaining <= home && value <= remaining;
}

bool LudoBoard::anyCanMove(int seat, int value) const {
    for (int token = 0; token < tokensPerSeat; ++token)
        if (canMove(seat, token, value))
            return true;
    return false;
}

bool LudoBoard::allInBase(int seat) const {
    for (int token = 0; token < tokensPerSeat; ++token)
        if (position(seat, token) != Base)
            return false;
    return true;
}

bool LudoBoard::anyInBase(int seat) const {
    for (int token = 0; token < tokensPerSeat; ++token)
        if (position(seat, token) == Base)
            return true;
    return false;
}

bool LudoBoard::allHome(int seat) const {
    for (int token = 0; token < tokensPerSeat; ++token)
        if (position(seat, token) != home)
            return false;
    return true;
}

int LudoBoard::furthestToken(int seat) const {
    int furthest = 0;
    for (int token = 1; token < tokensPerSeat; ++token)
        if (position(seat, token) >= position(seat, furthest))
            furthest = token;
    return furthest;
}

// Judges the cell the token stands on now, so the token must be placed first.
LudoBoard::Landing LudoBoard::landing(int seat, int token) const {
    Landing result;
    const int cell = cellOfToken(seat, token);
    if (!isToken(seat, token) || cell < 0)
        return result;
    result.star = isStar(cell);
    std::uint64_t firstArrival = 0;
    for (int other = 0; other < m_seatCount; ++other) {
        int onCell = 0;
        for (int t = 0; t < tokensPerSeat; ++t) {
            if (cellOfToken(other, t) != cell)
                continue;
            ++onCell;
            const std::uint64_t arrival = m_tokens[other][t].arrival;
            // Among opponents on the cell the earliest arrival is chosen: stamp 7 goes before
            // stamp 12. The seat's own tokens are never victims, but two of them do make the cell
            // safe.
            if (other != seat && (result.victimSeat < 0 || arrival < firstArrival)) {
                result.victimSeat = other;
                result.victimToken = t;
                firstArrival = arrival;
            }
        }
        if (onCell >= 2)
            result.safe = true;
    }
    if (result.star)
        result.safe = true;
    // Done after the scan, since a victim may be noted before a later seat's pair turns up.
    if (result.safe) {
        result.victimSeat = -1;
        result.victimToken = -1;
    }
    return result;
}

} // namespace ludo
