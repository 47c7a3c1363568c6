#pragma once

#include "engine/scene/Ref.h"

#include <QString>

#include <functional>
#include <vector>

namespace slotkit {

class SlotSymbol;

// One found win: the tiles that make it and what it pays.
struct WinData {
    std::vector<engine::Ref<SlotSymbol>> symbols;
    int freeSpins = 0;
    int pay = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    std::function<void()> winEvent;

    // The line-win log's form.
    QString toString() const;
};

} // namespace slotkit
