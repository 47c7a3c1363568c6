#pragma once

#include <QString>

namespace crash {

// The multiplier of a flight: a straight line from 1.00x at take-off to the crash multiplier at the end of
// the flight, in hundredths, and the texts the screen shows of it.
namespace FlightCurve {

// 1 + (crash - 1) x clamp(elapsed / seconds, 0, 1), rounded to hundredths with ties to the even hundredth.
// A crash below 1 counts as 1 and a flight without length is over: the multiplier never falls.
float multiplierAt(float crash, float seconds, float elapsed);

// "1.75x".
QString multiplierText(float multiplier);
// The payout of a stake at the multiplier, one decimal: "17.5".
QString payoutText(float multiplier, int stake);
// The multiplier as a cash-out sends it, in its shortest decimal form: "1.75", "2".
QString wireText(float multiplier);
// A multiplier-axis label: one decimal when whole, else the shortest form, then "x": "2.0x", "2.2x".
QString axisLabel(float value);

} // namespace FlightCurve

} // namespace crash
