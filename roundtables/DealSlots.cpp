/*
 * Keeps a pool of slot objects and lays them out on two rows for a given number of cards. The pool
 * grows on demand and does not shrink, so layout may return more slots than count, and the
 * returned reference shows the changes of later calls.
 */
#include "roundtables/DealSlots.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace roundtables {

void DealSlots::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("m_slots", m_slots);
}

const std::vector<engine::Ref<engine::GameObject>>& DealSlots::layout(int count) {
    std::erase_if(m_slots, [](const engine::Ref<engine::GameObject>& slot) { return !slot; });
    while (int(m_slots.size()) < count)
        m_slots.emplace_back(engine::GameObject::create(QStringLiteral("Slot%1").arg(m_slots.size()),
                                                        gameObject(),
                                                        engine::GameObject::TransformKind::Rect));
    const float width =
        gameObject()->rectTransform() ? float(gameObject()->rectTransform()->rect().width()) : cardSize.x();
    const float span = std::max(0.0f, width - cardSize.x());
    // The first row takes the odd card. Seven cards make 4 per row; with width 240 and cards 60
    // wide the span is 180 and the step 60, so x runs -90, -30, 30, 90. A row of one has no step,
    // which avoids a division by zero.
    const int perRow = (count + 1) / 2;
    const float step = perRow > 1 ? std::min(maxStep, span / float(perRow - 1)) : 0.0f;
    const float rowOffset = (cardSize.y() + rowGap) / 2.0f;
    for (int i = 0; i < int(m_slots.size()); ++i) {
        engine::RectTransform* slot = m_slots[i]->rectTransform();
        slot->setSizeDelta(cardSize);
        const float x = -span / 2.0f + step * float(i / 2);
        slot->setAnchoredPosition(QVector2D(x, i % 2 == 0 ? rowOffset : -rowOffset));
    }
    return m_slots;
}

} // namespace roundtables
