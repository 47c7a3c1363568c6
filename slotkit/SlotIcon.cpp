/*
 * Picks a symbol's own win effect by matching tags in list order, passing over null entries.
 */
#include "slotkit/SlotIcon.h"

#include "slotkit/WinSymbolBehavior.h"

namespace slotkit {

WinSymbolBehavior* SlotIcon::GetWinPrefab(const QString& tag) const {
    for (const engine::Ref<WinSymbolBehavior>& prefab : privateWinBehaviors)
        if (prefab && prefab->winTag.contains(tag))
            return prefab.get();
    return nullptr;
}

} // namespace slotkit
