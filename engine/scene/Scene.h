#pragma once

#include <QString>

namespace engine {

// A loaded scene as the scene manager reports it.
struct Scene {
    // The built-in scene's name, or the downloadable scene's key; empty before the first load.
    QString name;
    // Position among the built-in scenes; -1 for a downloadable scene or none.
    int buildIndex = -1;
};

} // namespace engine
