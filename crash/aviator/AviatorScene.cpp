/*
 * Builds the crash game screen in code: objects are created by name through a factory that holds
 * the loaded layout, and the references the controllers work with are set along the way. build()
 * creates the canvas, the socket and an inactive controllers object, passes that object's
 * components through the builders, and activates it at the end. The order of the builders matters,
 * because later ones use what earlier ones made: the trail reads the plane's position, and the top
 * bar's button opens the history panel. Button clicks go to the manager, which forwards them to
 * the bet panels.
 */
#include "crash/aviator/AviatorScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "core/ui/CommonUtil.h"
#include "crash/aviator/AviatorAllHistoryPrefab.h"
#include "crash/aviator/AviatorArt.h"
#include "crash/aviator/AviatorBetPanel.h"
#include "crash/aviator/AviatorHistory.h"
#include "crash/aviator/AviatorManager.h"
#include "crash/aviator/FlightTrail.h"
#include "crash/aviator/SkyStrip.h"
#include "crash/aviator/XaxisMovement.h"
#include "crash/aviator/YAxisMovement.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Animator.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace crash {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Countdown values 1 to 10 have a picture of their own; for a larger value the manager shows the
// last one.
constexpr int CountdownPictures = 10;
// Gives the labels Blast0 to Blast5 in the strip of recent crash points.
constexpr int CrashPointLabels = 6;

// Makes a click handler that shows one object and hides another. Either may be null, which leaves
// that half out: the close button only hides, and the history button only shows. The handler keeps
// references and tests them at each click.
std::function<void()> showOnly(engine::GameObject* shown, engine::GameObject* hidden) {
    const engine::Ref<engine::GameObject> on(shown), off(hidden);
    return [on, off] {
        if (on)
            on->setActive(true);
        if (off)
            off->setActive(false);
    };
}

// The button must have a child named "Text" that carries a text component, as neither lookup is
// checked.
engine::Text* captionOf(engine::Button* button) {
    return button->gameObject()->find(QStringLiteral("Text"))->getComponent<engine::Text>();
}

// Gives a picture an idle state and one named state. The plane and the tip marker loop theirs; the
// burst passes false, so that it does not repeat.
engine::Animator* animated(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                           const engine::Sprite& sprite, const QString& state, bool loop) {
    engine::Image* image = ui.image(parent, name, Qt::white);
    image->setSprite(sprite);
    // The picture is decoration and must not catch clicks.
    image->setRaycastTarget(false);
    auto* animator = image->gameObject()->addComponent<engine::Animator>();
    animator->addState(QStringLiteral("Idle"), 0.0f, true);
    animator->addState(state, 1.0f, loop);
    return animator;
}

// The trail: a mask from the take-off point that FlightTrail widens with the plane, over the whole climb's
// curve drawn once.
engine::Animator* buildTrail(const core::UiFactory& ui, engine::GameObject* flight, engine::GameObject* plane,
                             const QVector3D& top) {
    constexpr float Margin = 10.0f;
    const QVector3D start = plane->transform()->localPosition();
    // Each side is at least 1, so the picture has a size and the division by the width below stays
    // defined even when the top is not above and to the right of the start. A start at x = -400
    // and a top at x = 300 give a width of 700.
    const QSizeF climb(std::max(1.0f, top.x() - start.x()), std::max(1.0f, top.y() - start.y()));
    engine::GameObject* line = ui.node(flight, QStringLiteral("Line"));
    line->addComponent<engine::RectMask2D>();
    engine::RectTransform* area = line->rectTransform();
    // With the pivot in the lower left corner, widening the mask moves only its right edge and the
    // take-off point stays put.
    area->setPivot(QVector2D(0.0f, 0.0f));
    // The mask begins one margin below the plane and is two margins taller than the climb, so the
    // line's thickness is not cut off at either end. A climb of 300 gives a mask 320 high.
    area->setAnchoredPosition(QVector2D(start.x(), start.y() - Margin));
    // The width starts at zero, so nothing of the curve shows before the plane moves.
    area->setSizeDelta(QVector2D(0.0f, float(climb.height()) + 2 * Margin));
    auto* trail = line->addComponent<FlightTrail>();
    trail->plane = plane;
    trail->startX = start.x();
    trail->climb = climb;

    const QSize size(int(climb.width()), int(climb.height() + 2 * Margin));
    engine::Image* curve = ui.image(line, QStringLiteral("Curve"), Qt::white);
    // The margin is passed scaled by 900 over the climb's width: a climb 900 wide passes 10, one
    // 450 wide passes 20.
    curve->setSprite(AviatorArt::trail(size, Margin * 900.0 / climb.width()));
    curve->setRaycastTarget(false);
    engine::RectTransform* picture = curve->gameObject()->rectTransform();
    // The curve is pinned to the mask's lower left corner at a fixed size. A widening mask
    // therefore uncovers more of it; anchors that followed the mask would stretch the picture
    // instead.
    picture->setAnchorMin(QVector2D(0.0f, 0.0f));
    picture->setAnchorMax(QVector2D(0.0f, 0.0f));
    picture->setPivot(QVector2D(0.0f, 0.0f));
    picture->setAnchoredPosition(QVector2D(0.0f, 0.0f));
    picture->setSizeDelta(QVector2D(float(size.width()), float(size.height())));

    auto* animator = line->addComponent<engine::Animator>();
    animator->addState(QStringLiteral("Idle"), 0.0f, true);
    animator->addState(QStringLiteral("lineanim"), 1.0f, true);
    return animator;
}

