#pragma once

#include <QString>
#include <QStringList>

namespace kitslot {

// The kit's own slot machine on local play coins: five reels of three rows with three lines, a pay table
// with a scatter that gives free spins, auto spins, and the meta-game around it: the daily fortune wheel,
// the timed deal, the shop and the chest game that comes every few spins. Laid out by the scene data of its
// key; nothing in it touches the app's wallet. Each machine of the lobby is one key with its own pay table,
// strips and colours; Back returns to the lobby.
class KitSlotScene {
public:
    static inline const QStringList Keys{QStringLiteral("KitSlotClassic"), QStringLiteral("KitSlotFruits"),
                                         QStringLiteral("KitSlotGems")};

    static void build(const QString& key);
};

} // namespace kitslot
