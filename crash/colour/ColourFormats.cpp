/*
 * Shortens a balance for display and reads a typed multiplier.
 */
#include "crash/colour/ColourFormats.h"

#include "core/build/SceneStyle.h"
#include "core/ui/CommonUtil.h"

namespace crash::ColourFormats {

QString shortBalance(const engine::Money& balance) {
    if (balance < engine::Money::fromWhole(1000))
        return core::CommonUtil::money(balance);
    constexpr qint64 unitsPerHundred = 100 * engine::Money::unitsPerWhole;
    // Half a step is added before the integer division: 1950 gives (1950 + 50) / 100 = 20 tenths,
    // "2.0k".
    const qint64 tenths = (balance.units() + unitsPerHundred / 2) / unitsPerHundred;
    const QString whole = QString::number(tenths / 10);
    const QString tenth = QString::number(tenths % 10);
    // The limit is tested on the unrounded balance, so 9960 reads "10.0k" while 10000 reads "10k".
    const bool fraction = balance < engine::Money::fromWhole(10000) || tenths % 10 != 0;
    return core::SceneStyle::Currency + whole + (fraction ? u'.' + tenth : QString()) + u'k';
}

std::optional<int> multiplier(const QString& text) {
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    if (!number || value < 1)
        return std::nullopt;
    return value;
}

} // namespace crash::ColourFormats