// The history panel must exist already, because the history button's handler takes it here.
void buildTopBar(const core::UiFactory& ui, AviatorManager* manager, engine::GameObject* canvas,
                 engine::GameObject* historyPanel) {
    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    manager->userProfilePic = ui.image(bar, QStringLiteral("UserProfilePic"), Qt::white);
    manager->userNameText =
        ui.label(bar, QStringLiteral("UserNameText"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    manager->userWalletText =
        ui.label(bar, QStringLiteral("UserWalletText"), TypeSize::Large, engine::TextAnchor::MiddleRight);
    ui.button(bar, QStringLiteral("BackButton"), engine::whileAlive(manager, &AviatorManager::disconnect));
    ui.button(bar, QStringLiteral("HistoryButton"), showOnly(historyPanel, nullptr));
    // Both switches are built in the off position; the manager's start() hands them to
    // AudioSwitches before it listens to them.
    manager->musicToggle =
        ui.toggle(bar, QStringLiteral("MusicToggle"), false, core::UiFactory::ToggleLook::Switch);
    manager->soundToggle =
        ui.toggle(bar, QStringLiteral("SoundToggle"), false, core::UiFactory::ToggleLook::Switch);
}

void buildFlight(const core::UiFactory& ui, AviatorManager* manager, AviatorHistory* history,
                 engine::GameObject* canvas) {
    engine::GameObject* flight = ui.panel(canvas, QStringLiteral("Flight"))->gameObject();

    engine::GameObject* yAxisObject = ui.node(flight, QStringLiteral("YAxis"));
    auto* yAxis = yAxisObject->addComponent<YAxisMovement>();
    engine::Text* yLabel = ui.label(yAxisObject, QStringLiteral("YLabel"), TypeSize::Small);
    // The label starts hidden, and YAxisMovement reaches it through obj; the other axis is set up
    // the same way.
    yLabel->gameObject()->setActive(false);
    yAxis->obj = yLabel;

    engine::GameObject* xAxisObject = ui.node(flight, QStringLiteral("XAxis"));
    auto* xAxis = xAxisObject->addComponent<XaxisMovement>();
    engine::Text* xLabel = ui.label(xAxisObject, QStringLiteral("XLabel"), TypeSize::Small);
    xLabel->gameObject()->setActive(false);
    xAxis->obj = xLabel;
    // The two axes refer to each other. This half can be set at once, and the other follows below,
    // where the vertical axis gets its remaining references.
    xAxis->yaxis = yAxis;

    yAxis->planeimg =
        animated(ui, flight, QStringLiteral("Plane"), AviatorArt::plane(), QStringLiteral("RocketFly"), true);
    yAxis->plane = yAxis->planeimg->getComponent<engine::Image>();
    // Only the position of the layout's rectangle is used, not its size. Without such an entry
    // flightTop keeps its initial value, and buildTrail() falls back on its minimum size where
    // needed.
    if (const std::optional<QRectF> top = ui.layout().rect(QStringLiteral("Flight/FlightTop")))
        yAxis->flightTop = QVector3D(float(top->x()), float(top->y()), 0.0f);
    yAxis->line = buildTrail(ui, flight, yAxis->planeimg->gameObject(), yAxis->flightTop);
    yAxis->line->gameObject()->setActive(false);
    // The line is created after the plane, since it needs the plane's position, but it has to lie
    // behind it; moving it to the front of the sibling list does that.
    yAxis->line->gameObject()->setAsFirstSibling();
    yAxis->explodefollow = animated(ui, flight, QStringLiteral("Follow"), AviatorArt::tipMarker(),
                                    QStringLiteral("follow"), true);
    yAxis->blast = animated(ui, flight, QStringLiteral("Blast"), AviatorArt::burst(),
                            QStringLiteral("blastanim"), false);
    // Hidden until a flight ends in a burst.
    yAxis->blast->gameObject()->setActive(false);
    // Despite its name, this field holds the manager and not the socket connection.
    yAxis->socket = manager;
    yAxis->history = history;
    yAxis->xaxis = xAxis;
    manager->yAxisObject = yAxis;

    // The label gets a parent of its own because the manager shows it by activating that parent;
    // hiding only the label here would leave it invisible during the flight.
    engine::GameObject* multiplier = ui.node(flight, QStringLiteral("Multiplier"));
    manager->amount = ui.label(multiplier, QStringLiteral("Amount"), TypeSize::Display);
    multiplier->setActive(false);
    manager->intoValue = ui.label(flight, QStringLiteral("IntoValue"), TypeSize::Small)->gameObject();
    manager->waitingText = ui.label(flight, QStringLiteral("WaitingText"), TypeSize::Title)->gameObject();
    engine::Image* planeWait = ui.image(flight, QStringLiteral("PlaneWait"), Qt::white);
    planeWait->setSprite(AviatorArt::plane());
    manager->planeWait = planeWait->gameObject();
    manager->countdownImage = ui.image(flight, QStringLiteral("Countdown"), Qt::white);
    // As a child of the waiting plane, the countdown picture appears and disappears with it, so
    // showWaiting() need not handle it separately.
    manager->countdownImage->gameObject()->setParent(manager->planeWait.get(), false);
    manager->countdownSprite = AviatorArt::countdown(CountdownPictures);
    // Shown by the first countdown.
    manager->showWaiting(false);
}

// Builds either panel from the same parts. The flag selects the opening stake, the fixed amounts
// and which of the manager's paired handlers the buttons call.
AviatorBetPanel* buildPanel(const core::UiFactory& ui, AviatorManager* manager, engine::GameObject* canvas,
                            const QString& name, bool second) {
    engine::GameObject* root = ui.panel(canvas, name)->gameObject();
    auto* panel = root->addComponent<AviatorBetPanel>(second ? 1000 : 10, second);
    panel->manager = manager;
    panel->betText = ui.label(root, QStringLiteral("BetText"), TypeSize::Large);
    ui.button(root, QStringLiteral("Minus"),
              engine::whileAlive(manager, second ? &AviatorManager::minusSecond : &AviatorManager::minus, 0));
    ui.button(root, QStringLiteral("Plus"),
              engine::whileAlive(manager, second ? &AviatorManager::plusSecond : &AviatorManager::plus));
    // The smallest amount in each list equals that panel's opening stake, 1000 or 10.
    const std::vector<int> fixed =
        second ? std::vector<int>{1000, 2000, 5000, 10000} : std::vector<int>{10, 50, 100, 500};
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        // One entry supplies both the caption and the handler's argument, so they cannot differ.
        // On the second panel Fixed2 reads 5000 and calls fixedAmountSecond(5000).
        engine::Button* button =
            ui.button(root, QStringLiteral("Fixed%1").arg(i),
                      engine::whileAlive(
                          manager, second ? &AviatorManager::fixedAmountSecond : &AviatorManager::fixedAmount,
                          fixed[i]));
        captionOf(button)->setText(QString::number(fixed[i]));
    }
    panel->betButton = ui.button(
        root, QStringLiteral("BetButton"),
        engine::whileAlive(manager, second ? &AviatorManager::putBetButton2 : &AviatorManager::putBetButton));
    // The bet button's own caption doubles as the panel's amount text, so no extra label is made.
    panel->putBetAmount = captionOf(panel->betButton.get());
    panel->cancel = ui.button(root, QStringLiteral("CancelButton"),
                              engine::whileAlive(manager, second ? &AviatorManager::cancelBetButton2
                                                                 : &AviatorManager::cancelBetButton));
    panel->redeem = ui.button(
        root, QStringLiteral("RedeemButton"),
        engine::whileAlive(manager, second ? &AviatorManager::redeemButton2 : &AviatorManager::redeemButton));
    panel->multiplyText = ui.label(root, QStringLiteral("MultiplyText"), TypeSize::Medium);
    panel->betPlacedText = ui.label(root, QStringLiteral("StatusText"), TypeSize::Small);
    panel->coinsText = ui.label(root, QStringLiteral("CoinsText"), TypeSize::Small);
    // Shows the stored balance at once; the manager's balance refresh later overwrites this text
    // with the server's figure.
    panel->coinsText->setText(core::CommonUtil::money(core::CommonUtil::storedWallet()));
    panel->betToggle = ui.toggle(root, QStringLiteral("AutoBet"), false);
    panel->parentOfText = ui.node(root, QStringLiteral("WinPopups"));
    engine::Image* popup = ui.panel(root, QStringLiteral("WinPopup"));
    ui.fill(popup->gameObject(), QStringLiteral("Text"))
        ->addComponent<engine::Text>()
        ->setFontSize(TypeSize::Large);
    // The popup stays hidden and is handed to the panel as textPrefab; WinPopups is a separate,
    // empty node beside it.
    popup->gameObject()->setActive(false);
    panel->textPrefab = popup;
    // Before the first bet, only the bet button of the three action buttons is visible, and there
    // is no multiplier or status to show.
    for (engine::GameObject* hidden : {panel->cancel->gameObject(), panel->redeem->gameObject(),
                                       panel->multiplyText->gameObject(), panel->betPlacedText->gameObject()})
        hidden->setActive(false);
    return panel;
}

// Builds one hidden row that serves as the pattern for the history lists; its parts are reached
// through the component's fields.
AviatorAllHistoryPrefab* buildRow(const core::UiFactory& ui, engine::GameObject* parent) {
    engine::Image* face = ui.panel(parent, QStringLiteral("HistoryRow"));
    engine::GameObject* row = face->gameObject();
    auto* prefab = row->addComponent<AviatorAllHistoryPrefab>();
    prefab->avatar = ui.image(row, QStringLiteral("Avatar"), Qt::white);
    prefab->name = ui.label(row, QStringLiteral("Name"), TypeSize::Small, engine::TextAnchor::MiddleLeft);
    prefab->amount = ui.label(row, QStringLiteral("Amount"), TypeSize::Small);
    prefab->winningAmount = ui.label(row, QStringLiteral("WinningAmount"), TypeSize::Small);
    prefab->coin = ui.image(row, QStringLiteral("Coin"), Qt::white);
    row->setActive(false);
    return prefab;
}

engine::GameObject* buildHistory(const core::UiFactory& ui, AviatorHistory* history,
                                 engine::GameObject* canvas) {
    // The strip hangs on the canvas and not on the history panel, so it stays visible while that
    // panel is closed.
    engine::GameObject* strip = ui.node(canvas, QStringLiteral("LastBlasts"));
    for (int i = 0; i < CrashPointLabels; ++i)
        history->lastBlasts.push_back(ui.label(strip, QStringLiteral("Blast%1").arg(i), TypeSize::Small));

    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("HistoryPanel"))->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    history->allBetAmount = ui.label(panel, QStringLiteral("AllBetAmount"), TypeSize::Small);
    history->allHistoryContent = ui.scrollList(panel, QStringLiteral("AllBets"));
    history->myHistoryContent = ui.scrollList(panel, QStringLiteral("MyBets"));
    // The tabs show one list's view at a time.
    engine::GameObject* all = history->allHistoryContent->parent();
    engine::GameObject* mine = history->myHistoryContent->parent();
    // The list of all bets is the one shown first, and the tabs swap the two views from there.
    mine->setActive(false);
    ui.button(panel, QStringLiteral("AllBetsTab"), showOnly(all, mine));
    ui.button(panel, QStringLiteral("MyBetsTab"), showOnly(mine, all));
    ui.button(panel, QStringLiteral("CloseButton"), showOnly(nullptr, panel));
    history->allHistoryPrefab = buildRow(ui, panel);
    // Both lists share the same row object, so a change to its look affects both.
    history->myHistoryPrefab = history->allHistoryPrefab;
    history->buttonsHistory = AviatorArt::coins();
    return panel;
}

