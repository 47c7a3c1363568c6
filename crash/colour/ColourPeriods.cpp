/*
 * Holds the fixed table of round lengths and builds from its entries the event names and REST
 * paths used to reach the server.
 */
#include "crash/colour/ColourPeriods.h"

#include <array>

namespace crash {

namespace {

// The order is the tab order, and the scene pairs its tab names with it by position. gamemode is
// not the index: mode 3 is at index 2.
constexpr std::array<ColourPeriod, 4> Periods{{
    {0, "/color_prediction", "color_prediction", "ColorPrediction", "30_Sec", "30 Sec"},
    {1, "/color_prediction_1min", "color_prediction_1min", "ColorPrediction1Min", "1_Min", "1 Min"},
    {3, "/color_prediction_3min", "color_prediction_3min", "ColorPrediction3Min", "3_Min", "3 Min"},
    {5, "/color_prediction_5min", "color_prediction_5min", "ColorPrediction5Min", "5_Min", "5 Min"},
}};

} // namespace

QString ColourPeriod::timerEvent() const {
    return QString::fromLatin1(eventPrefix) + QStringLiteral("_timer");
}

QString ColourPeriod::statusEvent() const {
    return QString::fromLatin1(eventPrefix) + QStringLiteral("_status");
}

QString ColourPeriod::path(const char* call) const {
    // For example, "ColorPrediction1Min" and "/myHistory" give
    // "/api/ColorPrediction1Min/myHistory"; call brings its own slash.
    return QStringLiteral("/api/") + QString::fromLatin1(family) + QString::fromLatin1(call);
}

std::span<const ColourPeriod> colourPeriods() {
    return Periods;
}

// The pointer refers to the static table, so it stays valid; mode 2 gives null.
const ColourPeriod* colourPeriod(int gamemode) {
    for (const ColourPeriod& period : Periods)
        if (period.gamemode == gamemode)
            return &period;
    return nullptr;
}

} // namespace crash
