/*
 * Builds the lobby's pop-ups and the bottom bar that opens them. Each builder creates its objects
 * under the canvas and hands them to a controller component, which works with them afterwards; the
 * templates for banners and notification rows stay inactive. The banner and reward controllers sit
 * on the shared controllers object and are linked to each other's pop-up once both exist.
 * buildLobbyPanels returns all the pop-ups, with those of buildSupportPanels at the end.
 */
#include "account/LobbyPanelsScene.h"

#include "account/BannerManager.h"
#include "account/DailyRewards.h"
#include "account/NotificationManager.h"
#include "account/PanelBuild.h"
#include "account/Profile.h"
#include "account/SupportPanelsScene.h"
#include "core/build/PaintedProps.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <QPainter>

namespace account {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// The number of days the calendar shows.
constexpr int CalendarDays = 7;

// Makes the banner strip and the welcome pop-up, gives both to one BannerManager, and returns the
// pop-up so that the caller can link it to the daily rewards.
engine::GameObject* buildBanners(const core::UiFactory& ui, Profile* profile, engine::GameObject* canvas,
                                 engine::GameObject* controllers) {
    auto* banners = controllers->addComponent<BannerManager>();
    // The home screen enables it once the welcome banner is there.
    banners->setEnabled(false);
    profile->banner = banners;
    banners->bannerparent =
        ui.scrollList(canvas, QStringLiteral("bannerparent"), core::ScrollList::Axis::Horizontal);
    engine::Image* prefab = ui.image(canvas, QStringLiteral("app_banner_prefab"), Qt::white);
    prefab->setPreserveAspect(true);
    // The template is a child of the canvas, beside the strip rather than in it, and stays hidden
    // so that it never appears as a banner itself.
    prefab->gameObject()->setActive(false);
    banners->app_banner_prefab = prefab;

    // buildPopup has to supply a child named "CloseButton", which is fetched by that name below.
    engine::GameObject* welcome = buildPopup(ui, canvas, QStringLiteral("banner_obj"));
    auto* picture = ui.fill(welcome, QStringLiteral("banner_img"))->addComponent<engine::Image>();
    picture->setPreserveAspect(true);
    // The picture fills the whole pop-up, so it must not take the clicks meant for what lies
    // around or under it.
    picture->setRaycastTarget(false);
    // The close button stays on top of the picture.
    welcome->findPath(QStringLiteral("CloseButton"))->setAsLastSibling();
    banners->banner_obj = welcome;
    banners->banner_img = picture;
    return welcome;
}

engine::GameObject* buildNotifications(const core::UiFactory& ui, engine::GameObject* canvas) {
    engine::GameObject* panel = buildPopup(ui, canvas, QStringLiteral("Notifications"));
    // This manager sits on the panel itself, unlike the banner and reward controllers, so it is
    // active just while the panel is.
    auto* list = panel->addComponent<NotificationManager>();
    list->parent = ui.scrollList(panel, QStringLiteral("parent"));
    engine::Text* empty = quietLabel(ui, panel, QStringLiteral("NOdata"), TypeSize::Large);
    empty->setColor(core::SceneStyle::Placeholder);
    // Hidden from the start, so the empty notice does not flash before the list is known to be
    // empty.
    empty->gameObject()->setActive(false);
    list->NOdata = empty->gameObject();

    // The row's template, a child of the panel and not of the scroll list. The names of its
    // children are the handles by which a copy's parts can be told apart, so rename them only
    // together with the code that fills the rows.
    engine::GameObject* row = ui.panel(panel, QStringLiteral("prefab"))->gameObject();
    ui.image(row, QStringLiteral("Icon"), core::SceneStyle::Accent)->setRaycastTarget(false);
    quietLabel(ui, row, QStringLiteral("Number"), TypeSize::Medium);
    quietLabel(ui, row, QStringLiteral("Message"), TypeSize::Body, engine::TextAnchor::MiddleLeft)
        ->setWrap(true);
    quietLabel(ui, row, QStringLiteral("Date"), TypeSize::Small, engine::TextAnchor::MiddleRight);
    // The button is on the row itself, making the whole row the target of a tap; the icon ignores
    // clicks for the same reason.
    row->addComponent<engine::Button>();
    row->setActive(false);
    list->prefab = row;

    // Over the list: the picture in a frame (first child), then its close button.
    engine::GameObject* viewer = ui.panel(panel, QStringLiteral("notificationbannerimg"))->gameObject();
    engine::GameObject* frame = ui.fill(viewer, QStringLiteral("Frame"));
    auto* picture = ui.fill(frame, QStringLiteral("Picture"))->addComponent<engine::Image>();
    picture->setPreserveAspect(true);
    picture->setRaycastTarget(false);
    // Added after the frame, so that it is drawn over the picture and the frame keeps its place as
    // first child. It is given the viewer, not the panel.
    hideButton(ui, viewer);
    viewer->setActive(false);
    list->notificationbannerimg = viewer;
    return panel;
}

// The gold coin each day of the calendar shows above its amount, drawn once for all of them.
engine::Sprite dayCoin() {
    // A function-local static is initialised on the first call, and later calls return the same
    // sprite without drawing again.
    static const engine::Sprite Coin = engine::Sprite::fromDrawing(
        QSize(64, 64),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // In the 64 by 64 drawing the centre moves up by 64 * 0.06 = 3.84, from 32 to 28.16,
            // and the size passed is 64 * 0.4 = 25.6.
            core::PaintedProps::coin(painter, rect.center() - QPointF(0, rect.height() * 0.06),
                                     rect.height() * 0.4, core::SceneStyle::Currency);
        },
        QStringLiteral("coin"));
    return Coin;
}

