/*
 * Builds one slot machine scene from the layout stored under the given key. Small readers first
 * turn the pay table, scatter, products and periods into the kit's types, dropping entries of the
 * wrong shape. The build then puts the controllers on an inactive root, lays out reels and pay
 * lines, and adds the bars and window templates, storing each new widget in the controller that
 * works with it. Order matters: the windows read products and the balance label made earlier,
 * later siblings draw over earlier ones, and the root is switched on when the wiring is complete.
 */
#include "kitslot/KitSlotScene.h"

#include "core/audio/AudioSwitches.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "kitslot/KitLobbyScene.h"
#include "kitslot/KitPurse.h"
#include "kitslot/KitSlotWindows.h"
#include "kitslot/LevelBar.h"
#include "kitslot/Log.h"
#include "kitslot/ReelDrums.h"
#include "kitslot/SceneData.h"
#include "slotkit/BackButton.h"
#include "slotkit/BalanceGUIController.h"
#include "slotkit/ChestMiniGamePU.h"
#include "slotkit/ColorFlasher.h"
#include "slotkit/DailySpinController.h"
#include "slotkit/DailySpinWheel.h"
#include "slotkit/DealSaleController.h"
#include "slotkit/DealSaleGUIController.h"
#include "slotkit/GuiController.h"
#include "slotkit/LinesController.h"
#include "slotkit/LinkButtons.h"
#include "slotkit/OutText.h"
#include "slotkit/PurchaseEvents.h"
#include "slotkit/Purchaser.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotControls.h"
#include "slotkit/SlotEvents.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotkit/SlotLineRenderer.h"
#include "slotkit/SlotMachineBuilder.h"
#include "slotkit/SlotPlayer.h"
#include "slotkit/TimeSpanHolder.h"
#include "slotkit/VisualHelpers.h"
#include "slotkit/WarningMessageController.h"
#include "slotkit/WinController.h"
#include "slotroom/SymbolPictures.h"

namespace kitslot {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// The visible rows of a reel. It sets the height of the drums and also the range that a pay line's
// row numbers are clamped to.
constexpr int Rows = 3;
// Given to the reel builder and to the machine's tile count; the two must agree, which is why both
// use this constant.
constexpr int TilesPerReel = 30;
const QSizeF Tile(150, 110);
constexpr float TileGap = 12.0f;
// The step from one reel to the next: a tile is 150 wide, so 22 remain between neighbouring tiles.
constexpr float ReelSpacing = 172.0f;

using SceneData::entry;
using SceneData::ints;
using SceneData::number;
using SceneData::string;

// Pay rows of the scene data: [[symbol per reel, -1 for any], pay, free spins].
std::vector<slotkit::PayLine> payTable(const core::SceneLayout& layout) {
    std::vector<slotkit::PayLine> rows;
    const records::Json& list = entry(layout, "paytable");
    if (!list.is_array())
        return rows;
    for (const records::Json& row : list) {
        // The row's shape is checked before its values are read, because get<int>() throws on a
        // value that is not a number. A row such as [[1, 1, 1], 50] has two parts instead of three
        // and is dropped without a message.
        if (!row.is_array() || row.size() != 3 || !row[1].is_number_integer() || !row[2].is_number_integer())
            continue;
        std::vector<int> symbols = ints(row[0]);
        // A pay row needs a symbol for the full line length even on a machine with fewer reels;
        // places that do not matter are filled with -1. A shorter or longer row is logged and left
        // out, while the other rows still count.
        if (int(symbols.size()) != slotkit::PayLine::maxLength) {
            qCWarning(lcKitslot) << "pay row without a symbol for every reel";
            continue;
        }
        rows.emplace_back(std::move(symbols), row[1].get<int>(), row[2].get<int>());
    }
    return rows;
}

// Leaves the machine untouched unless the data gives an id of 0 or more. The pays are optional:
// with an id alone the scatter is switched on and no pay rows are added.
void scatter(const core::SceneLayout& layout, slotkit::SlotController* machine) {
    const records::Json& data = entry(layout, "scatter");
    if (!data.is_object() || number(data, "id", -1) < 0)
        return;
    machine->useScatter = true;
    machine->scatter_id = number(data, "id", -1);
    const auto pays = data.find("pays");
    if (pays == data.end() || !pays->is_array())
        return;
    for (const records::Json& row : *pays) {
        const std::vector<int> values = ints(row);
        // Rows that do not yield exactly three whole numbers are skipped. The last three members
        // are the same for every row and cannot be set from the scene data.
        if (values.size() == 3)
            machine->scatterPayTable.push_back({values[0], values[1], values[2], 1, 1, {}});
    }
}

// Keeps the order of the data and drops products without an id or with no coins to give. A missing
// name or price does not drop a product. Because the shop window lists the first three that
// remain, a dropped entry moves the later ones up.
std::vector<slotkit::ShopThingData> products(const core::SceneLayout& layout) {
    std::vector<slotkit::ShopThingData> items;
    const records::Json& list = entry(layout, "products");
    if (!list.is_array())
        return items;
    for (const records::Json& item : list) {
        slotkit::ShopThingData product{string(item, "id"), string(item, "name"), number(item, "coins", 0),
                                       string(item, "price")};
        if (!product.id.isEmpty() && product.coins > 0)
            items.push_back(product);
    }
    return items;
}

// A period of the scene data: {"days": d, "hours": h, "minutes": m, "seconds": s}, 0 when missing.
qint64 span(const records::Json& data, const char* key) {
    const records::Json& period = data.is_object() && data.contains(key) ? data.at(key) : records::Json();
    // Parts left out count as 0, so {"hours": 1, "minutes": 30} gives 5400 seconds. A missing
    // period gives 0, which the caller takes as "keep the default".
    return slotkit::TimeSpanHolder{number(period, "days", 0), number(period, "hours", 0),
                                   number(period, "minutes", 0), number(period, "seconds", 0)}
        .TotalSeconds();
}

} // namespace

