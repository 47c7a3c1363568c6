/*
 * Builds the home screen in code from a layout loaded by key: it creates the objects, hands
 * references to them to Profile, SettingManager and the other controllers, and wires the buttons.
 * The order in build() matters: the controllers are created inactive, the builders fill in their
 * references, the buttons are collected, and the overlays are brought to the front and hidden
 * before the controllers wake. The tiles and their tabs come from the layout's data, as do the
 * grid's sizes, which have fallbacks here.
 */
#include "account/HomePageScene.h"

#include "account/AccountFormsScene.h"
#include "account/LobbyPanelsScene.h"
#include "account/Log.h"
#include "account/PanelBuild.h"
#include "account/Profile.h"
#include "account/ProfileManager.h"
#include "account/SelectGamesMenu.h"
#include "account/SettingManager.h"
#include "account/TileArt.h"
#include "account/TournamentTypeData.h"
#include "core/boot/AddressableDownload.h"
#include "core/boot/LoaderScript.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/scenes/GameSelection.h"
#include "engine/render/Animator.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace account {

using ContentType = engine::InputField::ContentType;

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Reads a size written as an array of two numbers, so [160, 140] gives 160 wide and 140 high. A
// missing key, another length or a value that is not a number gives the whole fallback, without
// mixing the two. Zero and negative numbers pass unchanged.
QSizeF sizeOf(const records::Json& object, const char* key, const QSizeF& fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return fallback;
    return QSizeF((*it)[0].get<double>(), (*it)[1].get<double>());
}

// A layout without a grid gives an empty object, so the sizeOf() calls made on it end in their
// fallbacks.
records::Json grid(const core::UiFactory& ui) {
    const records::Json& data = ui.layout().data();
    return data.contains("grid") ? data["grid"] : records::Json::object();
}

// The name as a std::string, to be looked up among the keys of a GameSetting written out as JSON.
// value() throws when the name holds something other than text; buildTiles() has ruled that out
// with textOf() before it calls this.
std::string tileName(const records::Json& entry) {
    return entry.value("name", std::string());
}