// The scrolling strip lies behind the flight panel and shows only beside it (and in its rounded corners):
// two windows onto it, from each edge of the screen to a corner's reach inside the panel.
engine::GameObject* buildSky(const core::UiFactory& ui, engine::GameObject* canvas) {
    constexpr float CornerReach = 20.0f;
    engine::GameObject* strip = ui.node(canvas, QStringLiteral("BgScroll"));
    // Without a layout entry for the flight panel the width counts as 0, and the inner distance
    // becomes -20.
    const QRectF flight = ui.layout().rect(QStringLiteral("Flight")).value_or(QRectF());
    const QVector2D size = strip->rectTransform()->sizeDelta();
    const float y = strip->rectTransform()->anchoredPosition().y();
    // The distance from the screen's middle to a window's inner edge. A panel 1000 wide gives 500
    // - 20 = 480, so each window reaches 20 units in behind the panel's edge.
    const float inner = float(flight.width()) / 2.0f - CornerReach;
    for (const bool left : {true, false}) {
        engine::GameObject* window =
            engine::GameObject::create(left ? QStringLiteral("SkyLeft") : QStringLiteral("SkyRight"), canvas,
                                       engine::GameObject::TransformKind::Rect);
        engine::RectTransform* area = window->rectTransform();
        // Stretched from the screen's edge to its middle, short of the middle by the panel's inner half.
        area->setAnchorMin(QVector2D(left ? 0.0f : 0.5f, 0.5f));
        area->setAnchorMax(QVector2D(left ? 0.5f : 1.0f, 0.5f));
        // The pivot sits on the side facing the middle, so the position below places the inner
        // edge, and the width extends outwards from it.
        area->setPivot(QVector2D(left ? 1.0f : 0.0f, 0.5f));
        area->setAnchoredPosition(QVector2D(left ? -inner : inner, y));
        // The width is relative to the anchors, which span half the screen. On a canvas 1600 wide
        // with an inner distance of 480, each window is 800 - 480 = 320 wide and ends exactly at
        // the screen's edge.
        area->setSizeDelta(QVector2D(-inner, size.y()));
        auto* sky = window->addComponent<SkyStrip>();
        // Both windows refer to the one strip that the manager's tween moves, so they stay in
        // step.
        sky->strip = strip->rectTransform();
        sky->setRaycastTarget(false);
    }
    // The caller gives the strip, not the windows, to the manager as the object to scroll.
    return strip;
}

} // namespace

void AviatorScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);

    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* connection = canvas->addComponent<core::SocketConnection>();
    // Built before the flight panel so that it lies behind it.
    engine::GameObject* sky = buildSky(ui, canvas);

    // The controllers wake once their scene references are set: the object starts inactive.
    engine::GameObject* controllers = engine::GameObject::create(QStringLiteral("AviatorManager"), canvas,
                                                                 engine::GameObject::TransformKind::Rect);
    controllers->setActive(false);
    auto* manager = controllers->addComponent<AviatorManager>();
    auto* history = controllers->addComponent<AviatorHistory>();
    manager->connection = connection;
    manager->bgScroll = sky;
    // The screen hears through its own listener; the crash switches it on.
    manager->audioListenerAviator = canvas->addComponent<engine::AudioListener>();

    buildFlight(ui, manager, history, canvas);
    manager->panel1 = buildPanel(ui, manager, canvas, QStringLiteral("Panel1"), false);
    manager->panel2 = buildPanel(ui, manager, canvas, QStringLiteral("Panel2"), true);
    // Built before the top bar, which needs the returned panel for its history button.
    engine::GameObject* historyPanel = buildHistory(ui, history, canvas);
    buildTopBar(ui, manager, canvas, historyPanel);
    // Moved to the end of the sibling list so that the open panel covers the rest of the screen,
    // including the top bar built after it.
    historyPanel->setAsLastSibling();
    historyPanel->setActive(false);

    // Comes after the last builder: start() searches the whole canvas for buttons to give them the
    // click sound, and by now they all exist, those in hidden panels included.
    controllers->setActive(true);
}

} // namespace crash
