/*
 * Shows one icon on a reel tile and manages the effects attached to it. SetIcon supplies the
 * sprite and also the icon whose win templates ShowWinPrefab searches first. The particle copy and
 * the win effect are held in references, so a later call can find and remove them. Slot is the
 * fallback source of win templates and is looked up at start if nobody has set it.
 */
#include "slotkit/SlotSymbol.h"

#include "engine/render/SpriteMesh.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "slotkit/IconSpriteDeformerMesh.h"
#include "slotkit/SlotController.h"
#include "slotkit/WinSymbolBehavior.h"

namespace slotkit {

void SlotSymbol::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("sR", sR);
    fields.ref("deformer", deformer);
    fields.value("useDeformer", useDeformer);
    fields.ref("particles", particles);
    fields.ref("Slot", Slot);
    fields.ref("wsb", wsb);
    fields.value("IconID", IconID);
    fields.value("icon", Icon.name);
}

void SlotSymbol::start() {
    // Climbs from the parent upwards and stops at the nearest controller; a Slot that is already
    // set is kept.
    if (!Slot)
        for (engine::GameObject* parent = gameObject()->parent(); parent && !Slot; parent = parent->parent())
            Slot = parent->getComponent<SlotController>();
}

void SlotSymbol::SetIcon(const SlotIcon& icon, int iconID) {
    Icon = icon;
    IconID = iconID;
    if (sR)
        sR->setSprite(icon.iconSprite);
    if (deformer && deformer->mesh)
        deformer->mesh->setSprite(icon.iconSprite);
}

engine::Transform* SlotSymbol::picture() const {
    if (useDeformer && deformer)
        return deformer->transform();
    return sR ? sR->transform() : nullptr;
}

void SlotSymbol::ShowParticles(bool activity, const engine::GameObject* particleTemplate) {
    if (!activity) {
        if (particles)
            engine::Object::destroy(particles.get());
        particles = nullptr;
        return;
    }
    // A second call while particles are shown keeps the present copy instead of stacking another.
    if (particles || !particleTemplate)
        return;
    // The copy becomes a sibling of the tile, not a child, so position and scale have to be copied
    // by hand; it does not follow later moves of the tile.
    engine::GameObject* effect = engine::Object::instantiate(*particleTemplate, gameObject()->parent());
    effect->setActive(true);
    if (auto* place = effect->rectTransform(); place && rectTransform())
        place->setAnchoredPosition(rectTransform()->anchoredPosition());
    effect->transform()->setLocalScale(transform()->localScale());
    particles = effect;
}

void SlotSymbol::ShowWinPrefab(const QString& tag) {
    // Removed before the search, so a tag without a template leaves the tile with no effect.
    DestroyWinObject();
    const WinSymbolBehavior* prefab = Icon.GetWinPrefab(tag);
    if (!prefab && Slot)
        prefab = Slot->GetWinPrefab(tag);
    if (!prefab)
        return;
    engine::GameObject* effect = engine::Object::instantiate(*prefab->gameObject(), gameObject());
    if (auto* place = effect->rectTransform())
        place->setAnchoredPosition(QVector2D());
    effect->setActive(true);
    wsb = effect->getComponent<WinSymbolBehavior>();
}

void SlotSymbol::DestroyWinObject() {
    if (wsb)
        engine::Object::destroy(wsb->gameObject());
    wsb = nullptr;
}

// Disables the picture components rather than the tile object, so a win effect parented to the
// tile can stay visible.
void SlotSymbol::HideSymbol() {
    if (sR)
        sR->setEnabled(false);
    if (deformer && deformer->mesh)
        deformer->mesh->setEnabled(false);
}

void SlotSymbol::ShowSymbol() {
    if (sR)
        sR->setEnabled(true);
    if (deformer && deformer->mesh)
        deformer->mesh->setEnabled(true);
}

} // namespace slotkit
