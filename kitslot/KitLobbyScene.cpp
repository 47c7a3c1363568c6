/*
 * Builds the lobby from the layout stored under its key: a canvas, a root object with the
 * controllers, the top and bottom bars, the machine cards and the window templates. The scene data
 * picks the cards and may replace the daily rewards; a lobby left without cards gets a helper that
 * leads away again. References are filled in while the widgets are made, and switching the root on
 * is the last step, so the controllers on it start with their wiring complete. The reward
 * controller's event and the bottom bar's button share one function, which opens the reward window
 * unless it is open already.
 */
#include "kitslot/KitLobbyScene.h"

#include "core/audio/AudioSwitches.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitslot/KitPurse.h"
#include "kitslot/KitSlotWindows.h"
#include "kitslot/LevelBar.h"
#include "kitslot/Log.h"
#include "kitslot/SceneData.h"
#include "slotkit/BackButton.h"
#include "slotkit/BalanceGUIController.h"
#include "slotkit/DailyRewardController.h"
#include "slotkit/DailyRewardGUIController.h"
#include "slotkit/GuiController.h"
#include "slotkit/KitNavigation.h"
#include "slotkit/LinkButtons.h"
#include "slotkit/LobbyController.h"
#include "slotkit/LockButton.h"
#include "slotkit/PopUpsController.h"
#include "slotkit/SceneLoadHelper.h"
#include "slotkit/WarningMessageController.h"
#include "slotroom/SymbolPictures.h"

namespace kitslot {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

using SceneData::entry;
using SceneData::ints;
using SceneData::number;
using SceneData::string;

// The limit counts entries of the scene's list, not finished cards: an entry without a key still
// uses up one of the three places, and a fourth entry is never looked at.
constexpr int MaxMachines = 3;
// Used for both the card's face and the dark cover over it, so the two rounded outlines match.
const QSize CardSize(360, 440);

// A machine's card: its name and three of its symbols on its colour, the lock over it until its level.
slotkit::LockButton* card(const core::UiFactory& ui, engine::GameObject* parent, int index,
                          const records::Json& machine) {
    // A symbol's id is its index in this list.
    const std::vector<engine::Sprite> pictures = slotroom::SymbolPictures::all();
    engine::Image* face = ui.image(parent, QStringLiteral("Card%1").arg(index + 1), Qt::white);
    // A colour that cannot be parsed falls back to the style's accent, so a bad entry still gives
    // a visible card.
    const QColor colour =
        engine::ColorUtility::tryParseHtmlString(string(machine, "color")).value_or(core::SceneStyle::Accent);
    face->setSprite(engine::ProceduralArt::panel(CardSize, colour, 24.0f));
    engine::GameObject* object = face->gameObject();
    auto* lock = object->addComponent<slotkit::LockButton>();
    lock->button = object->addComponent<engine::Button>();
    lock->sceneKey = string(machine, "key");
    // A missing level counts as 0 and a negative one is raised to 0.
    lock->unlockLevel = std::max(number(machine, "level", 0), 0);
    ui.label(object, QStringLiteral("Name"), TypeSize::Headline)->setText(string(machine, "name"));
    // The object test comes first because at() throws on a value that is not an object or lacks
    // the key; a null value takes the place of a missing list.
    const std::vector<int> symbols =
        ints(machine.is_object() && machine.contains("symbols") ? machine.at("symbols") : records::Json());
    for (int s = 0; s < 3; ++s) {
        engine::Image* symbol = ui.image(object, QStringLiteral("Symbol%1").arg(s + 1), Qt::white);
        // A short list is filled up by position: with the single symbol 5 the card shows 5, 2 and
        // 3. An id outside the pictures leaves its image without a sprite.
        const int id = s < int(symbols.size()) ? symbols[std::size_t(s)] : s + 1;
        if (id >= 0 && id < int(pictures.size()))
            symbol->setSprite(pictures[std::size_t(id)]);
        symbol->setPreserveAspect(true);
        // The picture lies over the card's button, so it must let the pointer through for a press
        // there to reach the card.
        symbol->setRaycastTarget(false);
    }
    ui.label(object, QStringLiteral("Play"), TypeSize::Title)->setText(QStringLiteral("PLAY"));
    // Made after the name, the pictures and the PLAY label so that it draws over them. Its alpha
    // of 170 out of 255 keeps them visible underneath, and the lock text is its child, so hiding
    // the cover hides the text too.
    engine::Image* cover = ui.image(object, QStringLiteral("Lock"), QColor(0, 0, 0, 170));
    cover->setSprite(engine::ProceduralArt::panel(CardSize, Qt::white, 24.0f));
    cover->setRaycastTarget(false);
    lock->lockObject = cover->gameObject();
    lock->lockText = ui.label(cover->gameObject(), QStringLiteral("LockText"), TypeSize::Title);
    return lock;
}

} // namespace

void KitLobbyScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));

    // The controllers wake once their references are set: the root starts inactive.
    engine::GameObject* root = engine::GameObject::create(QStringLiteral("KitLobby"), canvas,
                                                          engine::GameObject::TransformKind::Rect);
    root->setActive(false);
    addPurse(root, layout);
    auto* lobby = root->addComponent<slotkit::LobbyController>();
    auto* dailyReward = root->addComponent<slotkit::DailyRewardController>();
    // An empty or missing list keeps the controller's own rewards. This has to happen before the
    // reward window is built, since that makes its day boxes from the rewards it finds then.
    if (std::vector<int> rewards = ints(entry(layout, "dailyRewards")); !rewards.empty())
        dailyReward->rewards = rewards;

    engine::GameObject* top = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    // The click handler is empty because the component added to the same object carries the
    // button's behaviour and its target scene.
    ui.button(top, QStringLiteral("BackButton"), [] {})
        ->gameObject()
        ->addComponent<slotkit::BackButton>()
        ->backScene = slotkit::KitNavigation::HomeScene;
    ui.label(top, QStringLiteral("Title"), TypeSize::Title);
    LevelBar::add(ui, top, layout);
    ui.label(top, QStringLiteral("BalanceCaption"), TypeSize::Small);
    top->addComponent<slotkit::BalanceGUIController>()->balanceAmountText =
        ui.label(top, QStringLiteral("BalanceAmount"), TypeSize::Large);
    core::AudioSwitches::attach(
        ui.toggle(top, QStringLiteral("MusicToggle"), true, core::UiFactory::ToggleLook::Switch),
        ui.toggle(top, QStringLiteral("SoundToggle"), true, core::UiFactory::ToggleLook::Switch));

    engine::GameObject* machines = ui.node(canvas, QStringLiteral("Machines"));
    const records::Json& list = entry(layout, "machines");
    // Anything but an array gives no cards. The index passed on is the place in the list, so when
    // the first entry is skipped the next is still named Card2.
    for (int i = 0; list.is_array() && i < int(list.size()) && i < MaxMachines; ++i) {
        if (string(list[std::size_t(i)], "key").isEmpty()) {
            qCWarning(lcKitslot) << "lobby machine" << i + 1 << "names no scene";
            continue;
        }
        lobby->buttons.emplace_back(card(ui, machines, i, list[std::size_t(i)]));
    }
    // Looks at the cards made, not at the list's length, so a list whose first three entries all
    // lack a key ends up here as well.
    if (lobby->buttons.empty()) {
        // Nothing to list: say so and go back home after a moment.
        qCWarning(lcKitslot) << "the lobby lists no machine";
        ui.label(machines, QStringLiteral("Empty"), TypeSize::Title)->setText(QStringLiteral("No machines"));
        auto* home = root->addComponent<slotkit::SceneLoadHelper>();
        home->loadOnStart = true;
        home->delay = 3.0f;
    }

    // The windows: the manager over everything, its templates kept shut.
    engine::GameObject* guiObject = ui.node(canvas, QStringLiteral("Gui"));
    auto* gui = guiObject->addComponent<slotkit::GuiController>();
    engine::GameObject* templates = ui.node(canvas, QStringLiteral("Templates"));
    templates->setActive(false);
    gui->messageWindowPrefab = KitSlotWindows::messageBox(ui, templates);
    // The window's builder returns its reward component, while the manager opens a
    // PopUpsController; both sit on the same panel. The reference is tested again before use, as
    // the functions holding it run long after this one returns.
    const engine::Ref<slotkit::PopUpsController> rewardWindow(
        KitSlotWindows::dailyReward(ui, templates, dailyReward)->getComponent<slotkit::PopUpsController>());
    // The description must be the same text that the window's builder sets. It is what stops a
    // button press from opening a second copy when the event has already opened one, or the other
    // way round.
    const auto showReward = [rewardWindow] {
        slotkit::GuiController* windows = slotkit::GuiController::instance();
        if (windows && rewardWindow && !windows->getPopUpWindowByDescription(QStringLiteral("dailyreward")))
            windows->showPopUp(rewardWindow.get());
    };
    // The day's reward, once ready, opens its window by itself.
    dailyReward->RewardAvailableEvent.addListener([showReward](int) { showReward(); });

    engine::GameObject* bottom = ui.panel(canvas, QStringLiteral("BottomBar"))->gameObject();
    ui.button(bottom, QStringLiteral("DailyRewardButton"), showReward);
    ui.button(bottom, QStringLiteral("RateUsButton"), [] {})
        ->gameObject()
        ->addComponent<slotkit::RateUsButton>();
    ui.button(bottom, QStringLiteral("SupportButton"), [] {})
        ->gameObject()
        ->addComponent<slotkit::SupportButton>();

    // The bottom bar was added after the window manager, so the manager has to move to the end to
    // draw over it.
    guiObject->setAsLastSibling();
    root->setActive(true);
}

} // namespace kitslot
