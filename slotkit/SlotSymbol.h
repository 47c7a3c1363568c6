#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "slotkit/SlotIcon.h"

#include <QString>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace slotkit {

class SlotController;
class WinSymbolBehavior;

// One picture tile of a reel. Its picture sits on a child image (sR), which the reel squeezes as the tile
// turns on the cylinder; the tile's own scale is left to the win effects.
class SlotSymbol : public engine::Cloneable<SlotSymbol> {
public:
    engine::Ref<engine::Image> sR;
    SlotIcon Icon;
    int IconID = -1;
    engine::Ref<engine::GameObject> particles;
    engine::Ref<SlotController> Slot;
    engine::Ref<WinSymbolBehavior> wsb;

    void SetIcon(const SlotIcon& icon, int iconID);
    // Shows a copy of particleTemplate on the tile, or removes the one shown.
    void ShowParticles(bool activity, const engine::GameObject* particleTemplate);
    // Replaces the shown win effect by the icon's template for tag, else the controller's.
    void ShowWinPrefab(const QString& tag);
    void DestroyWinObject();
    void HideSymbol();
    void ShowSymbol();
    engine::Sprite GetSprite() const { return Icon.iconSprite; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
};

} // namespace slotkit
