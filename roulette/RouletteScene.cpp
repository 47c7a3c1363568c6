/*
 * Builds the 3D roulette table in code: a perspective camera over a cloth of tappable bet spaces,
 * a wheel with its ball, and a transparent canvas of widgets on top. One inactive object carries
 * the controllers while the build helpers fill in their fields, and it is switched on when
 * everything is linked. Taps on widgets then go to RouletteManager or SceneRoulette, while the
 * cloth gives each bet its own collider and chip stack. The helpers share the manager as the place
 * where they leave what they made, so its links to the other controllers must exist before the
 * screen is built.
 */
#include "roulette/RouletteScene.h"

#include "core/audio/AudioSwitches.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roulette/BetCodes.h"
#include "roulette/BetPool.h"
#include "roulette/BetSpace.h"
#include "roulette/ClothRenderer.h"
#include "roulette/FPSDisplay.h"
#include "roulette/LimitBetPlate.h"
#include "roulette/RoomManager.h"
#include "roulette/Roulette2DScene.h"
#include "roulette/RouletteManager.h"
#include "roulette/SceneRoulette.h"
#include "roulette/Wheel.h"

namespace roulette {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Each value becomes a chip button and the argument of buttonclick. The colours in buildScreen are
// matched by index, so a value added here needs a colour there too.
constexpr int ChipValues[] = {1, 5, 10, 50, 100, 500};
constexpr float WheelX = RouletteManager::WheelX;

// A placement measured from the parent's centre: x and y are the offset, and both anchors stay at
// one half, so the size is fixed rather than stretched.
core::Placement at(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

// Cloth coordinates of the numbers: twelve columns left to right, three rows with 1, 4 ... at the bottom.
float columnX(int column) {
    // Column 0 is centred at -5.5 and column 11 at 5.5, so cells one unit wide fill x from -6 to 6
    // without gaps.
    return -5.5f + float(column);
}
float rowY(int row) {
    // Rows 0, 1 and 2 are centred at -0.5, 0.5 and 1.5, so the numbers fill y from -1 to 2.
    return float(row) - 0.5f;
}

// Sorts a bet code into its type by rising limits, so the order of the tests matters: 38 passes
// the first test and stops at Dozen, and 47 falls through to Row.
BetType typeOf(int code, std::size_t covered) {
    if (code <= 36)
        return BetType::Straight;
    if (code <= 39)
        return BetType::Dozen;
    if (code == 40)
        return BetType::Low;
    if (code == 41)
        return BetType::High;
    if (code == 42)
        return BetType::Even;
    if (code == 43)
        return BetType::Odd;
    if (code == 44)
        return BetType::Red;
    if (code == 45)
        return BetType::Black;
    if (code <= 48)
        return BetType::Row;
    // Only codes from 49 up get here, and only for them does the count matter. Two numbers make a
    // split; the zero trios, with three, are filed under Corner like the squares of four.
    return covered == 2 ? BetType::Split : BetType::Corner;
}

// Makes one bet space centred at x, y on the cloth: a flat collider to catch the tap, the numbers
// it covers, and a child object for its chips. The name decides the bet, so it must be one that
// BetCodes can resolve.
void addSpace(RouletteManager* manager, engine::GameObject* cloth, const QString& name, float x, float y,
              float w, float h) {
    const std::optional<int> code = BetCodes::resolveSpace(name);
    engine::GameObject* object = engine::GameObject::create(name, cloth);
    object->transform()->setLocalPosition(QVector3D(x, y, 0.0f));
    auto* collider = object->addComponent<engine::BoxCollider>();
    collider->setSize(QVector3D(w, h, 0.0f));
    auto* space = object->addComponent<BetSpace>();
    space->size = QSizeF(w, h);
    // An unresolved name leaves the space without winning numbers, and the next line then falls
    // back to Straight.
    space->winningNumbers = code ? BetCodes::numbersCovered(*code) : std::vector<int>{};
    space->betType = code ? typeOf(*code, space->winningNumbers.size()) : BetType::Straight;
    engine::GameObject* chips = engine::GameObject::create(QStringLiteral("ChipStack"), object);
    auto* stack = chips->addComponent<ChipStack>();
    stack->setSortingOrder(1);
    space->stack = stack;
    manager->betspace.push_back(space);
}

void buildCloth(RouletteManager* manager, engine::GameObject* table) {
    engine::GameObject* cloth = engine::GameObject::create(QStringLiteral("Cloth"), table);
    cloth->addComponent<ClothRenderer>();
    // The two zeros share the height of the three number rows: 0 takes y from 0.5 to 2 and 00
    // takes -1 to 0.5, both in the column left of x = -6.
    addSpace(manager, cloth, QStringLiteral("high0"), -6.5f, 1.25f, 1.0f, 1.5f);
    addSpace(manager, cloth, QStringLiteral("high00"), -6.5f, -0.25f, 1.0f, 1.5f);
    // Numbers run up a column before moving right. For 17, 16 / 3 gives column 5 and 16 % 3 gives
    // row 1, so its cell is centred at x -0.5, y 0.5.
    for (int n = 1; n <= 36; ++n)
        addSpace(manager, cloth, QStringLiteral("high%1").arg(n), columnX((n - 1) / 3), rowY((n - 1) % 3),
                 1.0f, 1.0f);
    for (int row = 0; row < 3; ++row)
        addSpace(manager, cloth, QStringLiteral("2to1row%1").arg(row + 1), 6.5f, rowY(row), 1.0f, 1.0f);
    static const char* const dozens[] = {"1st 12", "2nd 12", "3rd 12"};
    // Three dozens of width 4, centred at -4, 0 and 4, span the same x from -6 to 6 as the
    // numbers; the six even-money fields below them do so with width 2.
    for (int d = 0; d < 3; ++d)
        addSpace(manager, cloth, QString::fromLatin1(dozens[d]), -4.0f + 4.0f * float(d), -1.5f, 4.0f, 1.0f);
    static const char* const evens[] = {"1to18", "even", "red", "black", "odd", "19to36"};
    for (int e = 0; e < 6; ++e)
        addSpace(manager, cloth, QString::fromLatin1(evens[e]), -5.0f + 2.0f * float(e), -2.5f, 2.0f, 1.0f);
    // The hot spots on the lines come last, so a tap on a line reaches them rather than the number under it.
    for (const BetCodes::NamedCode& entry : BetCodes::betMappings()) {
        // The placing below reads the first number as the lowest and the last as the highest, so
        // the list must be in rising order, and not empty for codes from 49 up.
        const std::vector<int> numbers = BetCodes::numbersCovered(entry.code);
        if (entry.code < 49)
            continue;
        const QString name = QString::fromLatin1(entry.name);
        if (numbers.front() == 0) {
            // Zero splits and trios lie on the zero column's edge.
            const int last = numbers.back();
            // A split sits level with its number: 0 and 3 give rowY(2) = 1.5. A trio sits on the
            // line between its two numbers: 0, 2 and 3 give 3 - 2 = 1, halfway between the rows at
            // 0.5 and 1.5.
            const float y = numbers.size() == 2 ? rowY(last - 1) : float(last - 2);
            addSpace(manager, cloth, name, -6.0f, y, 0.3f, numbers.size() == 2 ? 0.6f : 0.3f);
            continue;
        }
        const int a = numbers.front();
        const int column = (a - 1) / 3, row = (a - 1) % 3;
        // Consecutive numbers are stacked in one column, so the spot lies on the horizontal line
        // between them: 1 and 2 meet at x -5.5, y 0. It is long along the line and thin across it.
        if (numbers.size() == 2 && numbers[1] == a + 1)
            addSpace(manager, cloth, name, columnX(column), rowY(row) + 0.5f, 0.6f, 0.3f);
        else if (numbers.size() == 2)
            addSpace(manager, cloth, name, columnX(column) + 0.5f, rowY(row), 0.3f, 0.6f);
        else
            addSpace(manager, cloth, name, columnX(column) + 0.5f, rowY(row) + 0.5f, 0.3f, 0.3f);
    }
}

void buildWheel(RouletteManager* manager, engine::GameObject* table) {
    engine::GameObject* wheelObject = engine::GameObject::create(QStringLiteral("AmericanWheel"), table);
    wheelObject->transform()->setLocalPosition(QVector3D(WheelX, 0.5f, 0.0f));
    auto* wheel = wheelObject->addComponent<Wheel>();
    // Over the cloth's near corner, so the rim and its numbers are never cut by the table.
    wheel->setSortingOrder(1);
    engine::GameObject* ballObject = engine::GameObject::create(QStringLiteral("Ball"), table);
    // Shares the wheel's centre but lies 0.1 nearer the camera, which looks from negative z; the
    // higher sorting order below also draws it over the wheel.
    ballObject->transform()->setLocalPosition(QVector3D(WheelX, 0.5f, -0.1f));
    auto* ball = ballObject->addComponent<BallManager>();
    ball->setSortingOrder(2);
    ball->wheel = wheel;
    manager->ball = ball;
}

// A panel in front of the table, shut until its button opens it; nothing behind it takes a tap.
engine::GameObject* buildPanel(const core::UiFactory& ui, engine::GameObject* canvas, const QString& name) {
    engine::GameObject* panel = ui.panel(canvas, name)->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    panel->setActive(false);
    return panel;
}

// Builds the leave question and the settings. Both stay out of the list at the end of buildScreen
// that turns raycasts off, because they have to catch taps while open.
void buildPanels(const core::UiFactory& ui, RouletteManager* manager, engine::GameObject* canvas) {
    engine::GameObject* exitPanel = buildPanel(ui, canvas, QStringLiteral("exitPanel"));
    ui.button(exitPanel, QStringLiteral("LeaveButton"),
              engine::whileAlive(manager, &RouletteManager::CALL_Leave_table));
    ui.button(exitPanel, QStringLiteral("StayButton"),
              engine::whileAlive(manager, &RouletteManager::backtogame));
    manager->exitPanel = exitPanel;

    engine::GameObject* settings = buildPanel(ui, canvas, QStringLiteral("settingPanel"));
    core::AudioSwitches::attach(ui.toggle(settings, QStringLiteral("MusicToggle"), false),
                                ui.toggle(settings, QStringLiteral("SoundToggle"), false));
    ui.button(settings, QStringLiteral("CloseButton"),
              engine::whileAlive(manager, &RouletteManager::closeSetting));
    manager->settingPanel = settings;
}

// These four buttons call SceneRoulette rather than the manager, and it also keeps them, so roul
// must already be set on the manager when buildScreen passes it in.
void buildTableButtons(const core::UiFactory& ui, SceneRoulette* roul, engine::GameObject* canvas) {
    roul->rebetButton = ui.button(canvas, QStringLiteral("RebetButton"),
                                  engine::whileAlive(roul, &SceneRoulette::OnButtonRebet));
    roul->undoButton = ui.button(canvas, QStringLiteral("UndoButton"),
                                 engine::whileAlive(roul, &SceneRoulette::OnButtonUndo));
    roul->clearButton = ui.button(canvas, QStringLiteral("ClearButton"),
                                  engine::whileAlive(roul, &SceneRoulette::OnButtonClear));
    roul->rollButton = ui.button(canvas, QStringLiteral("RollButton"),
                                 engine::whileAlive(roul, &SceneRoulette::OnButtonRoll));
    // Before any bet, repeat is hidden altogether, while undo, clear and roll are visible but
    // greyed out.
    roul->rebetButton->gameObject()->setActive(false);
    for (engine::Button* button : {roul->undoButton.get(), roul->clearButton.get(), roul->rollButton.get()})
        button->setInteractable(false);
}

// The stake limits and, on the info line, the frame rate.
void buildInfo(const core::UiFactory& ui, engine::GameObject* canvas, engine::GameObject* controllers) {
    engine::GameObject* plate = ui.panel(canvas, QStringLiteral("LimitBetPlate"))->gameObject();
    // The two components live on the controllers object, not on the plate, so they wait with the
    // managers until the build is done and their labels are set.
    auto* limits = controllers->addComponent<LimitBetPlate>();
    limits->minT = ui.label(plate, QStringLiteral("minT"), TypeSize::Small);
    limits->maxT = ui.label(plate, QStringLiteral("maxT"), TypeSize::Small);
    auto* fps = controllers->addComponent<FPSDisplay>();
    fps->text =
        ui.label(canvas, QStringLiteral("InfoLine"), TypeSize::Smallest, engine::TextAnchor::MiddleLeft);
    // Runs after the labels were added so that they are included. Plate and info line only show
    // text, and a tap on them should reach what lies beneath.
    for (engine::Graphic* graphic : plate->getComponentsInChildren<engine::Graphic>(true))
        graphic->setRaycastTarget(false);
    fps->text->setRaycastTarget(false);
}

void buildScreen(const core::UiFactory& ui, RouletteManager* manager, engine::GameObject* canvas) {
    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    ui.button(bar, QStringLiteral("BackButton"), engine::whileAlive(manager, &RouletteManager::exit));
    ui.button(bar, QStringLiteral("SettingsButton"),
              engine::whileAlive(manager, &RouletteManager::OpenSetting));
    manager->UserNameText = ui.label(bar, QStringLiteral("UserNameText"), TypeSize::Large);
    manager->UserWalletText = ui.label(bar, QStringLiteral("UserWalletText"), TypeSize::Large);
    manager->total_text = ui.label(bar, QStringLiteral("total_text"), TypeSize::Large);
    manager->timertext = ui.label(bar, QStringLiteral("timertext"), TypeSize::Title);
    manager->resultText = ui.label(bar, QStringLiteral("resultText"), TypeSize::Title);
    // Looked up while the screen is built, so RoomManager has to be on the controllers object
    // before buildScreen runs.
    const engine::Ref<RoomManager> rooms(manager->getComponent<RoomManager>());
    ui.button(bar, QStringLiteral("BoardButton"),
              [rooms, leave = engine::whileAlive(manager, &RouletteManager::leaveForRoom)] {
                  // Tested before leaving: without a RoomManager the tap does nothing, instead of
                  // closing the connection with no other table to go to.
                  if (!rooms)
                      return;
                  // Leaving comes first, so the connection and the round's routines are shut down
                  // before the scene changes.
                  leave();
                  rooms->ChangeScene(QString::fromLatin1(Roulette2DScene::Key));
              });

    engine::GameObject* chips = ui.node(canvas, QStringLiteral("Chips"));
    const engine::Ref<RouletteManager> controller(manager);
    const QColor colors[] = {QColor(0xE8, 0xE8, 0xE8), QColor(0xC0, 0x1F, 0x1F), QColor(0x3A, 0x6E, 0xA5),
                             QColor(0x5B, 0x8C, 0x5A), QColor(0x1A, 0x1A, 0x1A), QColor(0x8C, 0x5A, 0x8C)};
    for (std::size_t i = 0; i < std::size(ChipValues); ++i) {
        const int value = ChipValues[i];
        // Six chips 80 wide, 100 apart, run from x -250 to 250, which centres the row and leaves
        // gaps of 20.
        engine::GameObject* chip =
            ui.node(chips, QString::number(value), at(-250.0f + 100.0f * float(i), 0.0f, 80.0f, 80.0f));
        auto* face = chip->addComponent<engine::Image>();
        face->setSprite(engine::ProceduralArt::chip(value, colors[i]));
        auto* button = chip->addComponent<engine::Button>();
        button->setTargetGraphic(face);
        // The value is copied into the handler, so each button keeps its own stake, and the
        // reference to the manager is tested at every click.
        button->onClick.addListener([controller, value] {
            if (controller)
                controller->buttonclick(value);
        });
        manager->coinbtns.push_back(button);
    }
    buildTableButtons(ui, manager->roul.get(), canvas);

    engine::GameObject* strip = ui.node(canvas, QStringLiteral("History"));
    // Ten tiles run downwards from y 200 to -196 in steps of 44, 4 more than their height. The
    // labels are stored from top to bottom, so index 0 is the top tile.
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* tile =
            ui.node(strip, QStringLiteral("h%1").arg(i), at(0.0f, 200.0f - 44.0f * float(i), 44.0f, 40.0f));
        tile->addComponent<engine::Image>()->setColor(QColor(0x1A, 0x1A, 0x1A));
        engine::Text* label = ui.text(ui.fill(tile, QStringLiteral("number")), TypeSize::Small);
        label->setRaycastTarget(false);
        manager->lastwinningpredictiontext.push_back(label);
    }
    // The newest result first; the strip holds all it keeps, tiles 4 apart.
    manager->historyContent =
        ui.scrollList(canvas, QStringLiteral("HistoryContent"), core::ScrollList::Axis::Horizontal);
    // Counts on the horizontal scroll list returning the object that carries the layout group; the
    // result is used without a null test.
    manager->historyContent->getComponent<engine::HorizontalLayoutGroup>()->setSpacing(4.0f);
    manager->parentoftext = ui.node(canvas, QStringLiteral("parentoftext"));

    // The banner, the win popup and the reconnect notice are built hidden, and the manager keeps
    // their objects so that it can show them when needed.
    engine::Image* banner = ui.panel(canvas, QStringLiteral("putbetanim"));
    manager->stoptext = ui.label(banner->gameObject(), QStringLiteral("stoptext"), TypeSize::Display);
    banner->gameObject()->setActive(false);
    manager->putbetanim = banner->gameObject();

    engine::Image* popup = ui.panel(canvas, QStringLiteral("WinPopup"));
    manager->WinPopupText = ui.label(popup->gameObject(), QStringLiteral("WinPopupText"), TypeSize::Display);
    popup->gameObject()->setActive(false);
    manager->WinPopup = popup->gameObject();
    manager->winresulttext = ui.label(canvas, QStringLiteral("winresulttext"), TypeSize::Title);

    engine::Image* reconnect = ui.panel(canvas, QStringLiteral("Reconn_Canvas"));
    ui.label(reconnect->gameObject(), QStringLiteral("Message"), TypeSize::Title);
    reconnect->gameObject()->setActive(false);
    manager->Reconn_Canvas = reconnect->gameObject();
    buildPanels(ui, manager, canvas);
    // These three may appear in the middle of a round, so none of their graphics may swallow a tap
    // meant for the cloth or a button. The lookup is told to include inactive objects, as all
    // three are hidden by now.
    for (engine::GameObject* object :
         {manager->putbetanim.get(), manager->WinPopup.get(), manager->Reconn_Canvas.get()})
        for (engine::Graphic* graphic : object->getComponentsInChildren<engine::Graphic>(true))
            graphic->setRaycastTarget(false);
}

} // namespace

