/*
 * Builds the complete table scene for one of four table kinds. The public build methods just pick
 * a RummyTableKind; buildFor loads the layout named by kind.scene and makes the canvas, the
 * socket, the two controllers, the table with its seats and areas, the dialogs and the result
 * panel. What it makes is stored in the fields of CachetaConnection and GameManager, which work
 * with it from then on. Both controllers stay inactive until the end, so that they wake with their
 * fields set. The kind's flags and the stored table code decide which optional parts are added.
 */
#include "rummy/table/RummyTableScene.h"

#include "core/audio/AudioManager.h"
#include "core/audio/AudioSwitches.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "rummy/RummyScriptable.h"
#include "rummy/table/CachetaConnection.h"
#include "rummy/table/ChaalSlider.h"
#include "rummy/table/GameManager.h"
#include "rummy/table/Glow.h"
#include "rummy/table/InviteWithCode.h"
#include "rummy/table/PointsTable.h"
#include "rummy/table/ResultPanel.h"
#include "rummy/table/SeatLook.h"
#include "rummy/table/TableSeat.h"

namespace rummy {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

const QColor feltColour{0x17, 0x6B, 0x45};

QSize sizeOf(const engine::GameObject* object) {
    const QVector2D size = object->rectTransform()->sizeDelta();
    return QSize(int(size.x()), int(size.y()));
}

// A highlight that pulses over a table area while it may be used.
engine::GameObject* addGlow(engine::GameObject* area) {
    engine::GameObject* glow =
        engine::GameObject::create(QStringLiteral("Glow"), area, engine::GameObject::TransformKind::Rect);
    const QVector2D size = area->rectTransform()->sizeDelta();
    // The glow reaches past the area on each side: an area of 100 by 140 gets a glow of 160 by
    // 224.
    glow->rectTransform()->setSizeDelta(size * 1.6f);
    auto* image = glow->addComponent<engine::Image>();
    image->setSprite(engine::ProceduralArt::glow(QColor(255, 230, 120)));
    // The glow is the area's child and lies over it, so it must not catch the clicks meant for the
    // area's button.
    image->setRaycastTarget(false);
    glow->addComponent<Glow>();
    glow->setActive(false);
    return glow;
}

// Parts are made in drawing order, the frame before the picture that lies on it. TableSeat and
// ChaalSlider go onto the same object, and the seat keeps references to its picture, texts, marks
// and timer.
TableSeat* buildSeat(const core::UiFactory& ui, engine::GameObject* table, int index) {
    engine::GameObject* object = ui.node(table, QStringLiteral("Seat%1").arg(index));
    auto* seat = object->addComponent<TableSeat>();
    auto* frame = ui.image(object, QStringLiteral("Frame"), Qt::white);
    frame->setSprite(
        engine::ProceduralArt::circle(sizeOf(frame->gameObject()).width(), QColor(0xE0, 0x9A, 0x1F)));
    seat->picture = ui.image(object, QStringLiteral("Picture"), Qt::white);
    seat->nameText = ui.label(object, QStringLiteral("Name"), TypeSize::Small);
    seat->walletText = ui.label(object, QStringLiteral("Wallet"), TypeSize::Small);
    seat->packedMark = ui.label(object, QStringLiteral("Packed"), TypeSize::Small)->gameObject();
    seat->waitingMark = ui.label(object, QStringLiteral("Waiting"), TypeSize::Small)->gameObject();
    // ui.bar takes its place as an argument, so the timer's rectangle is looked up here by its
    // path; a layout without one gets a bar of 110 by 12 at (0, -70).
    const std::optional<QRectF> bar = ui.layout().rect(QStringLiteral("Table/Seat%1/Timer").arg(index));
    const QRectF place = bar.value_or(QRectF(0, -70, 110, 12));
    engine::Slider* slider = ui.bar(object, QStringLiteral("Timer"),
                                    {{0.5f, 0.5f},
                                     {0.5f, 0.5f},
                                     {float(place.x()), float(place.y())},
                                     {float(place.width()), float(place.height())}});
    auto* timer = object->addComponent<ChaalSlider>();
    timer->slider = slider;
    timer->sliderimage = slider->fillRect()->gameObject()->getComponent<engine::Image>();
    timer->timertext = ui.label(object, QStringLiteral("TimerText"), TypeSize::Small);
    seat->timer = timer;
    seat->plate = SeatLook::dress(object, frame, seat->nameText.get(), seat->walletText.get(), timer);
    return seat;
}

// A null face gives a faint white box instead of a sprite, and an empty onClick gives an area
// without a Button: the deck has both a face and a click, the pile a click alone, FinishDesk and
// New_Group neither.
engine::GameObject* buildArea(const core::UiFactory& ui, engine::GameObject* table, const QString& name,
                              const engine::Sprite& face, std::function<void()> onClick) {
    engine::Image* image = ui.image(table, name, Qt::white);
    if (!face.isNull())
        image->setSprite(face);
    else
        image->setColor(QColor(255, 255, 255, 40));
    if (onClick)
        image->gameObject()->addComponent<engine::Button>()->onClick.addListener(std::move(onClick));
    return image->gameObject();
}

engine::GameObject* buildDialog(const core::UiFactory& ui, engine::GameObject* canvas, const QString& name) {
    engine::GameObject* dialog = ui.panel(canvas, name)->gameObject();
    ui.label(dialog, QStringLiteral("Message"), TypeSize::Medium);
    return dialog;
}

// A private table's code and the button that shares it.
void buildInvite(const core::UiFactory& ui, engine::GameObject* table) {
    engine::Text* code = ui.label(table, QStringLiteral("InviteCode"), TypeSize::Small);
    code->setRaycastTarget(false);
    engine::GameObject* button = ui.node(table, QStringLiteral("Invite"));
    // Inactive while it is set up, since onEnable writes the code into codeText and would find it
    // unset if it ran at addComponent; the activation at the end runs it with the label in place.
    button->setActive(false);
    auto* invite = button->addComponent<InviteWithCode>();
    invite->codeText = code;
    ui.button(button, QStringLiteral("InviteButton"),
              engine::whileAlive(invite, &InviteWithCode::OnInviteButtonClick));
    button->setActive(true);
}

// The points table of a pool or a series of deals, and the button that opens it.
void buildPointsTable(const core::UiFactory& ui, engine::GameObject* canvas, engine::GameObject* table,
                      CachetaConnection* connection) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("PointsPanel"))->gameObject();
    auto* points = panel->addComponent<PointsTable>();
    points->connection = connection;
    points->showpointpanel = panel;
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    // Header0 stands over the row numbers and stays out of headers, so headers[0] is Header1 and
    // matches the sheet's first column.
    ui.label(header, QStringLiteral("Header0"), TypeSize::Small);
    for (int i = 1; i <= PointsTable::columns; ++i)
        points->headers.emplace_back(ui.label(header, QStringLiteral("Header%1").arg(i), TypeSize::Small));
    points->pointscontent = ui.scrollList(panel, QStringLiteral("Rows"));
    // The template row is a child of the panel and not of pointscontent, whose children showpoints
    // and closeshowpoints destroy. Its cell names must match the "Cell%1" that showpoints looks
    // up, and it stays inactive because showpoints activates each clone.
    engine::GameObject* row = ui.panel(panel, QStringLiteral("Row"))->gameObject();
    for (int i = 0; i <= PointsTable::columns; ++i)
        ui.label(row, QStringLiteral("Cell%1").arg(i), TypeSize::Body)->setRaycastTarget(false);
    row->setActive(false);
    points->pointshowprefab = row;
    ui.button(panel, QStringLiteral("CloseButton"),
              engine::whileAlive(points, &PointsTable::closeshowpoints));
    // The component sits on the panel it opens and closes, so this button is put on the table,
    // where it stays within reach while the panel is hidden.
    ui.button(table, QStringLiteral("PointsButton"), engine::whileAlive(points, &PointsTable::showpoints));
    panel->setActive(false);
}

} // namespace

