#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <optional>
#include <vector>

namespace engine {
class Button;
class FieldList;
class ParticleSystem;
} // namespace engine

namespace roundtables {

// A table's chip buttons in ascending value order (each named by its value) with one glow each, and the
// selection: the selected chip's index and the bet amount it stands for ("0" when no chip is affordable).
struct ChipRack {
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::ParticleSystem>> glows;
    int selected = 0;
    int currentGlow = -1;
    QString betAmount = QStringLiteral("0");

    void declareFields(engine::FieldList& fields);
    // The stake in a chip button's name, or nothing when the name is not a whole amount of 1 or more.
    std::optional<engine::Money> value(int index) const;
    // Selects chip index: its value becomes the bet amount, it shows at full size in its ring (a child
    // "Ring", where the chip has one) and the others at 0.9 without.
    void select(int index);
};

} // namespace roundtables
