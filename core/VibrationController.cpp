/*
 * The vibrator check only logs and blocks nothing; the switch-off is a routine begun in start,
 * which waits before disabling the component.
 */
#include "core/VibrationController.h"

#include "core/Log.h"
#include "engine/Platform.h"
#include "engine/RoutineWaits.h"

void VibrationController::onEnable() {
    if (!Platform::instance().hasVibrator())
        qCWarning(lcCore) << "Vibration is not supported on this device.";
}

void VibrationController::start() {
    startRoutine(disableLater());
}

Routine VibrationController::disableLater() {
    co_await WaitForSeconds(2.0f);
    setEnabled(false);
}
