/*
 * Builds the whole slot room in one pass: canvas and socket connection, an inactive root carrying
 * the room manager and the kit's controllers, then the board, pay lines, bars, bet panel and
 * pop-ups. The scene data supplies reel strips and pay lines, which helpers turn into integer
 * lists that fall back to a default or stay short where data is missing. Widgets the manager or
 * the controls work with are handed over as they are made, and button clicks lead back into those
 * two. Activating the root comes last, so the controllers wake with the references made here
 * already set.
 */
#include "slotroom/SlotRoomScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotControls.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotkit/SlotLineRenderer.h"
#include "slotkit/SlotMachineBuilder.h"
#include "slotkit/SlotPlayer.h"
#include "slotroom/Log.h"
#include "slotroom/ReelGrid.h"
#include "slotroom/SlotManager.h"
#include "slotroom/SymbolPictures.h"

namespace slotroom {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Goes both to the reel builder and to the controller as slotTilesCount, so the two agree on how
// many tiles a reel holds.
constexpr int TilesPerReel = 30;
const QSizeF Tile(150, 120);
constexpr float TileGap = 10.0f;
constexpr float ReelSpacing = 172.0f;

// The scene data's strip for reel k: symbol numbers; a reel without one keeps a plain cycle.
std::vector<int> strip(const core::SceneLayout& layout, int k) {
    std::vector<int> symbols;
    const records::Json& data = layout.data();
    // The bounds test comes before the indexing, so a reel past the end of the list simply gets no
    // symbols. Entries that are not integers are dropped, which can leave a strip shorter than its
    // data.
    if (const auto strips = data.find("strips");
        strips != data.end() && strips->is_array() && k < int(strips->size()) && (*strips)[k].is_array())
        for (const records::Json& symbol : (*strips)[k])
            if (symbol.is_number_integer())
                symbols.push_back(symbol.get<int>());
    // The fallback reads 0 1 2 3 4 0 1 2 3 4 0 1, naming each of the five pictures at least twice.
    // It also covers a strip whose entries were all dropped.
    if (symbols.empty())
        for (int i = 0; i < 12; ++i)
            symbols.push_back(i % 5);
    return symbols;
}

// The room's pay lines: per line, the grid row (0 the top) on each reel.
std::vector<std::vector<int>> paylines(const core::SceneLayout& layout) {
    std::vector<std::vector<int>> lines;
    const records::Json& data = layout.data();
    const auto list = data.find("paylines");
    if (list == data.end() || !list->is_array())
        return lines;
    for (const records::Json& entry : *list) {
        std::vector<int> rows;
        if (entry.is_array())
            for (const records::Json& row : entry)
                if (row.is_number_integer())
                    rows.push_back(row.get<int>());
        lines.push_back(rows);
    }
    return lines;
}

engine::GameObject* popUp(const core::UiFactory& ui, engine::GameObject* canvas, const QString& name) {
    // Callers may go on adding labels to the returned panel although it is already hidden.
    engine::GameObject* panel = ui.panel(canvas, name)->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Headline);
    panel->setActive(false);
    return panel;
}

} // namespace

void SlotRoomScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* connection = canvas->addComponent<core::SocketConnection>();

    // The controllers wake once their scene references are set: the object starts inactive.
    engine::GameObject* root = engine::GameObject::create(QStringLiteral("SlotManager"), canvas,
                                                          engine::GameObject::TransformKind::Rect);
    root->setActive(false);
    auto* room = root->addComponent<SlotManager>();
    room->Manager = connection;
    root->addComponent<slotkit::SlotPlayer>();
    auto* machine = root->addComponent<slotkit::SlotController>();
    auto* controls = root->addComponent<slotkit::SlotControls>();
    // Controller and controls refer to each other, so both links are made before either wakes.
    machine->controls = controls;
    controls->slot = machine;
    controls->defLineBet = 10;
    controls->maxLineBet = 100;
    room->slotController = machine;
    room->slotControls = controls;

    engine::Image* glow =
        ui.image(canvas, QStringLiteral("WinAnimation"), layout.color("win", QColor(255, 193, 7, 110)));
    // The glow is decoration and must not take pointer hits meant for the controls.
    glow->setRaycastTarget(false);
    room->WinAnimation = glow->gameObject();

    engine::GameObject* board = ui.panel(canvas, QStringLiteral("Board"))->gameObject();
    board->addComponent<engine::RectMask2D>();
    const slotkit::SlotMachineBuilder::Reels reels = slotkit::SlotMachineBuilder::reels(
        board, ReelGrid::Reels, ReelGrid::Rows, ReelSpacing, Tile, TileGap, TilesPerReel);
    const std::vector<engine::Sprite> pictures = SymbolPictures::all();
    // The index is the symbol number: a 3 on a strip means slotIcons[3], the seven. The icons
    // therefore have to stay in the order all() returns them.
    for (int id = 0; id < int(pictures.size()); ++id) {
        slotkit::SlotIcon icon;
        icon.name = pictures[id].name();
        icon.iconSprite = pictures[id];
        machine->slotIcons.push_back(icon);
    }
    for (int k = 0; k < int(reels.reels.size()); ++k) {
        reels.reels[k]->symbOrder = strip(layout, k);
        machine->slotGroupsBeh.emplace_back(reels.reels[k]);
    }
    machine->slotTilesCount = TilesPerReel;
    machine->tilePrefab = slotkit::SlotMachineBuilder::tileTemplate(root, Tile);

    // Each server pay line lights up as a stroke through its cells.
    engine::GameObject* lines = ui.fill(board, QStringLiteral("Lines"));
    engine::GameObject* strokeTemplate =
        engine::GameObject::create(QStringLiteral("Stroke"), root, engine::GameObject::TransformKind::Rect);
    auto* stroke = strokeTemplate->addComponent<slotkit::SolidLineRenderer>();
    stroke->width = 14.0f;
    // This stroke is only the pattern handed to each line below, so it is kept from being drawn
    // itself once the root is active.
    strokeTemplate->setActive(false);
    const std::vector<QColor> colours{QColor(0x00, 0xE5, 0xFF), QColor(0x76, 0xFF, 0x03),
                                      QColor(0xFF, 0x40, 0x81), QColor(0xFF, 0xEA, 0x00),
                                      QColor(0xFF, 0x91, 0x00)};
    const std::vector<std::vector<int>> rows = paylines(layout);
    for (int n = 0; n < int(rows.size()); ++n) {
        // The check guards the indexing by reel further down. A skipped line still uses up its
        // number and colour, so the lines after it keep the numbers the server knows them by.
        if (int(rows[n].size()) != ReelGrid::Reels) {
            qCWarning(lcSlotroom) << "pay line" << n + 1 << "does not name a row on every reel";
            continue;
        }
        // Data rows count from the top and markers from the bottom, hence the flip: with three
        // rows, row 0 takes marker 2 and row 2 takes marker 0. Rows out of range are clamped
        // first, so a 7 is treated as 2 and also takes marker 0.
        std::vector<slotkit::RayCaster*> markers;
        for (int k = 0; k < ReelGrid::Reels; ++k)
            markers.push_back(
                reels.markers[k][ReelGrid::Rows - 1 - std::clamp(rows[n][k], 0, ReelGrid::Rows - 1)]);
        slotkit::LineBehavior* line =
            slotkit::SlotMachineBuilder::line(lines, n + 1, markers, colours[n % colours.size()]);
        // The line is set up with the shared stroke and then hidden; it stays dark until its
        // object in Lines is activated.
        line->InitStart(machine, nullptr, stroke);
        line->gameObject()->setActive(false);
        room->Lines.emplace_back(line->gameObject());
    }

    engine::GameObject* top = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    ui.button(top, QStringLiteral("BackButton"), engine::whileAlive(room, &SlotManager::Disconnect));
    ui.label(top, QStringLiteral("Title"), TypeSize::Title);
    ui.label(top, QStringLiteral("BalanceCaption"), TypeSize::Small);
    room->UserWalletText = ui.label(top, QStringLiteral("UserWalletText"), TypeSize::Large);
    room->musicToggle = ui.toggle(top, QStringLiteral("MusicToggle"), true);
    room->soundToggle = ui.toggle(top, QStringLiteral("SoundToggle"), true);

    engine::GameObject* timer = ui.panel(canvas, QStringLiteral("TimerPanel"))->gameObject();
    ui.label(timer, QStringLiteral("Caption"), TypeSize::Small);
    room->timertext = ui.label(timer, QStringLiteral("timertext"), TypeSize::Display);

    engine::GameObject* win = ui.panel(canvas, QStringLiteral("WinPanel"))->gameObject();
    ui.label(win, QStringLiteral("Caption"), TypeSize::Small);
    room->WinWalletText = ui.label(win, QStringLiteral("WinWalletText"), TypeSize::Large);
    room->WinWalletText->setText(core::CommonUtil::money(engine::Money()));

    engine::GameObject* bet = ui.panel(canvas, QStringLiteral("BetPanel"))->gameObject();
    ui.label(bet, QStringLiteral("Caption"), TypeSize::Small);
    engine::Button* minus =
        ui.button(bet, QStringLiteral("BetMinus"),
                  engine::whileAlive(controls, &slotkit::SlotControls::LineBetMinus_Click));
    // The room's bet is money: shown with the currency sign rather than the kit's plain coin count.
    const engine::Ref<engine::Text> betText(ui.label(bet, QStringLiteral("LineBetSumText"), TypeSize::Large));
    // The label is held by a Ref and tested on each call, since the event may fire after the label
    // is gone. Listening begins before the root wakes, so a bet announced on waking reaches the
    // label too. A line bet of 10 is shown as ten whole units of money.
    controls->ChangeLineBetEvent.addListener([betText](int lineBet) {
        if (betText)
            betText->setText(core::CommonUtil::money(engine::Money::fromWhole(lineBet)));
    });
    engine::Button* plus = ui.button(bet, QStringLiteral("BetPlus"),
                                     engine::whileAlive(controls, &slotkit::SlotControls::LineBetPlus_Click));
    // Just the two steppers go to the kit's controls; the bet button belongs to the room, which
    // decides when a bet may be placed.
    controls->buttons = {minus, plus};
    engine::Button* put =
        ui.button(bet, QStringLiteral("BetButton"), engine::whileAlive(room, &SlotManager::PutBet));
    room->BetButton = put;
    room->BetButtonLabel = put->gameObject()->getComponentInChildren<engine::Text>();
    // No round is known to be open yet, so the button starts disabled.
    put->setInteractable(false);
    ui.label(bet, QStringLiteral("BetAmountCaption"), TypeSize::Small);
    room->BetAmount = ui.label(bet, QStringLiteral("BetAmount"), TypeSize::Medium);

    engine::GameObject* banner = ui.panel(canvas, QStringLiteral("showstop"))->gameObject();
    room->stoptext = ui.label(banner, QStringLiteral("stoptext"), TypeSize::Display);
    banner->setActive(false);
    room->showstop = banner;

    engine::GameObject* won = popUp(ui, canvas, QStringLiteral("WinPopup"));
    room->WinPopupText = ui.label(won, QStringLiteral("Amount"), TypeSize::Display);
    room->WinPopup = won;
    room->LosePopup = popUp(ui, canvas, QStringLiteral("LosePopup"));

    // Has to stay last: a widget assigned after this would still be unset when the manager is
    // enabled.
    root->setActive(true);
}

} // namespace slotroom
