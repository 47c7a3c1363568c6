#pragma once

#include <QString>

namespace engine {
class GameObject;
}

namespace cardtables {

// A table chip of the given width with its amount written on it (a CoinAmount names the label), under
// parent. Made inactive when asked, for a chip flight to be set up before it starts.
engine::GameObject* makeChip(engine::GameObject* parent, const QString& amount, float size = 120.0f,
                             bool active = true);

} // namespace cardtables
