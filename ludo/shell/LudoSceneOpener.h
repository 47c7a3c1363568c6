#pragma once

#include "engine/scene/Cloneable.h"

#include <QString>

namespace ludo {

// Opens a downloadable scene through the scene loader as soon as its own scene has started.
class LudoSceneOpener : public engine::Cloneable<LudoSceneOpener> {
public:
    QString sceneKey;

protected:
    void start() override;
};

} // namespace ludo
