#include "kitslot/KitSlotScene.h"

#include "core/audio/AudioSwitches.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "kitslot/KitSlotWindows.h"
#include "kitslot/Log.h"
#include "kitslot/ReelDrums.h"
#include "kitslot/SceneData.h"
#include "slotkit/BalanceGUIController.h"
#include "slotkit/ChestMiniGamePU.h"
#include "slotkit/DailySpinController.h"
#include "slotkit/DailySpinWheel.h"
#include "slotkit/DealSaleController.h"
#include "slotkit/DealSaleGUIController.h"
#include "slotkit/GuiController.h"
#include "slotkit/LevelGUIController.h"
#include "slotkit/LinesController.h"
#include "slotkit/PurchaseEvents.h"
#include "slotkit/Purchaser.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotControls.h"
#include "slotkit/SlotEvents.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotkit/SlotLineRenderer.h"
#include "slotkit/SlotMachineBuilder.h"
#include "slotkit/SlotPlayer.h"
#include "slotkit/WarningMessageController.h"
#include "slotkit/WinController.h"
#include "slotroom/SymbolPictures.h"

namespace kitslot {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

constexpr int Rows = 3;
constexpr int TilesPerReel = 30;
const QSizeF Tile(150, 110);
constexpr float TileGap = 12.0f;
constexpr float ReelSpacing = 172.0f;

template <class Target, class Handler> std::function<void()> call(Target* target, Handler handler) {
    const engine::Ref<Target> controller(target);
    return [controller, handler] {
        if (controller)
            handler(*controller.get());
    };
}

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
        if (!row.is_array() || row.size() != 3 || !row[1].is_number_integer() || !row[2].is_number_integer())
            continue;
        std::vector<int> symbols = ints(row[0]);
        if (int(symbols.size()) != slotkit::PayLine::maxLength) {
            qCWarning(lcKitslot) << "pay row without a symbol for every reel";
            continue;
        }
        rows.emplace_back(std::move(symbols), row[1].get<int>(), row[2].get<int>());
    }
    return rows;
}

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
        if (values.size() == 3)
            machine->scatterPayTable.push_back({values[0], values[1], values[2], 1, 1, {}});
    }
}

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

} // namespace

void KitSlotScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));

    // The controllers wake once their scene references are set: the root starts inactive.
    engine::GameObject* root = engine::GameObject::create(QStringLiteral("KitSlot"), canvas,
                                                          engine::GameObject::TransformKind::Rect);
    root->setActive(false);
    auto* purse = root->addComponent<slotkit::SlotPlayer>();
    purse->coinsKey = QString::fromLatin1(CoinsKey);
    purse->defCoinsCount = engine::Money::fromWhole(std::max(number(layout.data(), "coins", 1000), 0));
    auto* machine = root->addComponent<slotkit::SlotController>();
    auto* controls = root->addComponent<slotkit::SlotControls>();
    auto* wins = root->addComponent<slotkit::WinController>();
    auto* dailySpin = root->addComponent<slotkit::DailySpinController>();
    auto* deal = root->addComponent<slotkit::DealSaleController>();
    const records::Json& dealData = entry(layout, "deal");
    deal->productId = string(dealData, "product");
    deal->workingSeconds = number(dealData, "workingSeconds", int(deal->workingSeconds));
    deal->pausedSeconds = number(dealData, "pausedSeconds", int(deal->pausedSeconds));
    auto* purchaser = root->addComponent<slotkit::Purchaser>();
    purchaser->products = products(layout);
    purchaser->events = root->addComponent<slotkit::PurchaseEvents>();
    auto* events = root->addComponent<slotkit::SlotEvents>();
    events->slot = machine;
    events->controls = controls;
    events->dailySpin = dailySpin;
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
    board->addComponent<engine::RectMask2D>();
    const records::Json& strips = entry(layout, "strips");
    const int reelCount = strips.is_array() ? std::min(int(strips.size()), slotkit::PayLine::maxLength) : 0;
    ReelDrums::place(board, reelCount, ReelSpacing,
                     QSizeF(ReelSpacing - TileGap, Tile.height() * Rows + TileGap * (Rows - 1)));
    engine::GameObject* reelLayer = ui.fill(board, QStringLiteral("Reels"));
    const slotkit::SlotMachineBuilder::Reels reels = slotkit::SlotMachineBuilder::reels(
        reelLayer, reelCount, Rows, ReelSpacing, Tile, TileGap, TilesPerReel);
    const std::vector<engine::Sprite> pictures = slotroom::SymbolPictures::all();
    for (int id = 0; id < int(pictures.size()); ++id) {
        slotkit::SlotIcon icon;
        icon.name = pictures[id].name();
        icon.iconSprite = pictures[id];
        machine->slotIcons.push_back(icon);
    }
    for (int k = 0; k < reelCount; ++k) {
        std::vector<int> strip;
        for (int symbol : ints(strips[k]))
            if (symbol >= 0 && symbol < int(pictures.size()))
                strip.push_back(symbol);
        reels.reels[k]->symbOrder = strip.empty() ? std::vector<int>{1, 2, 3, 4} : strip;
        machine->slotGroupsBeh.emplace_back(reels.reels[k]);
    }
    machine->slotTilesCount = TilesPerReel;
    machine->tilePrefab = slotkit::SlotMachineBuilder::tileTemplate(root, Tile);

    engine::GameObject* linesObject = ui.fill(board, QStringLiteral("Lines"));
    auto* lines = linesObject->addComponent<slotkit::LinesController>();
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
    for (int n = 0; paylines.is_array() && n < int(paylines.size()); ++n) {
        const std::vector<int> rows = ints(paylines[n]);
        if (int(rows.size()) != reelCount) {
            qCWarning(lcKitslot) << "pay line" << n + 1 << "does not name a row on every reel";
            continue;
        }
        std::vector<slotkit::RayCaster*> markers;
        for (int k = 0; k < reelCount; ++k)
            markers.push_back(reels.markers[k][Rows - 1 - std::clamp(rows[k], 0, Rows - 1)]);
        slotkit::SlotMachineBuilder::line(linesObject, n + 1, markers, colours[n % colours.size()]);
    }

    engine::GameObject* top = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    ui.button(top, QStringLiteral("BackButton"), [] { core::SceneLoader::openHome(); });
    ui.label(top, QStringLiteral("Title"), TypeSize::Title);
    auto* level = top->addComponent<slotkit::LevelGUIController>();
    level->levelText = ui.label(top, QStringLiteral("LevelText"), TypeSize::Small);
    engine::Image* track = ui.image(top, QStringLiteral("LevelBar"), core::SceneStyle::BarTrack);
    engine::GameObject* fillObject = engine::GameObject::create(QStringLiteral("Fill"), track->gameObject(),
                                                                engine::GameObject::TransformKind::Rect);
    fillObject->rectTransform()->setAnchorMin({0, 0.5f});
    fillObject->rectTransform()->setAnchorMax({0, 0.5f});
    fillObject->rectTransform()->setPivot({0, 0.5f});
    fillObject->rectTransform()->setSizeDelta({0, 14});
    level->progressBar = fillObject->addComponent<engine::Image>();
    level->progressBar->setColor(layout.color("bar", core::SceneStyle::BarFill));
    level->progressBarWidth = 180.0f;
    level->progressText = ui.label(top, QStringLiteral("ProgressText"), TypeSize::Small);
    ui.label(top, QStringLiteral("BalanceCaption"), TypeSize::Small);
    auto* balance = top->addComponent<slotkit::BalanceGUIController>();
    balance->balanceAmountText = ui.label(top, QStringLiteral("BalanceAmount"), TypeSize::Large);
    core::AudioSwitches::attach(ui.toggle(top, QStringLiteral("MusicToggle"), true),
                                ui.toggle(top, QStringLiteral("SoundToggle"), true));

    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("ControlsBar"))->gameObject();
    ui.label(bar, QStringLiteral("LineBetCaption"), TypeSize::Small);
    engine::Button* minus =
        ui.button(bar, QStringLiteral("LineBetMinus"),
                  call(controls, std::mem_fn(&slotkit::SlotControls::LineBetMinus_Click)));
    controls->LineBetSumText = ui.label(bar, QStringLiteral("LineBetSumText"), TypeSize::Large);
    engine::Button* plus = ui.button(bar, QStringLiteral("LineBetPlus"),
                                     call(controls, std::mem_fn(&slotkit::SlotControls::LineBetPlus_Click)));
    ui.label(bar, QStringLiteral("TotalBetCaption"), TypeSize::Small);
    controls->TotalBetSumText = ui.label(bar, QStringLiteral("TotalBetSumText"), TypeSize::Large);
    ui.label(bar, QStringLiteral("WinCaption"), TypeSize::Small);
    controls->WinAmountText = ui.label(bar, QStringLiteral("WinAmountText"), TypeSize::Large);
    ui.label(bar, QStringLiteral("FreeSpinCaption"), TypeSize::Small);
    controls->FreeSpinCountText = ui.label(bar, QStringLiteral("FreeSpinCountText"), TypeSize::Large);
    controls->autoSpinButton = ui.button(bar, QStringLiteral("AutoSpinButton"),
                                         call(controls, std::mem_fn(&slotkit::SlotControls::AutoSpin_Click)));
    controls->AutoSpinsCountText = ui.label(bar, QStringLiteral("AutoSpinsCountText"), TypeSize::Smallest);
    controls->spinButton = ui.button(bar, QStringLiteral("SpinButton"),
                                     call(controls, std::mem_fn(&slotkit::SlotControls::Spin_Click)));
    controls->buttons = {minus, plus};

    // The windows: the manager over everything, its templates kept shut.
    engine::GameObject* guiObject = ui.node(canvas, QStringLiteral("Gui"));
    auto* gui = guiObject->addComponent<slotkit::GuiController>();
    engine::GameObject* templates = ui.node(canvas, QStringLiteral("Templates"));
    templates->setActive(false);
    gui->messageWindowPrefab = KitSlotWindows::messageBox(ui, templates);
    dailySpin->spinGamePrefab = KitSlotWindows::dailySpin(ui, templates, dailySpin);
    slotkit::PopUpsController* dealWindow = KitSlotWindows::deal(ui, templates, deal, purchaser);
    slotkit::PopUpsController* shopWindow = KitSlotWindows::shop(ui, templates, purchaser);
    events->chestGamePrefab = KitSlotWindows::chests(ui, templates, balance->balanceAmountText->gameObject());

    engine::GameObject* menu = ui.panel(canvas, QStringLiteral("MenuBar"))->gameObject();
    ui.button(menu, QStringLiteral("DailySpinButton"),
              call(dailySpin, std::mem_fn(&slotkit::DailySpinController::OpenSpinGame)));
    const engine::Ref<slotkit::PopUpsController> dealTemplate(dealWindow);
    ui.button(menu, QStringLiteral("DealButton"), [dealTemplate] {
        if (slotkit::GuiController* windows = slotkit::GuiController::instance(); windows && dealTemplate)
            windows->showPopUp(dealTemplate.get());
    });
    const engine::Ref<slotkit::PopUpsController> shopTemplate(shopWindow);
    ui.button(menu, QStringLiteral("ShopButton"), [shopTemplate] {
        if (slotkit::GuiController* windows = slotkit::GuiController::instance(); windows && shopTemplate)
            windows->showPopUp(shopTemplate.get());
    });
    ui.label(menu, QStringLiteral("ChestInfo"), TypeSize::Small)
        ->setText(QStringLiteral("A chest every %1 spins").arg(events->chestEverySpins));

    // The window manager draws last, over the bars.
    guiObject->setAsLastSibling();
    root->setActive(true);
}

} // namespace kitslot
