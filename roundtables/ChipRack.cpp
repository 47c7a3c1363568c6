#include "roundtables/ChipRack.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include <cmath>

namespace roundtables {

void ChipRack::declareFields(engine::FieldList& fields) {
    fields.refs("buttons", buttons);
    fields.refs("particleSystems", glows);
    fields.value("num", selected);
    fields.value("betamount", betAmount);
}

std::optional<double> ChipRack::value(int index) const {
    if (index < 0 || index >= int(buttons.size()) || !buttons[index])
        return std::nullopt;
    bool ok = false;
    const double parsed = buttons[index]->gameObject()->name().toDouble(&ok);
    // A chip stands for a whole stake of 1 or more; any other name is no chip.
    if (!ok || parsed < 1 || parsed != std::floor(parsed))
        return std::nullopt;
    return parsed;
}

void ChipRack::select(int index) {
    if (index < 0 || index >= int(buttons.size()))
        return;
    selected = index;
    betAmount = QString::number(qint64(value(index).value_or(0)));
    for (int i = 0; i < int(buttons.size()); ++i)
        if (buttons[i])
            buttons[i]->transform()->setLocalScale(QVector3D(1, 1, 1) * (i == index ? 1.0f : 0.9f));
}

} // namespace roundtables
