/*
 * Builds the dashboard's player corner, bottom bar, coin store and avatar store, and hands the
 * manager references to the parts it later shows, hides or fills. Clicks go to the manager's
 * handlers or, for an avatar, to the cell's own component, through wrappers that do nothing once
 * their target is gone. Packs and offers come from the scene data, and their position in the built
 * lists is the number a click carries. Both stores start hidden, and the manager opens them.
 */
#include "ludo/shell/DashBoardBuilder.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/ui/CommonUtil.h"
#include "engine/format/Money.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ludo/shell/DashBoardManagerOffline.h"
#include "ludo/shell/PlayerName.h"
#include "ludo/shell/SetAvtarAndPriceOffline.h"

namespace ludo {

namespace {

namespace TypeSize = core::SceneStyle::TypeSize;

// Wraps a handler without arguments for a button. The Ref is tested at the click, so a button that
// outlives the manager calls nothing.
std::function<void()> call(DashBoardManagerOffline* manager, void (DashBoardManagerOffline::*handler)()) {
    const engine::Ref<DashBoardManagerOffline> self(manager);
    return [self, handler] {
        if (self)
            (self.get()->*handler)();
    };
}

// Reads the avatar offers; a missing "avatars" entry, or one that is no array, gives an empty
// store. The position in the result is the avatar's number, which AvatarShelf stores for ownership
// and selection, so reordering the scene data changes which avatars a player owns. A skipped entry
// moves the later ones down by one.
std::vector<AvatarOffer> avatarOffers(const core::SceneLayout& layout) {
    std::vector<AvatarOffer> offers;
    const auto it = layout.data().find("avatars");
    if (it == layout.data().end() || !it->is_array())
        return offers;
    for (const auto& entry : *it) {
        if (!entry.is_object())
            continue;
        AvatarOffer offer;
        offer.isFree = entry.value("isFree", false);
        // A negative price becomes 0. AvatarShelf subtracts the price from the coins, so a price
        // of -50 would otherwise add 50 coins to the buyer.
        offer.price = std::max(0, entry.value("price", 0));
        offers.push_back(offer);
    }
    return offers;
}

// The coin store's packs of the scene data; an entry without a product or coins is left out.
std::vector<std::pair<DashBoardManagerOffline::CoinPack, engine::Money>>
coinPacks(const core::SceneLayout& layout) {
    // The price travels beside the pack because CoinPack has no field for it; it is needed just
    // for the label on the buy button.
    std::vector<std::pair<DashBoardManagerOffline::CoinPack, engine::Money>> packs;
    const auto it = layout.data().find("coinPacks");
    if (it == layout.data().end() || !it->is_array())
        return packs;
    for (const auto& entry : *it) {
        if (!entry.is_object())
            continue;
        DashBoardManagerOffline::CoinPack pack;
        pack.productId = QString::fromStdString(entry.value("productId", std::string()));
        pack.coins = entry.value("coins", 0);
        const auto price = engine::Money::parse(QString::fromStdString(entry.value("price", std::string())));
        // A price that does not parse drops the entry too, so a pack on the shelf has a price to
        // show.
        if (pack.productId.isEmpty() || pack.coins <= 0 || !price)
            continue;
        packs.emplace_back(pack, *price);
    }
    return packs;
}

} // namespace

// The edit button and the name field take turns: the manager hides one when it shows the other.
void buildPlayerCorner(const core::UiFactory& ui, engine::GameObject* bar, DashBoardManagerOffline* manager) {
    manager->playerProfile = ui.image(bar, QStringLiteral("Profile"), Qt::white);
    manager->playerProfile->setRaycastTarget(false);
    manager->userNameEditButton = ui.button(bar, QStringLiteral("EditName"),
                                            call(manager, &DashBoardManagerOffline::ClickOnProfileEditButton))
                                      ->gameObject();
    engine::InputField* field =
        ui.input(bar, QStringLiteral("UserNameEdit"), engine::InputField::ContentType::Standard);
    field->setCharacterLimit(PlayerNameLimit);
    const engine::Ref<DashBoardManagerOffline> self(manager);
    field->onEndEdit.addListener([self](const QString&) {
        if (self)
            self->OnEndEdit();
    });
    // Hidden until ClickOnProfileEditButton() shows it; OnEndEdit() ignores a field that is not
    // active.
    field->gameObject()->setActive(false);
    manager->userNameEditField = field;
}

void buildBottomBar(const core::UiFactory& ui, engine::GameObject* dashboard,
                    DashBoardManagerOffline* manager) {
    engine::GameObject* bar = ui.node(dashboard, QStringLiteral("BottomBar"));
    ui.button(bar, QStringLiteral("Store"), call(manager, &DashBoardManagerOffline::ClickOnStoreButton));
    ui.button(bar, QStringLiteral("RateUs"), call(manager, &DashBoardManagerOffline::OpenRateUs));
    ui.button(bar, QStringLiteral("Coins"), call(manager, &DashBoardManagerOffline::openCoinStore));
    manager->specialOfferBtn = ui.button(bar, QStringLiteral("SpecialOffer"),
                                         call(manager, &DashBoardManagerOffline::buySpecialOffer));
    // Kept as a GameObject, not a Button, because the manager shows and hides the whole reward
    // button in turn with the countdown text.
    manager->alertButton =
        ui.button(bar, QStringLiteral("Reward"), call(manager, &DashBoardManagerOffline::takeReward))
            ->gameObject();
    manager->timeText = ui.label(bar, QStringLiteral("RewardTimer"), TypeSize::Body);
    manager->timeText->gameObject()->setActive(false);
    // Without a text under this key the manager's package name stays as it was.
    const auto it = ui.layout().data().find("androidPackageName");
    if (it != ui.layout().data().end() && it->is_string())
        manager->androidPackageName = QString::fromStdString(it->get<std::string>());
}

// Fills the manager's coinPacks while laying out one cell for each pack, then leaves the store
// hidden for openCoinStore().
void buildCoinStore(const core::UiFactory& ui, engine::GameObject* dashboard,
                    DashBoardManagerOffline* manager) {
    engine::GameObject* store = ui.node(dashboard, QStringLiteral("CoinStore"));
    ui.image(store, QStringLiteral("Shade"), QColor(0, 0, 0, 170));
    engine::GameObject* box = ui.panel(store, QStringLiteral("Box"))->gameObject();
    ui.label(box, QStringLiteral("Title"), TypeSize::Headline);
    ui.label(box, QStringLiteral("About"), TypeSize::Body);
    ui.button(box, QStringLiteral("Close"), call(manager, &DashBoardManagerOffline::closeCoinStore));
    engine::GameObject* shelf = ui.node(box, QStringLiteral("Packs"));
    const auto packs = coinPacks(ui.layout());
    const float pitch = 190.0f;
    for (int no = 0; no < int(packs.size()); ++no) {
        // Centres the row on the shelf: three packs stand at -190, 0 and 190, two at -95 and 95.
        // The pitch of 190 leaves 20 between cells 170 wide.
        const float x = (float(no) - float(packs.size() - 1) / 2.0f) * pitch;
        engine::GameObject* cell = ui.node(shelf, QStringLiteral("Pack%1").arg(no),
                                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {170, 200}});
        cell->addComponent<engine::Image>()->setSprite(
            engine::ProceduralArt::panel(QSize(170, 200), QColor(255, 255, 255, 28), 14.0f));
        engine::Text* coins =
            ui.text(ui.node(cell, QStringLiteral("Coins"), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 45}, {160, 60}}),
                    TypeSize::Large);
        coins->setText(QStringLiteral("%1 coins").arg(packs[std::size_t(no)].first.coins));
        engine::GameObject* buy =
            ui.node(cell, QStringLiteral("Buy"), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {140, 56}});
        buy->addComponent<engine::Image>()->setSprite(engine::ProceduralArt::button(
            QSize(140, 56), ui.layout().color("button", core::SceneStyle::Accent)));
        engine::Text* price = ui.text(ui.fill(buy, QStringLiteral("Text")), TypeSize::Medium);
        price->setText(core::CommonUtil::money(packs[std::size_t(no)].second));
        // The label lies over the button and must not take the click meant for it.
        price->setRaycastTarget(false);
        auto* button = buy->addComponent<engine::Button>();
        // The bound number is an index into the manager's coinPacks. It fits because the pack is
        // appended in this same pass, which relies on the list being empty when the loop begins.
        button->onClick.addListener(engine::whileAlive(manager, &DashBoardManagerOffline::buyCoinPack, no));
        manager->coinPacks.push_back(packs[std::size_t(no)].first);
    }
    const auto offer = ui.layout().data().find("specialOfferProductId");
    if (offer != ui.layout().data().end() && offer->is_string())
        manager->specialOfferProduct = QString::fromStdString(offer->get<std::string>());
    // storPanal is the coin store; the avatar store below goes into storePanal, one letter longer.
    manager->storPanal = store;
    store->setActive(false);
}

