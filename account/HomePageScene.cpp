#include "account/HomePageScene.h"

#include "account/Log.h"
#include "account/Profile.h"
#include "account/Tournamenttypedata.h"
#include "core/AddressableDownload.h"
#include "core/GameSelection.h"
#include "core/LoaderScript.h"
#include "core/SceneLayout.h"
#include "core/SceneStyle.h"
#include "core/UiFactory.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/ProceduralArt.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

using ContentType = InputField::ContentType;

namespace TypeSize = SceneStyle::TypeSize;

namespace {

QSizeF sizeOf(const Json& object, const char* key, const QSizeF& fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return fallback;
    return QSizeF((*it)[0].get<double>(), (*it)[1].get<double>());
}

QString textOf(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

template <class Handler> std::function<void()> call(Profile* profile, Handler handler) {
    const Ref<Profile> controller(profile);
    return [controller, handler] {
        if (controller)
            (controller.get()->*handler)();
    };
}

std::function<void()> openPanel(Profile* profile, GameObject* panel) {
    const Ref<Profile> controller(profile);
    const Ref<GameObject> target(panel);
    return [controller, target] {
        if (controller && target)
            controller->PopUpPanelOpen(target.get());
    };
}

std::function<void()> closePanel(Profile* profile, GameObject* panel) {
    const Ref<Profile> controller(profile);
    const Ref<GameObject> target(panel);
    return [controller, target] {
        if (controller && target)
            controller->PopUpPanelClose(target.get());
    };
}

void buildTopBar(const UiFactory& ui, Profile* profile, GameObject* canvas, GameObject* profilePanel,
                 GameObject* addChipPanel) {
    GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    profile->profilepic = ui.image(bar, QStringLiteral("profilepic"), Qt::white);
    profile->profilepic->gameObject()->addComponent<Button>()->onClick.addListener(
        openPanel(profile, profilePanel));
    profile->name = ui.label(bar, QStringLiteral("name"), TypeSize::Large, TextAnchor::MiddleLeft);
    profile->id = ui.label(bar, QStringLiteral("id"), TypeSize::Small, TextAnchor::MiddleLeft);
    profile->wallet = ui.label(bar, QStringLiteral("wallet"), TypeSize::Large, TextAnchor::MiddleRight);
    Button* refresh =
        ui.button(bar, QStringLiteral("RefreshWallet"), call(profile, &Profile::UpdateWalletButton));
    auto* spin = refresh->gameObject()->addComponent<Animator>();
    spin->addState(QStringLiteral("Idle"), 0.0f, true);
    spin->addState(QStringLiteral("Refreshwallet"), 0.5f, false, QStringLiteral("Idle"));
    profile->RefreshWallet = spin;
    ui.button(bar, QStringLiteral("AddChipButton"), openPanel(profile, addChipPanel));
    profile->UpdateApp = ui.button(bar, QStringLiteral("UpdateApp"), {});
    ui.button(bar, QStringLiteral("TelegramButton"), call(profile, &Profile::OpenTelegram));
    ui.button(bar, QStringLiteral("LogoutButton"), call(profile, &Profile::logout));
}

// A tile: its artwork (dimmed while its game downloads), its caption and its download overlay (a
// darkening, a radial fill and the percent text).
GameObject* buildTile(const UiFactory& ui, GameObject* grid, const QSizeF& cell, const Json& entry) {
    const QString tileName = textOf(entry, "name");
    GameObject* tile = GameObject::create(tileName, grid, GameObject::TransformKind::Rect);
    GameObject* art = ui.fill(tile, QStringLiteral("Art"));
    auto* face = ui.fill(art, QStringLiteral("Face"))->addComponent<Image>();
    const QColor color(textOf(entry, "color"));
    face->setSprite(ProceduralArt::panel(
        cell.toSize(), color.isValid() ? color : ui.layout().color("tile", QColor(0x2B, 0x4C, 0x7E))));
    auto* caption = ui.fill(tile, QStringLiteral("Label"))->addComponent<Text>();
    caption->setText(textOf(entry, "label"));
    caption->setFontSize(TypeSize::Body);
    caption->setAlignment(TextAnchor::LowerCenter);
    caption->setColor(ui.layout().color("text", SceneStyle::Text));
    caption->setRaycastTarget(false);

    GameObject* overlay = ui.fill(tile, QStringLiteral("Overlay"));
    ui.fill(overlay, QStringLiteral("Dim"))->addComponent<Image>()->setColor(QColor(0, 0, 0, 140));
    auto* fill = ui.fill(overlay, QStringLiteral("Fill"))->addComponent<Image>();
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Radial360);
    fill->setColor(ui.layout().color("button", SceneStyle::Accent));
    fill->setFillAmount(0.0f);
    auto* percent = ui.fill(overlay, QStringLiteral("Text"))->addComponent<Text>();
    percent->setFontSize(TypeSize::Small);
    percent->setAlignment(TextAnchor::MiddleCenter);
    for (Graphic* graphic : std::initializer_list<Graphic*>{fill, percent})
        graphic->setRaycastTarget(false);
    overlay->setActive(false);

    tile->addComponent<Button>();
    tile->addComponent<LoaderScript>();
    return tile;
}

void buildTiles(const UiFactory& ui, Profile* profile, AddressableDownload* downloads, GameObject* canvas) {
    GameObject* content = ui.node(canvas, QStringLiteral("gamecontent"));
    const Json& data = ui.layout().data();
    const Json grid = data.contains("grid") ? data["grid"] : Json::object();
    const QSizeF cell = sizeOf(grid, "cell", {160.0, 140.0});
    auto* layout = content->addComponent<GridLayoutGroup>();
    layout->setCellSize(cell);
    layout->setSpacing(sizeOf(grid, "spacing", {12.0, 12.0}));
    layout->setChildAlignment(TextAnchor::UpperCenter);
    profile->gamecontent = content;
    profile->gridlayoutgroup = layout;

    QStringList tabs;
    if (const auto it = data.find("tabs"); it != data.end() && it->is_array())
        for (const Json& tab : *it)
            if (tab.is_string())
                tabs.push_back(QString::fromStdString(tab.get<std::string>()));
    std::vector<Ref<GameObject>>* lists[] = {&profile->allgames,   &profile->rummygames,
                                             &profile->smallgames, &profile->roulettegames,
                                             &profile->coingames,  &profile->Slotgames};
    const auto tiles = data.find("tiles");
    if (tiles == data.end() || !tiles->is_array())
        return;
    for (const Json& entry : *tiles) {
        if (!entry.is_object() || textOf(entry, "name").isEmpty()) {
            qCWarning(lcAccount) << "a home tile without a name is left out";
            continue;
        }
        GameObject* tile = buildTile(ui, content, cell, entry);
        profile->allgames.push_back(tile);
        profile->allhistory.push_back(tile);
        if (const auto in = entry.find("tabs"); in != entry.end() && in->is_array())
            for (const Json& tab : *in) {
                const qsizetype index =
                    tab.is_string() ? tabs.indexOf(QString::fromStdString(tab.get<std::string>())) : -1;
                if (index > 0 && index < qsizetype(std::size(lists)))
                    lists[index]->push_back(tile);
            }
        const QString key = textOf(entry, "key");
        const Ref<AddressableDownload> download(downloads);
        const Ref<Button> button(tile->getComponent<Button>());
        button->onClick.addListener([download, button, key] {
            if (!download || !button)
                return;
            button->select();
            download->CheckAndDownload(key);
        });
    }
}

void buildTabs(const UiFactory& ui, Profile* profile, GameObject* canvas) {
    GameObject* strip = ui.node(canvas, QStringLiteral("Tabs"));
    const Ref<Profile> controller(profile);
    for (int i = 0; i < 6; ++i)
        ui.button(strip, QStringLiteral("Tab%1").arg(i), [controller, i] {
            if (controller)
                controller->ShowGames(i);
        });
    ui.button(strip, QStringLiteral("TournamentTab"), call(profile, &Profile::ShowTournamentType));
}

void buildTournaments(const UiFactory& ui, Profile* profile, GameObject* canvas) {
    GameObject* content = ui.node(canvas, QStringLiteral("tournamentcontent"));
    auto* row = content->addComponent<HorizontalLayoutGroup>();
    row->setSpacing(16.0f);
    profile->tournamentcontent = content;

    Image* face = ui.image(canvas, QStringLiteral("Tournamentprefab"), Qt::white);
    const QVector2D size = face->rectTransform()->sizeDelta();
    face->setSprite(
        ProceduralArt::panel(QSize(int(size.x()), int(size.y())), ui.layout().color("tile", Qt::darkBlue)));
    GameObject* prefab = face->gameObject();
    auto* type = prefab->addComponent<Tournamenttypedata>();
    type->img = ui.fill(prefab, QStringLiteral("img"))->addComponent<Image>();
    // Clear until its picture arrives.
    type->img->setColor(QColor(255, 255, 255, 0));
    type->img->setPreserveAspect(true);
    type->img->setRaycastTarget(false);
    auto* caption = ui.fill(prefab, QStringLiteral("txt"))->addComponent<Text>();
    caption->setColor(ui.layout().color("text", SceneStyle::Text));
    caption->setFontSize(TypeSize::Small);
    caption->setAlignment(TextAnchor::LowerCenter);
    caption->setRaycastTarget(false);
    type->txt = caption;
    const Ref<Tournamenttypedata> tile(type);
    prefab->addComponent<Button>()->onClick.addListener([tile] {
        if (tile)
            tile->OnClick();
    });
    prefab->setActive(false);
    profile->Tournamentprefab = type;
}

GameObject* buildPanel(const UiFactory& ui, Profile* profile, GameObject* canvas, const QString& name) {
    GameObject* panel = ui.panel(canvas, name)->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    ui.button(panel, QStringLiteral("CloseButton"), closePanel(profile, panel));
    return panel;
}

void buildProfilePanel(const UiFactory& ui, Profile* profile, GameObject* panel) {
    profile->ProfilePopup = panel;
    profile->profilesettingpic = ui.image(panel, QStringLiteral("profilesettingpic"), Qt::white);
    profile->profilesettingpic2 = ui.image(panel, QStringLiteral("profilesettingpic2"), Qt::white);
    profile->profilename =
        ui.label(panel, QStringLiteral("profilename"), TypeSize::Large, TextAnchor::MiddleLeft);
    profile->profileid = ui.label(panel, QStringLiteral("profileid"), TypeSize::Body, TextAnchor::MiddleLeft);
    profile->profilewallet =
        ui.label(panel, QStringLiteral("profilewallet"), TypeSize::Body, TextAnchor::MiddleLeft);
    profile->entername = ui.input(panel, QStringLiteral("entername"), ContentType::Name);
    profile->EmailAddressInputField =
        ui.input(panel, QStringLiteral("EmailAddressInputField"), ContentType::Standard);
    profile->phonenumber = ui.input(panel, QStringLiteral("phonenumber"), ContentType::Standard);
    profile->RawardLabel =
        ui.label(panel, QStringLiteral("RawardLabel"), TypeSize::Small, TextAnchor::UpperLeft);
    profile->RewardText =
        ui.label(panel, QStringLiteral("RewardText"), TypeSize::Small, TextAnchor::UpperLeft);
    panel->findPath(QStringLiteral("CloseButton"))
        ->getComponent<Button>()
        ->onClick.addListener(call(profile, &Profile::ClickOnCloseProfileBtn));
}

void buildGuestPopup(const UiFactory& ui, Profile* profile, GameObject* panel) {
    profile->GuestPopup = panel;
    ui.label(panel, QStringLiteral("Message"), TypeSize::Medium);
    ui.button(panel, QStringLiteral("RegisterButton"), call(profile, &Profile::GuestRegister));
}

} // namespace

