#pragma once

#include "engine/Cloneable.h"
#include "engine/Singleton.h"

#include <QString>

// The app's persistent object: keeps the app running in the background and the screen awake for the whole
// run, gives sleep back to the system when it goes, and loads downloadable scenes without the loading
// pop-up. One instance, kept across scene loads; a second one destroys its own object.
class LoaderUtil : public Cloneable<LoaderUtil>, public Singleton<LoaderUtil> {
public:
    static LoaderUtil* Instance() { return instance(); }

    // The local-content switch the boot screen reads; the scene sets it from the deployment settings.
    bool LoadUsingLocal = false;

    // A 3-second toast.
    void ShowToast(const QString& message) const;
    // Loads the downloadable scene name as the only scene.
    void LoadScene(const QString& scene_name) const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool m_isInstance = false;
};