// A missing key and a value that is not text both read as empty, so callers test for one case.
QString textOf(const records::Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The handler holds engine references instead of bare pointers and tests both on each press, so a
// press does nothing when either is empty.
std::function<void()> openPanel(Profile* profile, engine::GameObject* panel) {
    const engine::Ref<Profile> controller(profile);
    const engine::Ref<engine::GameObject> target(panel);
    return [controller, target] {
        if (controller && target)
            controller->popUpPanelOpen(target.get());
    };
}

std::function<void()> closePanel(Profile* profile, engine::GameObject* panel) {
    const engine::Ref<Profile> controller(profile);
    const engine::Ref<engine::GameObject> target(panel);
    return [controller, target] {
        if (controller && target)
            controller->popUpPanelClose(target.get());
    };
}

// Needs the profile panel to exist already, as the button on the player's picture opens it;
// build() therefore calls this after buildPanel().
void buildTopBar(const core::UiFactory& ui, Profile* profile, engine::GameObject* canvas,
                 engine::GameObject* profilePanel) {
    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    profile->profilepic = ui.image(bar, QStringLiteral("profilepic"), Qt::white);
    profile->profilepic->gameObject()->addComponent<engine::Button>()->onClick.addListener(
        openPanel(profile, profilePanel));
    profile->name = ui.label(bar, QStringLiteral("name"), TypeSize::Large, engine::TextAnchor::MiddleLeft);
    profile->id = ui.label(bar, QStringLiteral("id"), TypeSize::Small, engine::TextAnchor::MiddleLeft);
    ui.label(bar, QStringLiteral("currency"), TypeSize::Large, engine::TextAnchor::MiddleRight)
        ->setText(core::SceneStyle::Currency);
    profile->wallet =
        ui.label(bar, QStringLiteral("wallet"), TypeSize::Large, engine::TextAnchor::MiddleLeft);
    engine::Button* refresh = ui.button(bar, QStringLiteral("RefreshWallet"),
                                        engine::whileAlive(profile, &Profile::updateWalletButton));
    // Idle loops, while Refreshwallet is a half-second state that does not loop and hands back to
    // Idle, so the spin ends without anyone stopping it.
    auto* spin = refresh->gameObject()->addComponent<engine::Animator>();
    spin->addState(QStringLiteral("Idle"), 0.0f, true);
    spin->addState(QStringLiteral("Refreshwallet"), 0.5f, false, QStringLiteral("Idle"));
    profile->refreshWallet = spin;
    // One method serves the three wallet buttons; the text passed along tells it which screen is
    // wanted.
    ui.button(bar, QStringLiteral("AddChipButton"),
              engine::whileAlive(profile, &Profile::openWalletScreen, QStringLiteral("AddCash")));
    ui.button(bar, QStringLiteral("WithdrawButton"),
              engine::whileAlive(profile, &Profile::openWalletScreen, QStringLiteral("Withdraw")));
    ui.button(bar, QStringLiteral("StatementButton"),
              engine::whileAlive(profile, &Profile::openWalletScreen, QStringLiteral("Statement")));
    profile->updateApp = ui.button(bar, QStringLiteral("UpdateApp"), {});
    ui.button(bar, QStringLiteral("TelegramButton"), engine::whileAlive(profile, &Profile::openTelegram));
    ui.button(bar, QStringLiteral("LogoutButton"), engine::whileAlive(profile, &Profile::logout));
}

// A tile: its artwork (dimmed while its game downloads), its caption and its download overlay (a
// darkening, a radial fill and the percent text).
engine::GameObject* buildTile(const core::UiFactory& ui, engine::GameObject* grid, const QSizeF& cell,
                              const records::Json& entry) {
    const QString tileName = textOf(entry, "name");
    engine::GameObject* tile =
        engine::GameObject::create(tileName, grid, engine::GameObject::TransformKind::Rect);
    engine::GameObject* art = ui.fill(tile, QStringLiteral("Art"));
    auto* face = ui.fill(art, QStringLiteral("Face"))->addComponent<engine::Image>();
    // The tile's own colour wins. Text that does not parse falls back to the layout's "tile"
    // colour, and that in turn to the one written here.
    const QColor color = engine::ColorUtility::tryParseHtmlString(textOf(entry, "color"))
                             .value_or(ui.layout().color("tile", QColor(0x2B, 0x4C, 0x7E)));
    face->setSprite(TileArt::tile(textOf(entry, "key"), cell.toSize(), color));
    auto* caption = ui.fill(tile, QStringLiteral("Label"))->addComponent<engine::Text>();
    // On the picture's dark band, clear of the game's drawing.
    caption->rectTransform()->setAnchorMax({1.0f, float(TileArt::CaptionBand)});
    // On stretched anchors the size delta is added to the width between them, so this takes
    // CaptionInset off at both sides: an inset of 4 would make the caption 8 narrower than the
    // tile.
    caption->rectTransform()->setSizeDelta({-2.0f * core::SceneStyle::CaptionInset, 0.0f});
    core::fitCaption(caption);
    caption->setText(textOf(entry, "label"));
    caption->setFontSize(TypeSize::Body);
    caption->setAlignment(engine::TextAnchor::MiddleCenter);
    caption->setColor(ui.layout().color("text", core::SceneStyle::Text));
    // The caption lies over the artwork, so it takes no pointer hits and leaves them to what is
    // under it.
    caption->setRaycastTarget(false);

    engine::GameObject* overlay = ui.fill(tile, QStringLiteral("Overlay"));
    // Alpha 140 of 255 covers about 55 percent, so the artwork still shows through the darkening.
    ui.fill(overlay, QStringLiteral("Dim"))->addComponent<engine::Image>()->setColor(QColor(0, 0, 0, 140));
    auto* fill = ui.fill(overlay, QStringLiteral("Fill"))->addComponent<engine::Image>();
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Radial360);
    fill->setColor(ui.layout().color("button", core::SceneStyle::Accent));
    // At 0 nothing of the radial fill is drawn; 0.25 would show a quarter turn.
    fill->setFillAmount(0.0f);
    auto* percent = ui.fill(overlay, QStringLiteral("Text"))->addComponent<engine::Text>();
    percent->setFontSize(TypeSize::Small);
    percent->setAlignment(engine::TextAnchor::MiddleCenter);
    for (engine::Graphic* graphic : std::initializer_list<engine::Graphic*>{fill, percent})
        graphic->setRaycastTarget(false);
    overlay->setActive(false);

    // No handler is attached yet: buildTiles() fetches this button from the finished tile and adds
    // the one that starts the download.
    tile->addComponent<engine::Button>();
    tile->addComponent<core::LoaderScript>();
    return tile;
}

