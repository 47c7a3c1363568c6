#pragma once

#include <QString>

namespace slotkit {

// One product of the kit's shop: play coins for a store price.
struct ShopThingData {
    QString id;
    QString name;
    int coins = 0;
    // The store's price text, shown as given.
    QString price;

    QString label() const { return QStringLiteral("%1: %2 coins for %3").arg(name).arg(coins).arg(price); }
};

} // namespace slotkit
