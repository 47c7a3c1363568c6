#pragma once

#include <QString>

namespace rummy {

// What a rummy lobby hands to the table beyond the stored settings, for the app's run: the private
// table's boot and its code (empty at a public table).
struct RummyScriptable {
    QString boot_value;
    QString tableCode;

    static RummyScriptable& shared();
};

} // namespace rummy
