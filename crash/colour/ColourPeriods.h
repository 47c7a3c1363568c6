#pragma once

#include <QString>

#include <span>

namespace crash {

// One of the four round lengths the server runs, picked by `gamemode` (0, 1, 3 or 5): its namespace, the
// prefix of its two events, the family of its REST paths and its names on the screen.
struct ColourPeriod {
    int gamemode;
    const char* nsp;
    const char* eventPrefix;
    const char* family;
    const char* headerLabel;
    const char* popupName;

    QString timerEvent() const;
    QString statusEvent() const;
    // "/api/" + family + call, for call such as "/place_bet".
    QString path(const char* call) const;
};

// The four periods in tab order.
std::span<const ColourPeriod> colourPeriods();
// Null for a mode the server has no period for.
const ColourPeriod* colourPeriod(int gamemode);

} // namespace crash