// Builds the grid, then reads the tab names before the tiles, because a tile names its tabs by
// text and the position of that text in the tab list decides which of the profile's lists it
// joins. Without a tiles array the grid stays empty.
void buildTiles(const core::UiFactory& ui, Profile* profile, core::AddressableDownload* downloads,
                engine::GameObject* canvas) {
    const records::Json& data = ui.layout().data();
    const QSizeF cell = sizeOf(grid(ui), "cell", {160.0, 140.0});
    // The profile sets the columns; more tiles than the screen's width holds scroll sideways.
    engine::GridLayoutGroup* layout =
        ui.scrollGrid(canvas, QStringLiteral("gamecontent"), core::ScrollList::Axis::Horizontal, cell,
                      sizeOf(grid(ui), "spacing", {12.0, 12.0}));
    engine::GameObject* content = layout->gameObject();
    // The content is the object the tiles hang under and its parent is the view around it. The
    // profile gets both, so tiles can be arranged in one while the grid as a whole is switched
    // through the other.
    profile->gamecontent = content;
    profile->gamesView = content->parent();
    profile->gridlayoutgroup = layout;
    // A child of the canvas and not of the content, so the grid layout does not place it as if it
    // were a tile.
    engine::Text* empty = ui.label(canvas, QStringLiteral("NoGames"), TypeSize::Large);
    empty->setColor(core::SceneStyle::Placeholder);
    empty->setRaycastTarget(false);
    empty->gameObject()->setActive(false);
    profile->noGames = empty->gameObject();

    QStringList tabs;
    // An entry that is not text is skipped and takes no position, so the names after it move up by
    // one.
    if (const auto it = data.find("tabs"); it != data.end() && it->is_array())
        for (const records::Json& tab : *it)
            if (tab.is_string())
                tabs.push_back(QString::fromStdString(tab.get<std::string>()));
    // The position in this array is the tab's index in the layout: 0 is allgames, 1 is rummygames,
    // and so on up to 5 for slotgames. Changing the order on one side alone would file tiles under
    // the wrong tab.
    std::vector<engine::Ref<engine::GameObject>>* lists[] = {&profile->allgames,   &profile->rummygames,
                                                             &profile->smallgames, &profile->roulettegames,
                                                             &profile->coingames,  &profile->slotgames};
    const auto tiles = data.find("tiles");
    if (tiles == data.end() || !tiles->is_array())
        return;
    for (const records::Json& entry : *tiles) {
        if (!entry.is_object() || textOf(entry, "name").isEmpty()) {
            qCWarning(lcAccount) << "a home tile without a name is left out";
            continue;
        }
        engine::GameObject* tile = buildTile(ui, content, cell, entry);
        // Every tile built goes in here, whatever tabs it names. That is why index 0 is left out
        // below: accepting it would list the tile twice.
        profile->allgames.push_back(tile);
        // Only a tile named after a game switch is switched; the others always show.
        if (records::Json(records::GameSetting{}).contains(tileName(entry)))
            profile->allhistory.push_back(tile);
        if (const auto in = entry.find("tabs"); in != entry.end() && in->is_array())
            for (const records::Json& tab : *in) {
                const qsizetype index =
                    tab.is_string() ? tabs.indexOf(QString::fromStdString(tab.get<std::string>())) : -1;
                // indexOf() gives -1 for an unknown name, and a seventh tab would give 6, past the
                // six lists; both are dropped. The third tab has index 2, so its tiles go to
                // smallgames.
                if (index > 0 && index < qsizetype(std::size(lists)))
                    lists[index]->push_back(tile);
            }
        // The handler keeps its own copy of the key, since entry belongs to the layout data and
        // that layout is local to build().
        const QString key = textOf(entry, "key");
        const engine::Ref<core::AddressableDownload> download(downloads);
        const engine::Ref<engine::Button> button(tile->getComponent<engine::Button>());
        button->onClick.addListener([download, button, key] {
            if (!download || !button)
                return;
            // checkAndDownload() is given the key and not the tile, so the pressed button is made
            // the selected one before the call.
            button->select();
            download->checkAndDownload(key);
        });
    }
}

