#pragma once

#include "engine/format/Money.h"

#include <QString>

namespace crash {

// The multiplier of a flight: a straight line from 1.00x at take-off to the crash multiplier at the end of
// the flight, in hundredths, and the texts the screen shows of it. A multiplier is no amount of money: it is
// a double, and only the payout it gives is money.
namespace FlightCurve {

// 1 + (crash - 1) x clamp(elapsed / seconds, 0, 1), rounded to hundredths with ties to the even hundredth.
// A crash below 1 counts as 1 and a flight without length is over: the multiplier never falls.
double multiplierAt(double crash, double seconds, double elapsed);

// "1.75x".
QString multiplierText(double multiplier);
// The payout of a stake at the multiplier, exact to the paisa before it is shown as every amount: "₹17.50".
engine::Money payout(double multiplier, int stake);
// The multiplier as a cash-out sends it, in its shortest decimal form: "1.75", "2".
QString wireText(double multiplier);
// A multiplier-axis label: one decimal when whole, else up to four, then "x": "2.0x", "2.2x". The label
// counter adds 0.2 at a time, so its binary value is rounded off ("2.6x", never "2.6000000000000005x").
QString axisLabel(double value);

} // namespace FlightCurve

} // namespace crash
