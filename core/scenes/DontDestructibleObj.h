#pragma once

#include "engine/scene/Cloneable.h"

namespace core {

// Keeps its object (its whole tree) across scene loads.
class DontDestructibleObj : public engine::Cloneable<DontDestructibleObj> {
protected:
    void awake() override { dontDestroyOnLoad(gameObject()); }
};

} // namespace core