// A bar under a tab, shown while it is the chosen one.
void addTabMark(const core::UiFactory& ui, engine::GameObject* tab) {
    engine::GameObject* mark = ui.fill(tab, QStringLiteral("Selected"));
    engine::RectTransform* rect = mark->rectTransform();
    // With both anchors on the tab's bottom edge, the bar spans the tab's width less 24, which
    // leaves 12 at each side. A tab 144 wide gets a bar 120 wide and 5 high. The pivot is at the
    // bar's top, so the offset of -3 puts that top 3 below the edge.
    rect->setAnchorMax({1.0f, 0.0f});
    rect->setPivot({0.5f, 1.0f});
    rect->setSizeDelta({-24.0f, 5.0f});
    rect->setAnchoredPosition({0.0f, -3.0f});
    auto* bar = mark->addComponent<engine::Image>();
    bar->setSprite(engine::ProceduralArt::panel(QSize(120, 5), core::SceneStyle::Text, 2.5f));
    bar->setRaycastTarget(false);
}

// "All" is chosen when the screen opens.
void buildTabs(const core::UiFactory& ui, Profile* profile, engine::GameObject* canvas) {
    engine::GameObject* strip = ui.node(canvas, QStringLiteral("Tabs"));
    const engine::Ref<SelectGamesMenu> menu(strip->addComponent<SelectGamesMenu>());
    // Makes one tab: its button, its mark and its entry in menu->images. The tab's name is also
    // its object's name, and show is what a press displays.
    const auto add = [&](const QString& name, std::function<void()> show) {
        engine::Button* button = ui.button(strip, name, {});
        addTabMark(ui, button->gameObject());
        menu->images.emplace_back(button->getComponent<engine::Image>());
        const engine::Ref<engine::GameObject> panel(button->gameObject());
        // The captures are copies, because the locals of add() are gone when the press comes. The
        // mark moves first, then the tab's list is shown.
        button->onClick.addListener([menu, panel, show] {
            if (menu)
                menu->clickAllButton(panel.get());
            show();
        });
    };
    // Indices 0 to 5 match the six lists that buildTiles() fills. The tournament tab follows them
    // and has a method of its own instead of an index.
    for (int i = 0; i < 6; ++i)
        add(QStringLiteral("Tab%1").arg(i), engine::whileAlive(profile, &Profile::showGames, i));
    add(QStringLiteral("TournamentTab"), engine::whileAlive(profile, &Profile::showTournamentType));
    // Called directly, not through the button's onClick, so the mark is set without running
    // showGames() on a profile that is still inactive. The loop above has put Tab0 at the front.
    menu->clickAllButton(menu->images.front()->gameObject());
}

