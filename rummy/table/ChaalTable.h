#pragma once

#include <QString>

namespace rummy {

class ChaalSlider;

// What a table offers the turn timers on its seats: the server's seconds for the turn and what happens when
// a seat's turn ends. A teen patti or rummy table implements it; the timers only display.
class ChaalTable {
public:
    virtual ~ChaalTable() = default;

    // The seconds the server last gave for the turn.
    virtual int chaaltimer() const = 0;
    // True once for the first turn of a game, which waits longer before its timer shows.
    virtual bool takeFirstTurn() = 0;
    virtual bool isUserSeat(const QString& userId) const = 0;
    // The seat's turn ended while its timer ran.
    virtual void turnEnded(const ChaalSlider& seat) = 0;
};

} // namespace rummy
