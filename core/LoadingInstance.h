#pragma once

#include "engine/Cloneable.h"
#include "engine/Singleton.h"

// The first one lives for the whole run; later ones destroy their own objects.
class LoadingInstance : public Cloneable<LoadingInstance>, public Singleton<LoadingInstance> {
public:
    bool load = true;

protected:
    void awake() override { claimInstance(); }
};
