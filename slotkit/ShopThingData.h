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

// One product of the in-game shop: count of a thing paid with the purse's coins, no store involved.
struct ShopThingDataInGame {
    QString id;
    QString name;
    int count = 1;
    int coinPrice = 0;

    QString label() const {
        return QStringLiteral("%1 x%2 for %3 coins").arg(name).arg(count).arg(coinPrice);
    }
};

} // namespace slotkit
