#pragma once

#include "AccountFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "wallet/WalletScenes.h"

#include <QString>

#include <string>

// The wallet's scenes registered on the fixture's engine and a signed-in player stored.
inline void signInForWallet(const QString& name = QStringLiteral("Asha")) {
    wallet::WalletScenes::registerWith(engine::Engine::instance().scenes());
    engine::PreferenceStore::setString("id", "1001");
    engine::PreferenceStore::setString("token", "session-1");
    engine::PreferenceStore::setString("name", name);
}

// The controller T on the object at path of the open scene.
template <class T> T* controllerAt(AccountFixture& fx, const QString& path) {
    engine::GameObject* object = fx.find(path);
    return object ? object->getComponent<T>() : nullptr;
}

// The text of the label on the child of object at path.
inline QString textAt(const engine::GameObject* object, const QString& path) {
    const engine::GameObject* at = path.isEmpty() ? object : object->findPath(path);
    const engine::Text* label = at ? at->getComponent<engine::Text>() : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

// The first form posted to path, or an empty object.
inline AccountFixture::Json firstPost(AccountFixture& fx, const std::string& path) {
    for (const AccountFixture::Json& record : fx.posts())
        if (record["path"] == path)
            return record;
    return AccountFixture::Json::object();
}

// How many forms went to path.
inline int postCount(AccountFixture& fx, const std::string& path) {
    int count = 0;
    for (const std::string& posted : fx.postedPaths())
        count += posted == path;
    return count;
}
