/*
 * Passes scene requests on to the content system, the pressed tile's loader or the engine's scene
 * manager, and keeps no progress of its own.
 */
#include "core/AddressableDownload.h"

#include "core/ContentSystem.h"
#include "core/LoaderScript.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"

void AddressableDownload::CheckAndDownload(const QString& scenename) {
    if (ContentSystem::loadUsingLocal()) {
        qCCritical(lcCore) << "LoadUsingLocal";
        ContentSystem::openScene(scenename);
        return;
    }
    EventSystem* events = EventSystem::current();
    // Each step tolerates a null from the one before, so a missing event system, selection or
    // loader all end in the same warning and nothing opens.
    GameObject* tile = events ? events->currentSelectedGameObject() : nullptr;
    LoaderScript* loader = tile ? tile->getComponent<LoaderScript>() : nullptr;
    if (!loader) {
        qCWarning(lcCore).noquote() << "No game tile pressed for" << scenename;
        return;
    }
    loader->CheckAndDownload(scenename);
}

void AddressableDownload::LoadPoker() {
    Engine::instance().scenes().loadSceneAsync(QStringLiteral("pokertable"));
}

void AddressableDownload::LoadRummyTournamentList() {
    Engine::instance().scenes().loadSceneAsync(QStringLiteral("Select_Tournament"));
}

void AddressableDownload::LoadDynamic(const QString& key) {
    // The panel is hidden before the key is examined, so this happens for "teenpatti" too.
    if (progressBar && panel)
        panel->setActive(false);
    if (key == QLatin1String("teenpatti")) {
        qCInfo(lcCore) << "teenpatti";
        return;
    }
    // Opens the scene directly, without involving a tile's loader.
    ContentSystem::openScene(LoaderScript::SceneKey(key));
}

void AddressableDownload::declareFields(FieldList& fields) {
    fields.ref("progressBar", progressBar);
    fields.ref("panel", panel);
}
