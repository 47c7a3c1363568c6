#pragma once

#include "engine/scene/Cloneable.h"

namespace slotkit {

class SlotSymbol;

// Marks one window row of a reel (a child of the reel) and reads the tile that lies under it.
class RayCaster : public engine::Cloneable<RayCaster> {
public:
    int ID = 0;

    // The tile under the marker, or null.
    SlotSymbol* GetSymbol() const;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace slotkit