// Lays the avatars out in rows of four and gives each cell a SetAvtarAndPriceOffline, whose images
// and text the manager later fills through showAvatars().
void buildStore(const core::UiFactory& ui, engine::GameObject* dashboard, DashBoardManagerOffline* manager) {
    engine::GameObject* store = ui.node(dashboard, QStringLiteral("StorePanel"));
    ui.image(store, QStringLiteral("Shade"), QColor(0, 0, 0, 170));
    engine::GameObject* box = ui.panel(store, QStringLiteral("Box"))->gameObject();
    ui.label(box, QStringLiteral("Title"), TypeSize::Headline);
    ui.label(box, QStringLiteral("About"), TypeSize::Body);
    ui.button(box, QStringLiteral("Close"),
              call(manager, &DashBoardManagerOffline::ClickOnStoreclosedButton));

    // The shelf is set first because the grid takes its size from it, and the manager later reads
    // offers from it by the same numbers.
    manager->avatar = AvatarShelf(avatarOffers(ui.layout()));
    const int count = manager->avatar.count();
    const int columns = 4;
    const float pitchX = 170.0f;
    const float pitchY = 160.0f;
    // Division rounded up: 6 avatars give (6 + 3) / 4 = 2 rows, 8 also give 2, and none gives 0.
    const int rows = (count + columns - 1) / columns;
    engine::GameObject* grid = ui.node(box, QStringLiteral("Avatars"));
    for (int no = 0; no < count; ++no) {
        const int column = no % columns;
        const int row = no / columns;
        // Columns stand at -255, -85, 85 and 255. A last row that is not full keeps these places
        // and is not centred.
        const float x = (float(column) - float(columns - 1) / 2.0f) * pitchX;
        // Row 0 gets the largest y, so the grid fills from the top: two rows stand at 80 and -80.
        const float y = (float(rows - 1) / 2.0f - float(row)) * pitchY;
        engine::GameObject* cell = ui.node(grid, QStringLiteral("Avatar%1").arg(no),
                                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {140, 150}});
        auto* item = cell->addComponent<SetAvtarAndPriceOffline>();
        item->dashboard = manager;
        // Makes an image that ignores clicks, so that the cell's own hit area receives them.
        const auto picture = [&](const QString& name, const core::Placement& where) {
            auto* image = ui.node(cell, name, where)->addComponent<engine::Image>();
            image->setRaycastTarget(false);
            return image;
        };
        // Ring and picture share a centre; 112 against 96 leaves a rim of 8 around the picture.
        item->ringImage = picture(QStringLiteral("Ring"), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 18}, {112, 112}});
        item->avtarImage =
            picture(QStringLiteral("Picture"), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 18}, {96, 96}});
        engine::GameObject* mark =
            ui.node(cell, QStringLiteral("Selected"), {{0.5f, 0.5f}, {0.5f, 0.5f}, {40, 58}, {34, 34}});
        auto* tick = mark->addComponent<engine::Image>();
        tick->setSprite(engine::ProceduralArt::circle(34, QColor(46, 204, 113)));
        tick->setRaycastTarget(false);
        engine::Text* check = ui.text(ui.fill(mark, QStringLiteral("Check")), TypeSize::Small);
        check->setText(QStringLiteral("\u2713"));
        check->setRaycastTarget(false);
        item->selectedMark = mark;
        item->priceText =
            ui.text(ui.node(cell, QStringLiteral("Price"), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -58}, {130, 30}}),
                    TypeSize::Medium);
        item->priceText->setRaycastTarget(false);
        // An invisible image as large as the cell makes the whole cell clickable, including the
        // gaps between picture and price.
        auto* hit = cell->addComponent<engine::Image>();
        hit->setColor(Qt::transparent);
        item->button = cell->addComponent<engine::Button>();
        // Bound to the item and not to the manager: the click goes to the cell's component, which
        // holds the dashboard it was given above.
        item->button->onClick.addListener(
            engine::whileAlive(item, &SetAvtarAndPriceOffline::ClickOnButton, no));
        // Appended in number order, since showAvatars() pairs entry no of this list with offer no
        // of the shelf.
        manager->playerAvtarList.emplace_back(item);
    }
    manager->storePanal = store;
    store->setActive(false);
}

} // namespace ludo