// Creates the world first, then the canvas and the controllers, then fills both through the
// helpers. The order of the links matters: buildScreen reads manager->roul and the RoomManager
// component.
void RouletteScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);

    engine::GameObject* table = engine::GameObject::create(QStringLiteral("Table"));
    engine::GameObject* view = engine::GameObject::create(QStringLiteral("Main Camera"), table);
    auto* camera = view->addComponent<engine::Camera>();
    camera->setOrthographic(false);
    camera->setFieldOfView(50.0f);
    camera->setBackgroundColor(layout.color("background", QColor(0x0A, 0x1F, 0x12)));
    view->transform()->setPosition(RouletteManager::TableView);
    // Table and camera share x -2.4, so the view tilts without turning sideways. The cloth lies in
    // the xy plane facing negative z, hence that direction as up; rows with a larger y appear
    // further away.
    view->transform()->setRotation(QQuaternion::fromDirection(
        RouletteManager::TableLook - RouletteManager::TableView, QVector3D(0.0f, 0.0f, -1.0f)));

    // The screen's widgets lie over the table: the canvas shows the world through its background.
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"), Qt::transparent);
    // The layout may have no background. If it has one, it must be both invisible and deaf to
    // taps, or it would cover the table and keep taps from the bet spaces.
    if (engine::GameObject* background = canvas->findPath(QStringLiteral("Background"))) {
        auto* image = background->getComponent<engine::Image>();
        image->setColor(Qt::transparent);
        image->setRaycastTarget(false);
    }
    canvas->addComponent<core::SocketConnection>();
    engine::GameObject* controllers = engine::GameObject::create(QStringLiteral("RouletteManager"), canvas,
                                                                 engine::GameObject::TransformKind::Rect);
    // Switched off before any component is added, so that none of them starts while its fields are
    // still empty.
    controllers->setActive(false);
    auto* manager = controllers->addComponent<RouletteManager>();
    controllers->addComponent<RoomManager>();
    auto* roul = controllers->addComponent<SceneRoulette>();
    auto* pool = controllers->addComponent<BetPool>();
    // Manager, button handler and pool point at each other, and these links have to be in place
    // before the build helpers below use them.
    roul->manager = manager;
    roul->pool = pool;
    manager->roul = roul;
    manager->pool = pool;
    manager->connection = canvas->getComponent<core::SocketConnection>();
    manager->camera = camera;

    buildCloth(manager, table);
    buildWheel(manager, table);
    buildScreen(ui, manager, canvas);
    buildInfo(ui, canvas, controllers);
    // Has to stay the last step: from here the controllers run and expect the spaces, ball, labels
    // and panels to exist.
    controllers->setActive(true);
}

} // namespace roulette
