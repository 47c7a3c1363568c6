/*
 * Builds a chip from two nested objects, a face image and a text label, with every size derived
 * from one width.
 */
#include "cardtables/anim/Chip.h"

#include "cardtables/anim/CoinAmount.h"
#include "core/ui/TableArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cardtables {

namespace {

// One drawing for every chip, so its renderings are shared.
const engine::Sprite& chipFace() {
    // Drawn on the first call and kept for the rest of the run.
    static const engine::Sprite face = core::TableArt::blankChip(QColor(0xC6, 0x28, 0x28));
    return face;
}

} // namespace

// Returns the outer object, whose CoinAmount leads to the label. At the default size of 120 the
// label box is 96 by 48 and the font size is 38, cut down from 38.4.
engine::GameObject* makeChip(engine::GameObject* parent, const QString& amount, float size, bool active) {
    engine::GameObject* chip =
        engine::GameObject::create(QStringLiteral("Coin"), parent, engine::GameObject::TransformKind::Rect);
    // Done before any component is added, so an inactive chip is never live while half built.
    chip->setActive(active);
    chip->rectTransform()->setSizeDelta(QVector2D(size, size));
    auto* face = chip->addComponent<engine::Image>();
    face->setSprite(chipFace());
    // Neither the face nor the label takes pointer hits, so a chip lying over a button does not
    // block it.
    face->setRaycastTarget(false);
    engine::GameObject* label =
        engine::GameObject::create(QStringLiteral("Amount"), chip, engine::GameObject::TransformKind::Rect);
    // The amount stays inside the chip's face whatever its length: longer amounts shrink.
    label->rectTransform()->setSizeDelta(QVector2D(size * 0.8f, size * 0.4f));
    auto* amountText = label->addComponent<engine::Text>();
    amountText->setText(amount);
    amountText->setFontSize(int(size * 0.32f));
    amountText->setColor(QColor(0x2A, 0x1A, 0x08));
    amountText->setFontStyle(engine::Text::FontStyle::Bold);
    amountText->setWrap(false);
    amountText->setFitToBox(true);
    amountText->setMinFontSize(9);
    amountText->setRaycastTarget(false);
    chip->addComponent<CoinAmount>()->coinamount = amountText;
    return chip;
}

} // namespace cardtables
