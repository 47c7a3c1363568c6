#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <vector>

namespace slotkit {

class WinSymbolBehavior;

// One symbol of a machine; its id is its index in the controller's list.
struct SlotIcon {
    QString name{QStringLiteral("eee")};
    engine::Sprite iconSprite;
    // A wild may stand in for this symbol.
    bool useWildSubstitute = true;
    // Win effect templates of this symbol only, chosen by tag before the controller's.
    std::vector<engine::Ref<WinSymbolBehavior>> privateWinBehaviors;

    // The first private template whose tag contains tag, or null.
    WinSymbolBehavior* GetWinPrefab(const QString& tag) const;
};

} // namespace slotkit
