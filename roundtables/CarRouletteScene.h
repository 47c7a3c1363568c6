#pragma once

#include <QStringList>

namespace roundtables {

// The car roulette table: the round controller with the eight brand tiles in a ring and their lights, the
// track inside it with the car, the seats, the chips and the history strip.
class CarRouletteScene {
public:
    static constexpr const char* Key = "CarRoulette";

    // The tiles' colours, in option order.
    static const QStringList colours;

    static void build();
};

} // namespace roundtables