void KitSlotScene::build(const QString& key) {
    const core::SceneLayout layout = core::SceneLayout::load(key);
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    canvas->addComponent<slotkit::CanvasSetCam>();

    // The controllers wake once their scene references are set: the root starts inactive.
    engine::GameObject* root = engine::GameObject::create(QStringLiteral("KitSlot"), canvas,
                                                          engine::GameObject::TransformKind::Rect);
    root->setActive(false);
    root->addComponent<slotkit::SceneScaler>();
    addPurse(root, layout);
    auto* machine = root->addComponent<slotkit::SlotController>();
    auto* controls = root->addComponent<slotkit::SlotControls>();
    auto* wins = root->addComponent<slotkit::WinController>();
    auto* dailySpin = root->addComponent<slotkit::DailySpinController>();
    auto* deal = root->addComponent<slotkit::DealSaleController>();
    const records::Json& dealData = entry(layout, "deal");
    deal->productId = string(dealData, "product");
    // A period of zero or less never reaches the controller: its own default stays, for the
    // working time here and for the pause below.
    if (const qint64 working = span(dealData, "working"); working > 0)
        deal->workingSeconds = working;
    if (const qint64 paused = span(dealData, "paused"); paused > 0)
        deal->pausedSeconds = paused;
    auto* purchaser = root->addComponent<slotkit::Purchaser>();
    // Has to be filled before the shop window is built, since the window makes its rows from the
    // products present at that moment.
    purchaser->products = products(layout);
    purchaser->events = root->addComponent<slotkit::PurchaseEvents>();
    auto* events = root->addComponent<slotkit::SlotEvents>();
    events->slot = machine;
    events->controls = controls;
    events->dailySpin = dailySpin;
    // Without an entry in the data the component's own value is kept. The label in the menu bar
    // reads the result further down.
    events->chestEverySpins = number(layout.data(), "chestEverySpins", events->chestEverySpins);
    machine->controls = controls;
    machine->winController = wins;
    machine->mainRotateTime = 1.5f;
    machine->payTable = payTable(layout);
    scatter(layout, machine);
    controls->slot = machine;
    controls->defLineBet = 1;
    controls->maxLineBet = 10;

    // The reels, then the lines over them.
    engine::GameObject* board = ui.panel(canvas, QStringLiteral("Board"))->gameObject();
    // A reel carries 30 tiles and shows three, so the board clips whatever lies outside it.
    board->addComponent<engine::RectMask2D>();
    const records::Json& strips = entry(layout, "strips");
    // Strips that are not an array give a machine without reels, and strips beyond the longest pay
    // line are ignored, so a pay row has a symbol for every reel there is.
    const int reelCount = strips.is_array() ? std::min(int(strips.size()), slotkit::PayLine::maxLength) : 0;
    // The drums come before the reel layer so that they lie behind the tiles. Each is 172 - 12 =
    // 160 wide and 110 * 3 + 12 * 2 = 354 high, which is three tiles and the two gaps between
    // them.
    ReelDrums::place(board, reelCount, ReelSpacing,
                     QSizeF(ReelSpacing - TileGap, Tile.height() * Rows + TileGap * (Rows - 1)));
    engine::GameObject* reelLayer = ui.fill(board, QStringLiteral("Reels"));
    const slotkit::SlotMachineBuilder::Reels reels = slotkit::SlotMachineBuilder::reels(
        reelLayer, reelCount, Rows, ReelSpacing, Tile, TileGap, TilesPerReel);
    const std::vector<engine::Sprite> pictures = slotroom::SymbolPictures::all();
    // The icons keep the order of the pictures, so an id in the strips is an index in both lists.
    // Leaving one out here would shift all the ids after it.
    for (int id = 0; id < int(pictures.size()); ++id) {
        slotkit::SlotIcon icon;
        icon.name = pictures[id].name();
        icon.iconSprite = pictures[id];
        machine->slotIcons.push_back(icon);
    }
    // Ids without a picture are removed and the rest close up: 2, 99, 5 becomes 2, 5 when there
    // are fewer than 100 pictures. A strip with nothing left gets the symbols 1 to 4, so that a
    // reel never has an empty order.
    for (int k = 0; k < reelCount; ++k) {
        std::vector<int> strip;
        for (int symbol : ints(strips[k]))
            if (symbol >= 0 && symbol < int(pictures.size()))
                strip.push_back(symbol);
        reels.reels[k]->symbOrder = strip.empty() ? std::vector<int>{1, 2, 3, 4} : strip;
        machine->slotGroupsBeh.emplace_back(reels.reels[k]);
    }
    machine->slotTilesCount = TilesPerReel;
    machine->tilePrefab =
        slotkit::SlotMachineBuilder::tileTemplate(root, Tile, SceneData::flag(layout.data(), "useDeformer"));

    engine::GameObject* linesObject = ui.fill(board, QStringLiteral("Lines"));
    auto* lines = linesObject->addComponent<slotkit::LinesController>();
    // A pattern for the lines' strokes, not a stroke to be seen. It is switched off on its own
    // because its parent, the root, becomes active at the end.
    engine::GameObject* stroke =
        engine::GameObject::create(QStringLiteral("Stroke"), root, engine::GameObject::TransformKind::Rect);
    auto* renderer = stroke->addComponent<slotkit::SolidLineRenderer>();
    renderer->width = 12.0f;
    stroke->setActive(false);
    lines->slotLineRendererPrefab = renderer;
    lines->slot = machine;
    lines->controls = controls;
    wins->linesController = lines;
    controls->linesController = lines;
    const std::vector<QColor> colours{QColor(0x00, 0xE5, 0xFF), QColor(0x76, 0xFF, 0x03),
                                      QColor(0xFF, 0x40, 0x81)};
    const records::Json& paylines = entry(layout, "paylines");
    // A line that does not name one row per reel is logged and skipped, but the count goes on: if
    // the second line is bad, the third keeps its number 3 and its own colour.
    for (int n = 0; paylines.is_array() && n < int(paylines.size()); ++n) {
        const std::vector<int> rows = ints(paylines[n]);
        if (int(rows.size()) != reelCount) {
            qCWarning(lcKitslot) << "pay line" << n + 1 << "does not name a row on every reel";
            continue;
        }
        std::vector<slotkit::RayCaster*> markers;
        // The data and the markers number the rows in opposite directions: row 0 takes marker 2,
        // row 1 marker 1 and row 2 marker 0. The row is clamped first, so 7 is read as 2 and the
        // index stays within the three markers.
        for (int k = 0; k < reelCount; ++k)
            markers.push_back(reels.markers[k][Rows - 1 - std::clamp(rows[k], 0, Rows - 1)]);
        // Colours repeat after the third line, so a fourth line has the colour of the first.
        slotkit::SlotMachineBuilder::line(linesObject, n + 1, markers, colours[n % colours.size()]);
    }

    engine::GameObject* top = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    // The button itself does nothing when clicked; the component beside it knows the scene to
    // return to, here the lobby.
    ui.button(top, QStringLiteral("BackButton"), [] {})
        ->gameObject()
        ->addComponent<slotkit::BackButton>()
        ->backScene = QString::fromLatin1(KitLobbyScene::Key);
    ui.button(top, QStringLiteral("HomeButton"), [] {})->gameObject()->addComponent<slotkit::OpenURLButton>();
    ui.label(top, QStringLiteral("Title"), TypeSize::Title);
    LevelBar::add(ui, top, layout);
    ui.label(top, QStringLiteral("BalanceCaption"), TypeSize::Small);
    auto* balance = top->addComponent<slotkit::BalanceGUIController>();
    balance->balanceAmountText = ui.label(top, QStringLiteral("BalanceAmount"), TypeSize::Large);
    core::AudioSwitches::attach(
        ui.toggle(top, QStringLiteral("MusicToggle"), true, core::UiFactory::ToggleLook::Switch),
        ui.toggle(top, QStringLiteral("SoundToggle"), true, core::UiFactory::ToggleLook::Switch));

    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("ControlsBar"))->gameObject();
    ui.label(bar, QStringLiteral("LineBetCaption"), TypeSize::Small);
    // Kept in a variable, as is the plus button, because both go into the controller's button list
    // once the bar is complete.
    engine::Button* minus =
        ui.button(bar, QStringLiteral("LineBetMinus"),
                  engine::whileAlive(controls, &slotkit::SlotControls::LineBetMinus_Click));
    controls->LineBetSumText = ui.label(bar, QStringLiteral("LineBetSumText"), TypeSize::Large);
    engine::Button* plus = ui.button(bar, QStringLiteral("LineBetPlus"),
                                     engine::whileAlive(controls, &slotkit::SlotControls::LineBetPlus_Click));
    ui.label(bar, QStringLiteral("TotalBetCaption"), TypeSize::Small);
    controls->TotalBetSumText = ui.label(bar, QStringLiteral("TotalBetSumText"), TypeSize::Large);
    ui.label(bar, QStringLiteral("WinCaption"), TypeSize::Small);
    controls->WinAmountText = ui.label(bar, QStringLiteral("WinAmountText"), TypeSize::Large);
    auto* winFlash = controls->WinAmountText->gameObject()->addComponent<slotkit::ColorFlasher>();
    winFlash->graphic = controls->WinAmountText.get();
    // The listener stays in the machine's event after this function returns, so it holds
    // references it can test instead of plain pointers.
    const engine::Ref<slotkit::ColorFlasher> flashRef(winFlash);
    const engine::Ref<slotkit::WinController> winsRef(wins);
    machine->EndWinCalcEvent.addListener([flashRef, winsRef] {
        // The event also comes after a spin that won nothing; the test on the coins keeps the win
        // amount from flashing then.
        if (flashRef && winsRef && winsRef->GetWinCoins() > 0)
            flashRef->Flash();
    });
    ui.label(bar, QStringLiteral("FreeSpinCaption"), TypeSize::Small);
    controls->FreeSpinCountText = ui.label(bar, QStringLiteral("FreeSpinCountText"), TypeSize::Large);
    controls->autoSpinButton =
        ui.button(bar, QStringLiteral("AutoSpinButton"),
                  engine::whileAlive(controls, &slotkit::SlotControls::AutoSpin_Click));
    controls->AutoSpinsCountText = ui.label(bar, QStringLiteral("AutoSpinsCountText"), TypeSize::Smallest);
    controls->spinButton = ui.button(bar, QStringLiteral("SpinButton"),
                                     engine::whileAlive(controls, &slotkit::SlotControls::Spin_Click));
    // Holds just the two bet buttons; the spin and auto spin buttons have fields of their own.
    controls->buttons = {minus, plus};

    // The windows: the manager over everything, its templates kept shut.
    engine::GameObject* guiObject = ui.node(canvas, QStringLiteral("Gui"));
    auto* gui = guiObject->addComponent<slotkit::GuiController>();
    engine::GameObject* templates = ui.node(canvas, QStringLiteral("Templates"));
    // Keeps the windows built below from running as part of the scene; they serve as patterns for
    // the manager to open.
    templates->setActive(false);
    gui->messageWindowPrefab = KitSlotWindows::messageBox(ui, templates);
    dailySpin->spinGamePrefab = KitSlotWindows::dailySpin(ui, templates, dailySpin);
    // The deal and shop windows are kept in variables because no controller has a field for them:
    // the menu buttons below open them. The spin wheel and the chest game are stored in the
    // controllers that start them.
    slotkit::PopUpsController* dealWindow = KitSlotWindows::deal(ui, templates, deal, purchaser);
    slotkit::PopUpsController* shopWindow = KitSlotWindows::shop(ui, templates, purchaser);
    // The balance label is the target for the chests' coins, so the top bar must exist before this
    // call.
    events->chestGamePrefab = KitSlotWindows::chests(ui, templates, balance->balanceAmountText->gameObject());

    engine::GameObject* menu = ui.panel(canvas, QStringLiteral("MenuBar"))->gameObject();
    ui.button(menu, QStringLiteral("DailySpinButton"),
              engine::whileAlive(dailySpin, &slotkit::DailySpinController::OpenSpinGame));
    const engine::Ref<slotkit::PopUpsController> dealTemplate(dealWindow);
    // The window manager is looked up at the moment of the click, not captured. If it or the
    // template is gone, the press does nothing; the shop button works the same way.
    ui.button(menu, QStringLiteral("DealButton"), [dealTemplate] {
        if (slotkit::GuiController* windows = slotkit::GuiController::instance(); windows && dealTemplate)
            windows->showPopUp(dealTemplate.get());
    });
    const engine::Ref<slotkit::PopUpsController> shopTemplate(shopWindow);
    ui.button(menu, QStringLiteral("ShopButton"), [shopTemplate] {
        if (slotkit::GuiController* windows = slotkit::GuiController::instance(); windows && shopTemplate)
            windows->showPopUp(shopTemplate.get());
    });
    ui.button(menu, QStringLiteral("RateUsButton"), [] {})
        ->gameObject()
        ->addComponent<slotkit::RateUsButton>();
    ui.button(menu, QStringLiteral("SupportButton"), [] {})
        ->gameObject()
        ->addComponent<slotkit::SupportButton>();
    engine::Text* chestInfo = ui.label(menu, QStringLiteral("ChestInfo"), TypeSize::Small);
    auto* chestCounter = chestInfo->gameObject()->addComponent<slotkit::OutText>();
    chestCounter->text = chestInfo;
    chestCounter->format = QStringLiteral("A chest every {0} spins");
    // Written once, so a later change of the interval would not show here. An interval of 5 reads
    // "A chest every 5 spins".
    chestCounter->Out(qint64(events->chestEverySpins));

    // The window manager draws last, over the bars.
    guiObject->setAsLastSibling();
    root->setActive(true);
}

} // namespace kitslot
