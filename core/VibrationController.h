#pragma once

#include "engine/Cloneable.h"

// Warns when the device cannot vibrate, and switches itself off 2 s after it starts.
class VibrationController : public Cloneable<VibrationController> {
protected:
    void onEnable() override;
    void start() override;

private:
    Routine disableLater();
};
