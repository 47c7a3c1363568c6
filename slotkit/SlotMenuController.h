#pragma once

#include "engine/scene/Cloneable.h"

#include <QString>

namespace slotkit {

// The slot menu: the buttons among its children, switched with the machine's input except the one named
// "Menu", which stays in reach.
class SlotMenuController : public engine::Cloneable<SlotMenuController> {
public:
    void SetControlActivity(bool activity);
    // "coin" below 2, else "coins".
    static QString GetMoneyName(int count) {
        return count < 2 ? QStringLiteral("coin") : QStringLiteral("coins");
    }
};

} // namespace slotkit