// Builds an empty strip and one inactive tile to copy. The profile gets both: the strip's content
// as the place for the tiles, and the tile's TournamentTypeData as the prefab.
void buildTournaments(const core::UiFactory& ui, Profile* profile, engine::GameObject* canvas) {
    engine::GameObject* content =
        ui.scrollList(canvas, QStringLiteral("tournamentcontent"), core::ScrollList::Axis::Horizontal);
    // Spaced as the game grid above it is.
    content->getComponent<engine::HorizontalLayoutGroup>()->setSpacing(
        float(sizeOf(grid(ui), "spacing", {12.0, 12.0}).width()));
    profile->tournamentcontent = content;
    // In the grid's place, once its tab is chosen.
    profile->tournamentsView = content->parent();
    content->parent()->setActive(false);

    engine::Image* face = ui.image(canvas, QStringLiteral("Tournamentprefab"), Qt::white);
    // sizeDelta equals the image's size only while its anchors meet in one point, so this node
    // must not be stretched in the layout. int() then cuts to whole pixels: a width of 200.7 draws
    // a panel 200 wide.
    const QVector2D size = face->rectTransform()->sizeDelta();
    face->setSprite(engine::ProceduralArt::panel(QSize(int(size.x()), int(size.y())),
                                                 ui.layout().color("tile", Qt::darkBlue)));
    engine::GameObject* prefab = face->gameObject();
    auto* type = prefab->addComponent<TournamentTypeData>();
    type->img = ui.node(prefab, QStringLiteral("img"))->addComponent<engine::Image>();
    // Clear until its picture arrives.
    type->img->setColor(QColor(255, 255, 255, 0));
    type->img->setPreserveAspect(true);
    type->img->setRaycastTarget(false);
    // The name on a dark band under the picture, as on the game tiles.
    ui.image(prefab, QStringLiteral("Band"), QColor(0, 0, 0, 150))->setRaycastTarget(false);
    // Created after the picture and the band, so as a later sibling it draws over both.
    auto* caption = ui.node(prefab, QStringLiteral("txt"))->addComponent<engine::Text>();
    core::fitCaption(caption);
    caption->setColor(ui.layout().color("text", core::SceneStyle::Text));
    caption->setFontSize(TypeSize::Body);
    caption->setAlignment(engine::TextAnchor::MiddleCenter);
    caption->setRaycastTarget(false);
    type->txt = caption;
    // Each tile wires its own copy of the button when it gets its data.
    prefab->addComponent<engine::Button>();
    // The prefab hangs under the canvas itself, so left active it would show as a tile without
    // data.
    prefab->setActive(false);
    profile->tournamentprefab = type;
}

// The frame the profile and guest pop-ups share: a title and a close button wired to the panel
// itself. The panel comes back active for its builder to fill; build() hides it at the end with
// the other overlays.
engine::GameObject* buildPanel(const core::UiFactory& ui, Profile* profile, engine::GameObject* canvas,
                               const QString& name) {
    engine::GameObject* panel = ui.panel(canvas, name)->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    ui.button(panel, QStringLiteral("CloseButton"), closePanel(profile, panel));
    return panel;
}

