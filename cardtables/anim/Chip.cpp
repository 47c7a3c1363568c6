#include "cardtables/anim/Chip.h"

#include "cardtables/anim/CoinAmount.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cardtables {

engine::GameObject* makeChip(engine::GameObject* parent, const QString& amount, float size, bool active) {
    engine::GameObject* chip =
        engine::GameObject::create(QStringLiteral("Coin"), parent, engine::GameObject::TransformKind::Rect);
    chip->setActive(active);
    chip->rectTransform()->setSizeDelta(QVector2D(size, size));
    auto* face = chip->addComponent<engine::Image>();
    face->setSprite(engine::ProceduralArt::chip(0, QColor(0xE0, 0x9A, 0x1F)));
    face->setRaycastTarget(false);
    engine::GameObject* label =
        engine::GameObject::create(QStringLiteral("Amount"), chip, engine::GameObject::TransformKind::Rect);
    // The amount stays inside the chip's face whatever its length: longer amounts shrink.
    label->rectTransform()->setSizeDelta(QVector2D(size * 0.84f, size * 0.42f));
    auto* amountText = label->addComponent<engine::Text>();
    amountText->setText(amount);
    amountText->setFontSize(int(size * 0.4f));
    amountText->setWrap(false);
    amountText->setFitToBox(true);
    amountText->setMinFontSize(9);
    amountText->setRaycastTarget(false);
    chip->addComponent<CoinAmount>()->coinamount = amountText;
    return chip;
}

} // namespace cardtables
