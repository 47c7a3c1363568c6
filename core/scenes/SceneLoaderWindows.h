#pragma once

namespace core {

class SceneLoader;

// The scene loader's own windows on a canvas kept across scene loads, drawn over every scene and under the
// toasts: the root "LoaderCanvas" holds the window manager that shows the loading window, the loading
// window's template (under "Templates": a dimmed screen with "Loading..." and a progress slider) and the
// no-internet panel "InternetPenal" (hidden until the connection is lost; it takes every tap while shown).
// The loading window lets taps through: the loader opens the new scene underneath it while it closes.
class SceneLoaderWindows {
public:
    static constexpr int sortingOrder = 30000;

    // Builds the canvas and sets the loader's loading window template and no-internet panel.
    static void build(SceneLoader& loader);
};

} // namespace core
