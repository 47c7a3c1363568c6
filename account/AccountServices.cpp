/*
 * Puts the account services together on one object.
 */
#include "account/AccountServices.h"

#include "account/ImageUtil.h"
#include "account/ProfileManager.h"
#include "account/SpriteManager.h"
#include "engine/GameObject.h"

void AccountServices::Build() {
    GameObject* services = GameObject::create(QStringLiteral("AccountServices"));
    services->addComponent<ImageUtil>();
    // A pending destroy after ImageUtil means this object is a surplus copy, so the remaining
    // services must not be started on it.
    if (services->destroyPending())
        return;
    services->addComponent<SpriteManager>();
    services->addComponent<ProfileManager>();
}