void HomePageScene::build() {
    const SceneLayout layout = SceneLayout::load(QString::fromLatin1(Key));
    const UiFactory ui(layout);

    GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));

    // The controllers wake once their scene references are set: the object starts inactive.
    GameObject* controllers =
        GameObject::create(QStringLiteral("HomePage"), canvas, GameObject::TransformKind::Rect);
    controllers->setActive(false);
    auto* profile = controllers->addComponent<Profile>();
    controllers->addComponent<GameSelection>();
    auto* downloads = controllers->addComponent<AddressableDownload>();

    buildTabs(ui, profile, canvas);
    buildTiles(ui, profile, downloads, canvas);
    buildTournaments(ui, profile, canvas);

    // The dimmer and the pop-ups go last, so they draw over everything.
    GameObject* dimmer = ui.fill(canvas, QStringLiteral("Blackin"));
    dimmer->addComponent<Image>()->setColor(QColor(0, 0, 0, 160));
    GameObject* profilePanel = buildPanel(ui, profile, canvas, QStringLiteral("Profile"));
    GameObject* addChip = buildPanel(ui, profile, canvas, QStringLiteral("ADD Chip"));
    GameObject* guest = buildPanel(ui, profile, canvas, QStringLiteral("GuestPopup"));
    buildProfilePanel(ui, profile, profilePanel);
    buildGuestPopup(ui, profile, guest);
    buildTopBar(ui, profile, canvas, profilePanel, addChip);
    for (GameObject* overlay : {dimmer, profilePanel, addChip, guest}) {
        overlay->setAsLastSibling();
        overlay->setActive(false);
    }

    controllers->setActive(true);
}
