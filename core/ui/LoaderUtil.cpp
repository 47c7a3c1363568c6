/*
 * Sets platform-wide switches for as long as the app's one instance lives, and forwards toasts and
 * scene loads.
 */
#include "core/ui/LoaderUtil.h"

#include "core/ui/CommonUtil.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace core {

void LoaderUtil::awake() {
    engine::Platform::instance().setRunInBackground(true);
    if (!claimInstance())
        return;
    m_isInstance = true;
    engine::Platform::instance().setKeepAwake(true);
}

// Only the object that switched keep-awake on may switch it off; a duplicate's end would otherwise
// let the screen sleep during the run.
void LoaderUtil::onDestroy() {
    if (m_isInstance)
        engine::Platform::instance().setKeepAwake(false);
}

void LoaderUtil::showToast(const QString& message) const {
    CommonUtil::showToast(message);
}

void LoaderUtil::loadScene(const QString& scene_name) const {
    engine::Engine::instance().scenes().loadDownloadableSceneAsync(scene_name);
}

} // namespace core
