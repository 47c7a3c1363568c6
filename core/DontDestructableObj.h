#pragma once

#include "engine/Cloneable.h"

// Keeps its object (its whole tree) across scene loads.
class DontDestructableObj : public Cloneable<DontDestructableObj> {
protected:
    void awake() override { dontDestroyOnLoad(gameObject()); }
};
