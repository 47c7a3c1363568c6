/*
 * Pure functions that turn flight time into a multiplier in hundredths, and a multiplier into a
 * payout or text.
 */
#include "crash/aviator/FlightCurve.h"

#include "engine/format/Format.h"

#include <algorithm>
#include <cmath>

namespace crash::FlightCurve {

double multiplierAt(double crash, double seconds, double elapsed) {
    if (!std::isfinite(crash) || crash < 1.0)
        crash = 1.0;
    // A crash of 3.0 over 8 s gives 0.25 after 2 s, so the multiplier is 1.5; a non-finite elapsed
    // counts as finished.
    const double progress =
        seconds > 0.0 && std::isfinite(elapsed) ? std::clamp(elapsed / seconds, 0.0, 1.0) : 1.0;
    const double multiplier = 1.0 + (crash - 1.0) * progress;
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return std::nearbyint(multiplier * 100.0) / 100.0;
}

QString multiplierText(double multiplier) {
    return engine::Format::number(multiplier, u"F2") + u'x';
}

engine::Money payout(double multiplier, int stake) {
    // Whole hundredths keep floating point out of the money: 1.75 becomes 175, and a stake of 10
    // pays 10 x 175 / 100 = 17.50.
    const qint64 hundredths = std::isfinite(multiplier) ? qint64(std::llround(multiplier * 100.0)) : 0;
    return engine::Money::fromWhole(stake).scaled(hundredths, 100).value_or(engine::Money());
}

QString wireText(double multiplier) {
    return engine::Format::number(multiplier);
}

QString axisLabel(double value) {
    return engine::Format::number(value, u"0.0###") + u'x';
}

} // namespace crash::FlightCurve