void buildProfilePanel(const core::UiFactory& ui, Profile* profile, engine::GameObject* panel) {
    profile->profilePopup = panel;
    profile->profilesettingpic = ui.image(panel, QStringLiteral("profilesettingpic"), Qt::white);
    profile->profilesettingpic2 = ui.image(panel, QStringLiteral("profilesettingpic2"), Qt::white);
    profile->profilename =
        ui.label(panel, QStringLiteral("profilename"), TypeSize::Large, engine::TextAnchor::MiddleLeft);
    profile->profileid =
        ui.label(panel, QStringLiteral("profileid"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    profile->profilewallet =
        ui.label(panel, QStringLiteral("profilewallet"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    profile->entername = ui.input(panel, QStringLiteral("entername"), ContentType::Name);
    profile->emailAddressInputField =
        ui.input(panel, QStringLiteral("EmailAddressInputField"), ContentType::Standard);
    profile->phonenumber = ui.input(panel, QStringLiteral("phonenumber"), ContentType::Standard);
    profile->rewardLabel =
        ui.label(panel, QStringLiteral("RawardLabel"), TypeSize::Small, engine::TextAnchor::UpperLeft);
    profile->rewardText =
        ui.label(panel, QStringLiteral("RewardText"), TypeSize::Small, engine::TextAnchor::UpperLeft);
    // This adds a second listener beside the one buildPanel() attached, so closing the profile
    // also runs clickOnCloseProfileBtn(). The lookup result is used unchecked, so the panel has to
    // come from buildPanel(), which makes a CloseButton.
    panel->findPath(QStringLiteral("CloseButton"))
        ->getComponent<engine::Button>()
        ->onClick.addListener(engine::whileAlive(profile, &Profile::clickOnCloseProfileBtn));
}

// The settings have no panel of their own: their controls are children of the profile panel, so
// they show and hide with it.
void buildSettings(const core::UiFactory& ui, SettingManager* settings, engine::GameObject* profilePanel) {
    using Look = core::UiFactory::ToggleLook;
    settings->soundToggle = ui.toggle(profilePanel, QStringLiteral("SoundToggle"), true, Look::Switch);
    settings->musicToggle = ui.toggle(profilePanel, QStringLiteral("MusicToggle"), true, Look::Switch);
    settings->PrivacyButton = ui.button(profilePanel, QStringLiteral("PrivacyButton"), {});
    settings->TurmsConditionButton = ui.button(profilePanel, QStringLiteral("TurmsConditionButton"), {});
}

// Every button of the screen clicks when pressed; the tiles too, as they are buttons of the screen.
void collectButtons(SettingManager* settings, engine::GameObject* canvas) {
    // Passing true takes in inactive objects too. Without it the buttons under hidden ones, such
    // as the tournament prefab, would be missed.
    for (engine::Button* button : canvas->getComponentsInChildren<engine::Button>(true))
        settings->AllHomeScreenButtons.emplace_back(button);
}

// Expects a panel from buildPanel(), which already has its title and close button, and adds the
// message and the way to registration.
void buildGuestPopup(const core::UiFactory& ui, Profile* profile, engine::GameObject* panel) {
    profile->guestPopup = panel;
    ui.label(panel, QStringLiteral("Message"), TypeSize::Medium);
    ui.button(panel, QStringLiteral("RegisterButton"), engine::whileAlive(profile, &Profile::guestRegister));
}

} // namespace

void HomePageScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);

    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));

    // The controllers wake once their scene references are set: the object starts inactive.
    engine::GameObject* controllers = engine::GameObject::create(QStringLiteral("HomePage"), canvas,
                                                                 engine::GameObject::TransformKind::Rect);
    controllers->setActive(false);
    auto* profile = controllers->addComponent<Profile>();
    controllers->addComponent<core::GameSelection>();
    auto* downloads = controllers->addComponent<core::AddressableDownload>();
    auto* settings = controllers->addComponent<SettingManager>();
    // Kept across scenes, so a root of its own; it wakes once its label is set.
    engine::GameObject* versionKeeper = engine::GameObject::create(QStringLiteral("ProfileManager"));
    versionKeeper->setActive(false);

    buildTabs(ui, profile, canvas);
    buildTiles(ui, profile, downloads, canvas);
    buildTournaments(ui, profile, canvas);

    // The dimmer and the pop-ups go last, so they draw over everything.
    engine::GameObject* dimmer = ui.fill(canvas, QStringLiteral("Blackin"));
    dimmer->addComponent<engine::Image>()->setColor(QColor(0, 0, 0, 160));
    engine::GameObject* profilePanel = buildPanel(ui, profile, canvas, QStringLiteral("Profile"));
    engine::GameObject* guest = buildPanel(ui, profile, canvas, QStringLiteral("GuestPopup"));
    buildProfilePanel(ui, profile, profilePanel);
    // The order here is the drawing order, because the loop at the end moves each object in front
    // of the ones before it. The dimmer must stay first: it then covers the screen but lies under
    // the pop-ups. An overlay that is not added to this list is neither raised nor hidden by that
    // loop.
    std::vector<engine::GameObject*> overlays{dimmer, profilePanel, guest};
    // This builder and the next get the controllers object while it is still inactive, so a
    // component they add to it wakes together with the others.
    for (engine::GameObject* panel : buildLobbyPanels(ui, profile, canvas, controllers))
        overlays.push_back(panel);
    for (engine::GameObject* form : buildAccountForms(ui, profile, canvas, controllers, profilePanel))
        overlays.push_back(form);
    buildGuestPopup(ui, profile, guest);
    buildSettings(ui, settings, profilePanel);
    versionKeeper->addComponent<ProfileManager>()->versionText =
        ui.label(profilePanel, QStringLiteral("VersionText"), TypeSize::Small);
    buildTopBar(ui, profile, canvas, profilePanel);
    // Has to follow the last builder, or later buttons would be missing from the list, and to
    // precede the waking of SettingManager, which receives it.
    collectButtons(settings, canvas);
    for (engine::GameObject* overlay : overlays) {
        // The top bar was built after the panels and would draw over them if they were not moved
        // to the end here.
        overlay->setAsLastSibling();
        overlay->setActive(false);
    }

    // References must be complete by this point, as code that runs on waking would not see one set
    // later. The controllers on the home page object are activated before the ProfileManager.
    controllers->setActive(true);
    versionKeeper->setActive(true);
}

} // namespace account
