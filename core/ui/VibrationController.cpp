/*
 * Checks for a vibrator on enabling, which only logs, and separately has start launch a routine
 * that waits and then disables the component, whatever the check found.
 */
#include "core/ui/VibrationController.h"

#include "core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/RoutineWaits.h"

namespace core {

void VibrationController::onEnable() {
    if (!engine::Platform::instance().hasVibrator())
        qCWarning(lcCore) << "Vibration is not supported on this device.";
}

void VibrationController::start() {
    startRoutine(disableLater());
}

engine::Routine VibrationController::disableLater() {
    co_await engine::WaitForSeconds(2.0f);
    setEnabled(false);
}

} // namespace core