// Builds one tile for each day and the collect button. The rewards controller must exist already,
// as the tiles are stored in it and the button calls it.
engine::GameObject* buildCalendar(const core::UiFactory& ui, Profile* profile, engine::GameObject* canvas,
                                  DailyRewards* rewards) {
    engine::GameObject* panel = buildPopup(ui, canvas, QStringLiteral("DailyReward"));
    rewards->dailyrewardpanel = panel;
    rewards->profile = profile;
    // Days count from 1 and the list from 0, so the tile "Day1" is dailyrewardlist[0] and "Day7"
    // is dailyrewardlist[6].
    for (int day = 1; day <= CalendarDays; ++day) {
        engine::GameObject* tile = ui.panel(panel, QStringLiteral("Day%1").arg(day))->gameObject();
        // The box must stay the tile's first child and the amount its second; a new part belongs
        // after them. The collected mark lies inside the box, so it does not shift these places.
        engine::GameObject* box = ui.fill(tile, QStringLiteral("Box"));
        engine::Text* mark = quietLabel(ui, box, QStringLiteral("Collected"), TypeSize::Small);
        mark->setColor(core::SceneStyle::Accent);
        mark->gameObject()->setActive(false);
        quietLabel(ui, tile, QStringLiteral("Amount"), TypeSize::Large);
        quietLabel(ui, tile, QStringLiteral("Caption"), TypeSize::Small)
            ->setText(QStringLiteral("Day %1").arg(day));
        // After the box and the amount, which the calendar finds by their places.
        auto* coin = ui.image(tile, QStringLiteral("Coin"), Qt::white);
        coin->setSprite(dayCoin());
        coin->setPreserveAspect(true);
        coin->setRaycastTarget(false);
        rewards->dailyrewardlist.emplace_back(tile);
    }
    // whileAlive ties the click to the life of the rewards controller, so a press after it is gone
    // does not reach a destroyed object.
    rewards->collectButton =
        ui.button(panel, QStringLiteral("collect"), engine::whileAlive(rewards, &DailyRewards::collect));
    return panel;
}

} // namespace

std::vector<engine::GameObject*> buildLobbyPanels(const core::UiFactory& ui, Profile* profile,
                                                  engine::GameObject* canvas,
                                                  engine::GameObject* controllers) {
    // This also adds the BannerManager to controllers, where it is fetched again below to receive
    // the calendar.
    engine::GameObject* welcome = buildBanners(ui, profile, canvas, controllers);
    engine::GameObject* notifications = buildNotifications(ui, canvas);
    // Created before the calendar, whose collect button is bound to it.
    auto* rewards = controllers->addComponent<DailyRewards>();
    engine::GameObject* calendar = buildCalendar(ui, profile, canvas, rewards);
    // The two pop-ups a new day brings open one after the other.
    rewards->welcomeBanner = welcome;
    if (auto* banners = controllers->getComponent<BannerManager>())
        banners->calendar = calendar;

    engine::GameObject* row = ui.node(canvas, QStringLiteral("BottomBar"));
    ui.button(row, QStringLiteral("NotificationButton"), openPopup(notifications));
    // This button goes through the controller's own method, whereas the notification button opens
    // its pop-up directly.
    ui.button(row, QStringLiteral("DailyRewardButton"),
              engine::whileAlive(rewards, &DailyRewards::dailyRewardButton));
    std::vector<engine::GameObject*> panels{welcome, notifications, calendar};
    // The support panels get the same bar, after the two buttons above are in it, and their
    // pop-ups follow the first three in the result.
    for (engine::GameObject* panel : buildSupportPanels(ui, canvas, row))
        panels.push_back(panel);
    return panels;
}

} // namespace account
