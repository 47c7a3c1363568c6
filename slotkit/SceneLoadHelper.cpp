/*
 * Opens the home scene through KitNavigation, either from start() when loadOnStart is set or on a
 * direct call. A positive delay moves the load into a routine; otherwise it happens within
 * start().
 */
#include "slotkit/SceneLoadHelper.h"

#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/SceneManager.h"
#include "slotkit/KitNavigation.h"
#include "slotkit/Log.h"

namespace slotkit {

void SceneLoadHelper::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("sceneIndex", sceneIndex);
    fields.value("loadOnStart", loadOnStart);
}

void SceneLoadHelper::start() {
    if (!loadOnStart)
        return;
    if (delay > 0.0f)
        startRoutine(LoadAfterDelay());
    else
        LoadSceneByIndex(sceneIndex);
}

engine::Routine SceneLoadHelper::LoadAfterDelay() {
    // sceneIndex is read after the wait, so a change made during the delay still counts.
    co_await engine::WaitForSeconds(delay);
    LoadSceneByIndex(sceneIndex);
}

void SceneLoadHelper::LoadSceneByIndex(int index) {
    // Any other index is ignored without a log entry.
    if (index != HomeIndex)
        return;
    const QString& home = KitNavigation::HomeScene;
    qCInfo(lcSlotKit).noquote() << "Scene name " + home + " index " +
                                       QString::number(
                                           engine::Engine::instance().scenes().buildIndexOf(home));
    if (KitNavigation* navigation = KitNavigation::instance())
        navigation->openScene(home);
}

} // namespace slotkit
