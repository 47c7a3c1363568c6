#pragma once

#include "engine/scene/Cloneable.h"

namespace core {

// Warns when the device cannot vibrate, and switches itself off 2 s after it starts.
class VibrationController : public engine::Cloneable<VibrationController> {
protected:
    void onEnable() override;
    void start() override;

private:
    engine::Routine disableLater();
};

} // namespace core
