#pragma once

#include <QStringList>

namespace roundtables {

// The animal roulette table: the round controller with the eight animal tiles in a ring, each with the light
// that runs round, the seats, the chips and the history strip.
class AnimalRouletteScene {
public:
    static constexpr const char* Key = "AnimalRoulette";

    // The tiles' colours, in option order.
    static const QStringList colours;

    static void build();
};

} // namespace roundtables
