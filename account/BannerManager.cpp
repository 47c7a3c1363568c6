/*
 * Rebuilds the strip from the pictures SpriteManager holds at that moment, by destroying the
 * banners made before and instantiating one per picture. Waking and enabling both do this, so the
 * clear must come before the fill or the banners would double. The welcome pop-up takes a separate
 * path: a flag on the shared ImageUtil lets one enabling start it, and a routine opens it after a
 * wait.
 */
#include "account/BannerManager.h"

#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/ui/PopUpUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/ScrollRect.h"

namespace account {

void BannerManager::awake() {
    clearStrip();
    fillStrip();
}

void BannerManager::onEnable() {
    // The strip filled on waking stays as it is; the refill and the welcome are both skipped.
    if (isEnableFalse)
        return;
    clearStrip();
    ImageUtil* service = ImageUtil::instance();
    SpriteManager* pictures = SpriteManager::instance();
    // An empty pop-up greets no one: without a welcome picture it waits for one.
    if (service && !service->bannerloaded && banner_obj && pictures &&
        !pictures->welcome_app_banner.isNull()) {
        if (banner_img)
            banner_img->setSprite(pictures->welcome_app_banner);
        // Set before the routine starts, not after the pop-up opens, so enabling again during the
        // wait starts no second welcome.
        service->bannerloaded = true;
        startRoutine(openWelcome());
    }
    fillStrip();
}

void BannerManager::clearStrip() {
    for (const engine::Ref<engine::GameObject>& made : app_banner)
        if (made)
            destroy(made.get());
    app_banner.clear();
}

void BannerManager::fillStrip() {
    SpriteManager* pictures = SpriteManager::instance();
    if (!pictures || !app_banner_prefab || !bannerparent)
        return;
    for (const engine::Sprite& picture : pictures->app_banner) {
        engine::Image* made = instantiate(*app_banner_prefab, bannerparent.get());
        made->setSprite(picture);
        made->gameObject()->setActive(true);
        app_banner.emplace_back(made->gameObject());
    }
    startRoutine(Delay());
}

engine::Routine BannerManager::openWelcome() {
    const engine::Ref<engine::GameObject> shown = calendar;
    // A calendar that is not set counts as closed, so the wait ends at once.
    auto calendarClosed = [shown] { return !shown || !shown->activeInHierarchy(); };
    co_await engine::WaitUntil(calendarClosed);
    if (banner_obj)
        core::PopUpUtil::buttonClick(banner_obj.get());
}

engine::Routine BannerManager::Delay() {
    co_await engine::WaitForSeconds(0.2f);
    // The ScrollRect is looked up on the parent of bannerparent; if either is missing, nothing
    // scrolls.
    engine::GameObject* viewport = bannerparent ? bannerparent->parent() : nullptr;
    // The strip runs sideways: its end is its right-hand end.
    if (auto* scroll = viewport ? viewport->getComponent<engine::ScrollRect>() : nullptr)
        scroll->setHorizontalNormalizedPosition(1.0f);
}

void BannerManager::declareFields(engine::FieldList& fields) {
    fields.ref("banner_img", banner_img);
    fields.ref("banner_obj", banner_obj);
    fields.ref("app_banner_prefab", app_banner_prefab);
    fields.ref("bannerparent", bannerparent);
    fields.ref("calendar", calendar);
    fields.value("isEnableFalse", isEnableFalse);
    fields.refs("app_banner", app_banner);
}

} // namespace account
