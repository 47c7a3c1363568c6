#include "slots/InstantSlotScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "slots/AnimateColor.h"
#include "slots/ButtonClickAnim.h"
#include "slots/FreeSpinManager.h"
#include "slots/MainLogic.h"
#include "slots/RotateMe.h"
#include "slots/SlotAudioManager.h"
#include "slots/SlotSocketIOManager.h"
#include "slots/SlotUiManager.h"
#include "slots/SymbolArt.h"
#include "slots/UiPopUpsBounce.h"

namespace slots {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// A pop-up that closes by itself after killDelay seconds, opened through its bouncer on the manager's object.
UiPopUpsBounce* popUp(const core::UiFactory& ui, engine::GameObject* canvas, engine::GameObject* holder,
                      engine::GameObject* dimmer, const QString& name, float killDelay,
                      engine::Text** caption) {
    engine::GameObject* panel = ui.panel(canvas, name)->gameObject();
    engine::Text* text = ui.label(panel, QStringLiteral("Text"), TypeSize::Headline);
    if (caption)
        *caption = text;
    panel->setActive(false);
    auto* bounce = holder->addComponent<UiPopUpsBounce>();
    bounce->thisPopUp = panel;
    bounce->mainPopUpPanel = dimmer;
    bounce->KillDelay = killDelay;
    return bounce;
}

void buildControls(const core::UiFactory& ui, MainLogic* logic, SlotSocketIOManager* network,
                   engine::GameObject* canvas) {
    engine::GameObject* top = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    network->DisconnectQuit = ui.button(top, QStringLiteral("BackButton"),
                                        engine::whileAlive(network, &SlotSocketIOManager::Disconnect));
    logic->userWalletText = ui.label(top, QStringLiteral("userWalletText"), TypeSize::Large);
    ui.button(top, QStringLiteral("LayoutButton"), engine::whileAlive(logic, &MainLogic::nextLayout));
    logic->layoutText = ui.label(top, QStringLiteral("layoutText"), TypeSize::Body);
    ui.button(top, QStringLiteral("ExitButton"), engine::whileAlive(logic, &MainLogic::quitApplication));

    engine::GameObject* bottom = ui.panel(canvas, QStringLiteral("BottomBar"))->gameObject();
    ui.button(bottom, QStringLiteral("MinusBet"),
              engine::whileAlive(logic, [](MainLogic* l) { l->setBetsData(0); }));
    for (const char* caption : {"BetCaption", "LineBetCaption", "ReturnCaption"})
        ui.label(bottom, QString::fromLatin1(caption), TypeSize::Small);
    logic->betText = ui.label(bottom, QStringLiteral("betText"), TypeSize::Large);
    ui.button(bottom, QStringLiteral("PlusBet"),
              engine::whileAlive(logic, [](MainLogic* l) { l->setBetsData(1); }));
    ui.button(bottom, QStringLiteral("MaxBet"), engine::whileAlive(logic, &MainLogic::setMaxBet));
    logic->betPerLineText = ui.label(bottom, QStringLiteral("betPerLineText"), TypeSize::Body);
    logic->moneyReturnField =
        ui.input(bottom, QStringLiteral("moneyReturnField"), engine::InputField::ContentType::DecimalNumber);
    const engine::Ref<MainLogic> controller(logic);
    logic->moneyReturnField->onEndEdit.addListener([controller](const QString& text) {
        if (controller)
            controller->moneyRangeAdjust(text);
    });
    logic->spinButton = ui.button(bottom, QStringLiteral("SpinButton"),
                                  engine::whileAlive(network, &SlotSocketIOManager::PutBet));
    logic->startAutoButton = ui.button(bottom, QStringLiteral("StartAutoButton"),
                                       engine::whileAlive(logic, &MainLogic::startAutoSpin));
    for (engine::Button* control : bottom->getComponentsInChildren<engine::Button>(true))
        control->gameObject()->addComponent<ButtonClickAnim>();
}

// Turning rays of changing colour behind the win amount, while the pop-up shows.
void buildWinRays(const core::UiFactory& ui, engine::GameObject* popUp) {
    engine::Image* rays = ui.image(popUp, QStringLiteral("Rays"), Qt::white);
    rays->setSprite(SymbolArt::rays());
    rays->setRaycastTarget(false);
    rays->gameObject()->setAsFirstSibling();
    rays->gameObject()->addComponent<RotateMe>()->Speed = 40.0f;
    rays->gameObject()->addComponent<AnimateColor>();
}

void buildWheel(const core::UiFactory& ui, FreeSpinManager* freeSpins, engine::GameObject* canvas) {
    engine::GameObject* holder = ui.node(canvas, QStringLiteral("FreeSpinObj"));
    freeSpins->freeSpinObj = holder;
    freeSpins->freeSpinWheelGroup = holder->addComponent<engine::CanvasGroup>();
    engine::Image* frame = ui.image(holder, QStringLiteral("MainWheelObj"), Qt::white);
    frame->setSprite(engine::ProceduralArt::circle(440, QColor(0x2B, 0x4C, 0x7E)));
    freeSpins->mainWheelObj = frame->gameObject();
    engine::Image* wheel = ui.image(frame->gameObject(), QStringLiteral("Wheel"), Qt::white);
    wheel->setSprite(engine::ProceduralArt::chip(8, QColor(0xE0, 0x9A, 0x1F)));
    freeSpins->wheelTransform = wheel->gameObject()->transform();
    ui.image(frame->gameObject(), QStringLiteral("Pointer"), QColor(0xFF, 0xFF, 0xFF));
    holder->setActive(false);

    engine::GameObject* count = ui.panel(canvas, QStringLiteral("FreeSpinTxtObj"))->gameObject();
    ui.label(count, QStringLiteral("Title"), TypeSize::Small);
    freeSpins->freeSpinText = ui.label(count, QStringLiteral("freeSpinText"), TypeSize::Display);
    freeSpins->freeSpinTxtObj = count;
    count->setActive(false);
}

} // namespace

void InstantSlotScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));

    // The controllers wake once their scene references are set: the object starts inactive.
    engine::GameObject* root = engine::GameObject::create(QStringLiteral("InstantSlot"), canvas,
                                                          engine::GameObject::TransformKind::Rect);
    root->setActive(false);
    auto* connection = root->addComponent<core::SocketConnection>();
    auto* logic = root->addComponent<MainLogic>();
    auto* network = root->addComponent<SlotSocketIOManager>();
    auto* presentation = root->addComponent<SlotUiManager>();
    auto* freeSpins = root->addComponent<FreeSpinManager>();
    auto* audio = root->addComponent<SlotAudioManager>();
    logic->_SocketManager = network;
    logic->uiManager = presentation;
    logic->audioManager = audio;
    logic->freeSpinmanager = freeSpins;
    network->Manager = connection;
    network->mainLogic = logic;
    network->uiManager = presentation;
    presentation->_SlotMainLogic = logic;
    freeSpins->_slotManager = logic;
    freeSpins->uiManager = presentation;

    presentation->defaultBgCol = layout.color("background", presentation->defaultBgCol);
    presentation->freeSpinBgCol = layout.color("freeSpinBackground", presentation->freeSpinBgCol);
    engine::Image* background = ui.image(canvas, QStringLiteral("MainBg"), presentation->defaultBgCol);
    background->setRaycastTarget(false);
    presentation->mainUiBg = background;

    engine::GameObject* board = ui.panel(canvas, QStringLiteral("Board"))->gameObject();
    board->addComponent<engine::RectMask2D>();
    logic->reelParent = board;
    const QVector2D area = board->rectTransform()->sizeDelta();
    logic->boardSize = QSizeF(area.x() - 20.0f, area.y() - 20.0f);
    logic->ImageRef = SymbolArt::normalSymbols(logic->normalSymbolCount);
    logic->wildIm = SymbolArt::wild();
    logic->scatterIm = SymbolArt::scatter();
    engine::Image* marker = ui.image(canvas, QStringLiteral("ReelSpeedTrigger"), QColor(0xFF, 0x40, 0x40));
    marker->setRaycastTarget(false);
    marker->gameObject()->setActive(false);
    presentation->ReelSpeedTrigger = marker->gameObject();

    engine::GameObject* winBox = ui.panel(canvas, QStringLiteral("WinBox"))->gameObject();
    ui.label(winBox, QStringLiteral("Title"), TypeSize::Small);
    presentation->mainWintext = ui.label(winBox, QStringLiteral("mainWintext"), TypeSize::Large);
    buildControls(ui, logic, network, canvas);
    buildWheel(ui, freeSpins, canvas);

    // Blocks the board and the controls while a spin plays; only stopping auto spin stays in reach.
    engine::GameObject* cover = ui.fill(canvas, QStringLiteral("DisableTouch"));
    cover->addComponent<engine::Image>()->setColor(QColor(0, 0, 0, 1));
    cover->setActive(false);
    logic->disableTouch = cover;
    engine::Button* stopAuto = ui.button(canvas, QStringLiteral("StopAutoButton"),
                                         engine::whileAlive(logic, &MainLogic::stopAutoSpin));
    stopAuto->gameObject()->setActive(false);
    logic->stopAutoButton = stopAuto;

    engine::GameObject* dimmer = ui.fill(canvas, QStringLiteral("MainPopUpPanel"));
    dimmer->addComponent<engine::Image>()->setColor(QColor(0, 0, 0, 120));
    dimmer->setActive(false);
    presentation->MainPopUpPanel = dimmer;
    engine::Text* winText = nullptr;
    presentation->winPopUp = popUp(ui, canvas, root, dimmer, QStringLiteral("WinPopUp"), 1.5f, &winText);
    presentation->winTextPopUp = winText;
    buildWinRays(ui, canvas->findPath(QStringLiteral("WinPopUp")));
    presentation->lowBalancePopUp =
        popUp(ui, canvas, root, dimmer, QStringLiteral("LowBalancePopUp"), 2.0f, nullptr);
    presentation->freeSpinPopUp =
        popUp(ui, canvas, root, dimmer, QStringLiteral("FreeSpinPopUp"), 1.0f, nullptr);
    engine::Text* freeSpinWin = nullptr;
    presentation->freeSpinWinPopUp =
        popUp(ui, canvas, root, dimmer, QStringLiteral("FreeSpinWinPopUp"), 1.5f, &freeSpinWin);
    freeSpins->freeSpinWintext = freeSpinWin;

    engine::GameObject* payout = ui.panel(canvas, QStringLiteral("PayoutPanel"))->gameObject();
    ui.label(payout, QStringLiteral("Text"), TypeSize::Body);
    // The last spin's search and pay summary is read here, off the board and the controls.
    logic->resultSummary = ui.label(payout, QStringLiteral("resultSummary"), TypeSize::Small);
    ui.button(payout, QStringLiteral("CloseButton"),
              engine::whileAlive(presentation, &SlotUiManager::ClosePayoutPanel));
    payout->setActive(false);
    presentation->PayoutPanel = payout;
    ui.button(canvas, QStringLiteral("InfoButton"),
              engine::whileAlive(presentation, &SlotUiManager::ShowPayoutPanel));

    root->setActive(true);
}

} // namespace slots
