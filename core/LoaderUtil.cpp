/*
 * Applies the app-wide platform settings and passes toasts and scene loads on to the shared
 * services.
 */
#include "core/LoaderUtil.h"

#include "core/CommonUtil.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

void LoaderUtil::awake() {
    Platform::instance().setRunInBackground(true);
    if (!claimInstance())
        return;
    m_isInstance = true;
    Platform::instance().setKeepAwake(true);
}

void LoaderUtil::onDestroy() {
    // A duplicate that failed to claim the instance must not let the screen sleep while the first
    // still runs.
    if (m_isInstance)
        Platform::instance().setKeepAwake(false);
}

void LoaderUtil::ShowToast(const QString& message) const {
    CommonUtil::ShowToast(message);
}

void LoaderUtil::LoadScene(const QString& scene_name) const {
    Engine::instance().scenes().loadDownloadableSceneAsync(scene_name);
}
