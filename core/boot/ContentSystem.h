#pragma once

#include <QString>

namespace engine {
class ContentCache;
}

namespace core {

// The process's downloadable content: the one content cache that the boot scene, the game tiles and the
// catalogue update check use, and the scene manager's rule that a downloadable scene loads only once the
// bundles serving its key are mounted (with the local-content switch on, every key counts as present).
class ContentSystem {
public:
    // Makes cache (not owned) the process's content and installs the scene manager's availability
    // check; null removes both. Needs an Engine; install again for a new one.
    static void install(engine::ContentCache* cache);
    // Null until installed.
    static engine::ContentCache* cache();
    // The local-content switch, as the scene set it (LoaderUtil) or as the content cache runs: either
    // way nothing is downloaded.
    static bool loadUsingLocal();
};

} // namespace core
