/*
 * Keeps a row of chip buttons and the stake picked from it. A button's object name is the source
 * of its stake: value parses it, and select turns the result into betAmount and marks the chosen
 * button. Renaming a button therefore changes what it bets.
 */
#include "roundtables/ChipRack.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace roundtables {

void ChipRack::declareFields(engine::FieldList& fields) {
    fields.refs("buttons", buttons);
    fields.refs("particleSystems", glows);
    fields.value("num", selected);
    fields.value("betamount", betAmount);
}

std::optional<engine::Money> ChipRack::value(int index) const {
    if (index < 0 || index >= int(buttons.size()) || !buttons[index])
        return std::nullopt;
    const std::optional<engine::Money> parsed = engine::Money::parse(buttons[index]->gameObject()->name());
    // A chip stands for a whole stake of 1 or more; any other name is no chip.
    if (!parsed || *parsed < engine::Money::fromWhole(1) ||
        parsed->units() % engine::Money::unitsPerWhole != 0)
        return std::nullopt;
    return parsed;
}

void ChipRack::select(int index) {
    // An index outside the row leaves the earlier selection and bet amount in place.
    if (index < 0 || index >= int(buttons.size()))
        return;
    selected = index;
    // A button that is gone or whose name is no stake still becomes the selection, with the text
    // of a default Money as its bet amount.
    betAmount = value(index).value_or(engine::Money()).toText();
    for (int i = 0; i < int(buttons.size()); ++i) {
        if (!buttons[i])
            continue;
        buttons[i]->transform()->setLocalScale(QVector3D(1, 1, 1) * (i == index ? 1.0f : 0.9f));
        if (engine::GameObject* ring = buttons[i]->gameObject()->find(QStringLiteral("Ring")))
            ring->setActive(i == index);
    }
}

} // namespace roundtables
