#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Singleton.h"

namespace core {

// The first one lives for the whole run; later ones destroy their own objects.
class LoadingInstance : public engine::Cloneable<LoadingInstance>, public engine::Singleton<LoadingInstance> {
public:
    bool load = true;

protected:
    void awake() override { claimInstance(); }
};

} // namespace core
