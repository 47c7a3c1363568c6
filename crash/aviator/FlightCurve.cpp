#include "crash/aviator/FlightCurve.h"

#include "engine/format/DecimalNumber.h"
#include "engine/format/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace crash::FlightCurve {

namespace {

QString shortest(float value) {
    return engine::NumberFormat::general(engine::DecimalNumber::fromFloat(value, 0), 0);
}

} // namespace

float multiplierAt(float crash, float seconds, float elapsed) {
    if (!std::isfinite(crash) || crash < 1.0f)
        crash = 1.0f;
    const float progress =
        seconds > 0.0f && std::isfinite(elapsed) ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
    const float multiplier = 1.0f + (crash - 1.0f) * progress;
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return float(std::nearbyint(double(multiplier) * 100.0) / 100.0);
}

QString multiplierText(float multiplier) {
    return QString::number(double(multiplier), 'f', 2) + u'x';
}

QString payoutText(float multiplier, int stake) {
    return engine::NumberFormat::apply(engine::DecimalNumber::fromFloat(multiplier * float(stake), 0), u"F1")
        .value_or(QStringLiteral("0.0"));
}

QString wireText(float multiplier) {
    return shortest(multiplier);
}

QString axisLabel(float value) {
    if (std::fabs(value - std::round(value)) < 1e-5f)
        return QString::number(double(std::round(value)), 'f', 1) + u'x';
    return shortest(value) + u'x';
}

} // namespace crash::FlightCurve
