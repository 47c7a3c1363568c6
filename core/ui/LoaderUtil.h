#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Singleton.h"

#include <QString>

namespace core {

// The app's persistent object: keeps the app running in the background and the screen awake for the whole
// run, gives sleep back to the system when it goes, and loads downloadable scenes without the loading
// pop-up. One instance, kept across scene loads; a second one destroys its own object.
class LoaderUtil : public engine::Cloneable<LoaderUtil>, public engine::Singleton<LoaderUtil> {
public:
    // The local-content switch the boot screen reads; the scene sets it from the deployment settings.
    bool loadUsingLocal = false;

    // A 3-second toast.
    void showToast(const QString& message) const;
    // Loads the downloadable scene name as the only scene.
    void loadScene(const QString& scene_name) const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool m_isInstance = false;
};

} // namespace core
