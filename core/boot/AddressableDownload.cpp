/*
 * Passes a request to open a game on to the code that can carry it out. A tile press goes to the
 * loader component on the selected object, or straight to the scene loader when content is local.
 * The other entry points load a fixed scene by name or translate a game key first.
 */
#include "core/boot/AddressableDownload.h"

#include "core/Log.h"
#include "core/boot/ContentSystem.h"
#include "core/boot/LoaderScript.h"
#include "core/scenes/SceneLoader.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"

namespace core {

void AddressableDownload::checkAndDownload(const QString& scenename) {
    // Tested first, so local content needs neither an event system nor a selected tile.
    if (ContentSystem::loadUsingLocal()) {
        qCCritical(lcCore) << "LoadUsingLocal";
        SceneLoader::openDownloadable(scenename);
        return;
    }
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* tile = events ? events->currentSelectedGameObject() : nullptr;
    LoaderScript* loader = tile ? tile->getComponent<LoaderScript>() : nullptr;
    // Covers three cases at once: no event system, nothing selected, and a selected object without
    // a LoaderScript.
    if (!loader) {
        qCWarning(lcCore).noquote() << "No game tile pressed for" << scenename;
        return;
    }
    loader->checkAndDownload(scenename);
}

void AddressableDownload::loadPoker() {
    engine::Engine::instance().scenes().loadSceneAsync(QStringLiteral("pokertable"));
}

void AddressableDownload::loadRummyTournamentList() {
    engine::Engine::instance().scenes().loadSceneAsync(QStringLiteral("Select_Tournament"));
}

void AddressableDownload::loadDynamic(const QString& key) {
    // Runs before the key is looked at, so the panel is hidden for "teenpatti" too.
    if (progressBar && panel)
        panel->setActive(false);
    if (key == QLatin1String("teenpatti")) {
        qCInfo(lcCore) << "teenpatti";
        return;
    }
    SceneLoader::openDownloadable(LoaderScript::sceneKey(key));
}

void AddressableDownload::declareFields(engine::FieldList& fields) {
    fields.ref("progressBar", progressBar);
    fields.ref("panel", panel);
}

} // namespace core
