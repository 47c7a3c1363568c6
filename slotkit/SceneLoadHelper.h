#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Routine.h"

namespace slotkit {

// Opens a scene when it starts, after an optional delay. Only index 2 names a scene: the home scene.
class SceneLoadHelper : public engine::Cloneable<SceneLoadHelper> {
public:
    static constexpr int HomeIndex = 2;

    int sceneIndex = HomeIndex;
    bool loadOnStart = false;
    float delay = 0.0f;

    void LoadSceneByIndex(int index);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    engine::Routine LoadAfterDelay();
};

} // namespace slotkit
