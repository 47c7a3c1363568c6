#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <QVector2D>

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace roundtables {

// The slots the drawn cards are dealt to, on two rows inside this object's rectangle: the cards alternate
// between the rows, the first row first. A row spreads its cards at most maxStep apart and overlaps them
// when it is long, so every card of any draw fits and its left corner stays readable.
class DealSlots : public engine::Cloneable<DealSlots> {
public:
    QVector2D cardSize{60.0f, 84.0f};
    float maxStep = 64.0f;
    float rowGap = 6.0f;

    // Slots for count cards in dealing order, made as needed and placed for that count.
    const std::vector<engine::Ref<engine::GameObject>>& layout(int count);

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    std::vector<engine::Ref<engine::GameObject>> m_slots;
};

} // namespace roundtables