void RummyTableScene::build() {
    buildFor(RummyTableKind::points());
}

void RummyTableScene::buildPool() {
    buildFor(RummyTableKind::pool());
}

void RummyTableScene::buildDeals() {
    buildFor(RummyTableKind::deals());
}

void RummyTableScene::buildTournament() {
    buildFor(RummyTableKind::tournament());
}

// The order of the steps matters: siblings made later draw over earlier ones, addGlow reads the
// size of areas that must already exist, and the click sounds, the hiding and the waking come
// after the rest is built.
void RummyTableScene::buildFor(const RummyTableKind& kind) {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(kind.scene));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* socket = canvas->addComponent<core::SocketConnection>();

    // The controllers wake once their scene references are set: the objects start inactive.
    engine::GameObject* managerObject = engine::GameObject::create(QStringLiteral("Manager"), canvas,
                                                                   engine::GameObject::TransformKind::Rect);
    managerObject->setActive(false);
    auto* connection = managerObject->addComponent<CachetaConnection>();
    connection->kind = kind;
    engine::GameObject* handObject = engine::GameObject::create(QStringLiteral("GameManager"), canvas,
                                                                engine::GameObject::TransformKind::Rect);
    handObject->setActive(false);
    auto* hand = handObject->addComponent<GameManager>();
    // The two controllers hold each other, so neither may wake before both links are set.
    connection->socket = socket;
    connection->rummymanager = hand;
    hand->zeroPointLabels = kind.isTournament();
    hand->cachetmanager = connection;

    engine::GameObject* table = ui.fill(canvas, QStringLiteral("Table"));
    SeatLook::felt(ui, table, feltColour);
    connection->tableIdText =
        ui.label(table, QStringLiteral("TableId"), TypeSize::Small, engine::TextAnchor::MiddleLeft);
    connection->gameIdText =
        ui.label(table, QStringLiteral("GameId"), TypeSize::Small, engine::TextAnchor::MiddleLeft);
    connection->infoText =
        ui.label(table, QStringLiteral("Info"), TypeSize::Small, engine::TextAnchor::MiddleLeft);
    for (int i = 0; i < seats; ++i)
        connection->profiles.emplace_back(buildSeat(ui, table, i));

    hand->placeholderCard =
        buildArea(ui, table, QStringLiteral("placeholderCard"), engine::ProceduralArt::cardBack(),
                  engine::whileAlive(hand, &GameManager::clickedDeck));
    hand->discardArea = buildArea(ui, table, QStringLiteral("Discard_Area"), {},
                                  engine::whileAlive(hand, &GameManager::clickedPile));
    hand->finishDesk = buildArea(ui, table, QStringLiteral("FinishDesk"), {}, {});
    hand->wildcardlocation = ui.node(table, QStringLiteral("wildcardlocation"));
    connection->deckGlow = addGlow(hand->placeholderCard.get());
    connection->pileGlow = addGlow(hand->discardArea.get());
    connection->finishGlow = addGlow(hand->finishDesk.get());
    ui.label(table, QStringLiteral("FinishLabel"), TypeSize::Small)->setRaycastTarget(false);

    hand->pureSequenceTick =
        ui.label(table, QStringLiteral("PureSequenceTick"), TypeSize::Small)->gameObject();
    hand->sequenceTick = ui.label(table, QStringLiteral("SequenceTick"), TypeSize::Small)->gameObject();
    hand->scoreTick = ui.label(table, QStringLiteral("ScoreTick"), TypeSize::Small)->gameObject();
    engine::Text* waiting = ui.label(table, QStringLiteral("WaitingText"), 40);
    waiting->setRaycastTarget(false);
    connection->waitingText = waiting;
    // roundtext stays unset at the other kinds, so code that uses it has to test it first.
    if (kind.isTournament())
        connection->roundtext = ui.label(table, QStringLiteral("RoundText"), TypeSize::Medium);

    hand->groupButton = ui.button(table, QStringLiteral("GroupButton"),
                                  engine::whileAlive(hand, &GameManager::clickedGroupButton))
                            ->gameObject();
    hand->dicardcardbutton = ui.button(table, QStringLiteral("DiscardButton"),
                                       engine::whileAlive(hand, &GameManager::clickedDiscard))
                                 ->gameObject();
    connection->groupButton = hand->groupButton;
    engine::GameObject* declareBack =
        ui.button(table, QStringLiteral("DeclareBack"),
                  engine::whileAlive(connection, &CachetaConnection::apiCallDeclareBack))
            ->gameObject();
    connection->declareBackButton = declareBack;
    ui.button(table, QStringLiteral("LeaveButton"),
              engine::whileAlive(connection, &CachetaConnection::leave));
    // The code is read while the scene is built: it has to be stored before, as one that comes
    // later adds no invite button.
    if (!RummyScriptable::shared().tableCode.isEmpty())
        buildInvite(ui, table);
    engine::Toggle* music = ui.toggle(table, QStringLiteral("Music"), false);
    engine::Toggle* sound = ui.toggle(table, QStringLiteral("Sound"), false);
    core::AudioSwitches::attach(music, sound);

    // The hand draws over the table areas, its labels beside it.
    hand->newGroup = buildArea(ui, table, QStringLiteral("New_Group"), {}, {});
    hand->textovercardcanvas = ui.node(table, QStringLiteral("Labels"));
    hand->handArea = ui.node(table, QStringLiteral("Hand"));
    hand->warning = ui.label(table, QStringLiteral("Warning"), TypeSize::Medium);
    // The warning comes after the hand and may lie over its cards, which must still get the
    // clicks.
    hand->warning->setRaycastTarget(false);

    // The dialogs are children of the canvas made after the table, so they draw over it.
    engine::GameObject* drop = buildDialog(ui, canvas, QStringLiteral("DropPopup"));
    // The handlers capture Refs and test them at each click instead of holding raw pointers, which
    // could outlive their objects.
    const engine::Ref<GameManager> handRef(hand);
    const engine::Ref<CachetaConnection> connectionRef(connection);
    const engine::Ref<engine::GameObject> dropRef(drop);
    connection->dropButton = ui.button(table, QStringLiteral("DropButton"), [handRef, dropRef] {
                                   if (!handRef || !dropRef)
                                       return;
                                   dropRef->setActive(true);
                                   handRef->dropPopupOpen(true);
                               })->gameObject();
    // The popup is closed and the hand told so before the pack call goes out; each step has its
    // own test, so a missing hand or popup does not stop the pack.
    ui.button(drop, QStringLiteral("Confirm"), [handRef, connectionRef, dropRef] {
        if (dropRef)
            dropRef->setActive(false);
        if (handRef)
            handRef->dropPopupOpen(false);
        if (connectionRef)
            connectionRef->apiCallPackGame();
    });
    ui.button(drop, QStringLiteral("Cancel"), [handRef, dropRef] {
        if (dropRef)
            dropRef->setActive(false);
        if (handRef)
            handRef->dropPopupOpen(false);
    });

    engine::GameObject* finish = buildDialog(ui, canvas, QStringLiteral("declaredialogue"));
    ui.button(finish, QStringLiteral("FinishYes"), engine::whileAlive(hand, &GameManager::finishYes));
    // Of the four kinds, points() alone sets sendsWrongDeclare, so the other tables offer just yes
    // and no.
    if (kind.sendsWrongDeclare)
        ui.button(finish, QStringLiteral("FinishWrongYes"),
                  engine::whileAlive(hand, &GameManager::finishWrongYes));
    ui.button(finish, QStringLiteral("FinishNo"), engine::whileAlive(hand, &GameManager::finishNo));
    hand->declaredialogue = finish;

    engine::GameObject* resultObject = ui.panel(canvas, QStringLiteral("ResultPanel"))->gameObject();
    auto* result = resultObject->addComponent<ResultPanel>();
    ui.label(resultObject, QStringLiteral("Title"), TypeSize::Title);
    for (engine::GameObject* title :
         ResultPanel::addColumnBoxes(ui.node(resultObject, QStringLiteral("Header"))))
        ui.text(title, TypeSize::Small)->setRaycastTarget(false);
    result->rows = ui.scrollList(resultObject, QStringLiteral("Rows"));
    result->wildcard = ui.node(resultObject, QStringLiteral("WildCard"));
    result->countdown = ui.label(resultObject, QStringLiteral("Countdown"), TypeSize::Large);
    connection->resultPanel = result;
    // dealSeries is true for deals and tournaments, so the points kind is the one table without
    // this panel.
    if (kind.isPool() || kind.dealSeries)
        buildPointsTable(ui, canvas, table, connection);

    // Every button of the table clicks.
    for (engine::Button* button : canvas->getComponentsInChildren<engine::Button>(true))
        button->onClick.addListener([] {
            // The manager is looked up at each click, so it may be absent when the scene is built
            // or be missing altogether.
            if (core::AudioManager* audio = core::AudioManager::instance())
                audio->buttonClick();
        });

    // Hidden in one place once the parts are built; the pointers are used untested, so each must
    // be set above. The points panel is hidden in buildPointsTable instead.
    for (engine::GameObject* hidden :
         {hand->groupButton.get(), hand->dicardcardbutton.get(), declareBack, hand->newGroup.get(),
          hand->warning->gameObject(), drop, finish, resultObject, hand->pureSequenceTick.get(),
          hand->sequenceTick.get(), hand->scoreTick.get()})
        hidden->setActive(false);
    // The hand wakes first, so that the connection finds it active when it wakes in turn and can
    // call it through rummymanager.
    handObject->setActive(true);
    managerObject->setActive(true);
}

} // namespace rummy
