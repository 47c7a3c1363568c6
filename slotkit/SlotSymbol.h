#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "slotkit/SlotIcon.h"

#include <QString>

namespace engine {
class GameObject;
class Image;
class SpriteMesh;
class Transform;
} // namespace engine

namespace slotkit {

class IconSpriteDeformerMesh;
class SlotController;
class WinSymbolBehavior;

// One picture tile of a reel. Its picture sits on a child image (sR), or with useDeformer on a child mesh
// that its deformer narrows away from the reel's centre; the reel squeezes that child as the tile turns on
// the cylinder. The tile's own scale is left to the win effects.
class SlotSymbol : public engine::Cloneable<SlotSymbol> {
public:
    engine::Ref<engine::Image> sR;
    engine::Ref<IconSpriteDeformerMesh> deformer;
    bool useDeformer = false;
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
    // The child that shows the picture: the mesh's with useDeformer, else sR's.
    engine::Transform* picture() const;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
};

} // namespace slotkit
