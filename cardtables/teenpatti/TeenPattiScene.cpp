/*
 * Builds the whole teen patti scene in code: the full table, a reduced table and the panel where a
 * table is chosen. Each builder creates its objects under a parent and stores them in the fields
 * of the component that will run them, so the behaviour itself lives in managers and panel
 * handlers. The tables are built first because the choice panel and its sub-panels keep pointers
 * to them. Both tables are given the same socket. The full table is left inactive, while the
 * choice is switched on once it is complete.
 */
#include "cardtables/teenpatti/TeenPattiScene.h"

#include "cardtables/CardTableParts.h"
#include "cardtables/anim/GetCoin.h"
#include "cardtables/anim/MainCardAnim.h"
#include "cardtables/anim/PAttiaudio.h"
#include "cardtables/anim/PattiAnimScript.h"
#include "cardtables/teenpatti/CustomTableTP.h"
#include "cardtables/teenpatti/TPSocketManager.h"
#include "cardtables/teenpatti/TPTableScene.h"
#include "cardtables/teenpatti/TeenPattiGetTable.h"
#include "cardtables/teenpatti/TeenPattiPrivateHandler.h"
#include "cardtables/teenpatti/TeenPattiSeat.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "core/audio/AudioSwitches.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "core/scenes/GameSelection.h"
#include "core/ui/TableArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "rummy/table/ChaalSlider.h"
#include "rummy/table/SeatLook.h"

namespace cardtables {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// The number of nodes under the pot that are handed to GetCoin, named Spot0 to Spot7.
constexpr int potSpots = 8;
constexpr float dealSeconds = 0.4f;
constexpr float dealGap = 0.12f;
// This speed and the growth below are given only to the cards of seat 0.
constexpr float seenCardSpeed = 30.0f;
constexpr float seenCardGrowth = 6.0f;
const QColor feltColour{0x8A, 0x1C, 0x2C};

using CardTableParts::call;

// Makes a click handler that sets one fixed state instead of flipping it: the same function serves
// open buttons with true and close buttons with false. The object is held by Ref and tested, since
// it may be gone when the click comes.
std::function<void()> toggle(engine::GameObject* object, bool shown) {
    const engine::Ref<engine::GameObject> target(object);
    return [target, shown] {
        CardTableParts::click();
        if (target)
            target->setActive(shown);
    };
}

// Returns the label's object rather than the label, because a mark is shown and hidden but its
// text is not changed through this pointer. It starts hidden.
engine::GameObject* marker(const core::UiFactory& ui, engine::GameObject* seat, const char* name) {
    engine::GameObject* mark = ui.label(seat, QString::fromLatin1(name), TypeSize::Small)->gameObject();
    mark->setActive(false);
    return mark;
}

engine::Slider* bootSlider(const core::UiFactory& ui, engine::GameObject* panel, const QString& path) {
    engine::Slider* slider = ui.bar(panel, QStringLiteral("BootSlider"),
                                    CardTableParts::placementOf(ui, path, QRectF(0, 0, 400, 24)));
    // The bar is made interactable here so that the player can drag it to pick a boot.
    slider->setInteractable(true);
    return slider;
}

// Builds the part that a table seat shares with each side of the show panel: a name and three
// face-down cards. It sets only those fields, so the frame, marks, timer and slots stay unset on
// the two show panel sides, and code that handles both kinds must allow for that.
TeenPattiSeat* buildCards(const core::UiFactory& ui, engine::GameObject* object) {
    auto* seat = object->addComponent<TeenPattiSeat>();
    seat->nameText = ui.label(object, QStringLiteral("Name"), TypeSize::Small);
    for (int i = 0; i < 3; ++i) {
        engine::Image* card = ui.image(object, QStringLiteral("Card%1").arg(i + 1), Qt::white);
        card->setSprite(engine::ProceduralArt::cardBack());
        // The card does not take pointer hits, so it cannot catch a press meant for something
        // else.
        card->setRaycastTarget(false);
        // Cards start hidden, so a seat that has not been dealt to shows none.
        card->gameObject()->setActive(false);
        seat->cards[size_t(i)] = card;
    }
    return seat;
}

// Starts from the common seat of CardTableParts, adds the cards through buildCards and then fills
// in what only a seat at the table has. The index chooses the place on the table, and seat 0 gets
// extra parts at the end.
TeenPattiSeat* buildSeat(const core::UiFactory& ui, engine::GameObject* table, int index) {
    const CardTableParts::Seat place = CardTableParts::seat(ui, table, index, QColor(0xE0, 0x9A, 0x1F));
    engine::GameObject* object = place.object;
    engine::Image* picture = ui.image(object, QStringLiteral("Picture"), Qt::transparent);
    picture->setRaycastTarget(false);
    TeenPattiSeat* seat = buildCards(ui, object);
    // The slots are nodes separate from the card images, named Slot1 to Slot3 to go with Card1 to
    // Card3.
    for (int i = 0; i < 3; ++i)
        seat->slots[size_t(i)] = ui.node(object, QStringLiteral("Slot%1").arg(i + 1));
    seat->frame = place.frame;
    seat->picture = picture;
    seat->walletText = ui.label(object, QStringLiteral("Wallet"), TypeSize::Small);
    seat->emptyMark = marker(ui, object, "Empty");
    seat->packedMark = marker(ui, object, "Packed");
    seat->waitingMark = marker(ui, object, "Waiting");
    seat->blindMark = marker(ui, object, "Blind");
    seat->seenMark = marker(ui, object, "Seen");
    seat->winnerMark = marker(ui, object, "Winner");
    seat->badge = ui.label(object, QStringLiteral("Badge"), TypeSize::Medium);
    seat->badge->gameObject()->setActive(false);
    seat->timer = CardTableParts::turnTimer(ui, object, index, QRectF(0, -60, 110, 10));
    // dress() is handed the name, the wallet text and the timer, so it has to come after all three
    // are created.
    seat->plate = rummy::SeatLook::dress(object, place.frame, seat->nameText.get(), seat->walletText.get(),
                                         seat->timer.get());
    seat->chips = ui.node(object, QStringLiteral("Chips"));
    // Only the first seat gets the places and the glide for seen cards. This fits
    // TeenPattiRules::ownFirst, which puts the user's own row at the front.
    if (index == 0)
        for (size_t i = 0; i < 3; ++i) {
            seat->seenSlots[i] = ui.node(object, QStringLiteral("Seen%1").arg(i + 1));
            auto* glide = seat->cards[i]->gameObject()->addComponent<MainCardAnim>();
            glide->moveSpeed = seenCardSpeed;
            glide->scaleSpeed = seenCardGrowth;
            // The glide is added switched off, so it does nothing to the card until it is enabled.
            glide->setEnabled(false);
        }
    return seat;
}

// Creates the buttons for the player's turn and gives the manager the ones it has to reach one by
// one. The blind and chaal pairs share their click handlers and differ only in which object and
// amount label the manager holds.
void buildActions(const core::UiFactory& ui, engine::GameObject* table, TeenPattiSocketManager* manager) {
    engine::GameObject* actions = ui.panel(table, QStringLiteral("Actions"))->gameObject();
    const engine::Ref<TeenPattiSocketManager> target(manager);
    // The outer call fixes whether the stake is doubled, and the inner lambda is the click handler
    // itself. That lambda tests its Ref first because the manager may be gone by then.
    const auto stake = [target](int doubled) {
        return [target, doubled] {
            CardTableParts::click();
            if (!target)
                return;
            // The choice is made before Chaal() on each press: stake(1) runs add() and then
            // Chaal(), while stake(0) runs substract() and then Chaal(). The plain buttons need
            // substract() too, so that they do not depend on what an earlier press chose.
            doubled ? target->add() : target->substract();
            target->Chaal();
        };
    };
    engine::Button* blind = ui.button(actions, QStringLiteral("BlindButton"), stake(0));
    engine::Button* blind2x = ui.button(actions, QStringLiteral("Blind2xButton"), stake(1));
    engine::Button* chaal = ui.button(actions, QStringLiteral("ChaalButton"), stake(0));
    engine::Button* chaal2x = ui.button(actions, QStringLiteral("Chaal2xButton"), stake(1));
    manager->blindButton = blind->gameObject();
    manager->blind2xButton = blind2x->gameObject();
    manager->chaalButton = chaal->gameObject();
    manager->chaal2xButton = chaal2x->gameObject();
    manager->blindText = ui.label(blind->gameObject(), QStringLiteral("Amount"), TypeSize::Small);
    manager->blind2xText = ui.label(blind2x->gameObject(), QStringLiteral("Amount"), TypeSize::Small);
    manager->chaalText = ui.label(chaal->gameObject(), QStringLiteral("Amount"), TypeSize::Small);
    manager->chaal2xText = ui.label(chaal2x->gameObject(), QStringLiteral("Amount"), TypeSize::Small);
    ui.button(actions, QStringLiteral("PackButton"), call(manager, &TeenPattiSocketManager::CALL_Pack));
    manager->showButton =
        ui.button(actions, QStringLiteral("ShowButton"), call(manager, &TeenPattiSocketManager::ShowGame))
            ->gameObject();
    manager->sideShowButton = ui.button(actions, QStringLiteral("SideShowButton"),
                                        call(manager, &TeenPattiSocketManager::GameSideShow))
                                  ->gameObject();
    // Despite its name, this field holds the Actions panel and not the scene's root canvas.
    manager->canvas = actions;
}

// Builds the side show request, the show panel and the reconnect notice. All three are filled,
// hidden and then handed to the manager, so none of them is visible when the table first appears.
void buildPanels(const core::UiFactory& ui, engine::GameObject* table, TeenPattiSocketManager* manager) {
    engine::GameObject* request = ui.panel(table, QStringLiteral("SideShowRequest"))->gameObject();
    manager->sideShowText = ui.label(request, QStringLiteral("Message"), TypeSize::Medium);
    ui.button(request, QStringLiteral("Accept"), call(manager, &TeenPattiSocketManager::slideshowyes));
    ui.button(request, QStringLiteral("Decline"), call(manager, &TeenPattiSocketManager::slideshowno));
    request->setActive(false);
    manager->sideShowRequest = request;

    engine::GameObject* show = ui.panel(table, QStringLiteral("ShowPanel"))->gameObject();
    manager->showLeft = buildCards(ui, ui.node(show, QStringLiteral("Left")));
    manager->showRight = buildCards(ui, ui.node(show, QStringLiteral("Right")));
    // These are the same labels that the two card holders own, so a name written through either
    // field changes both.
    manager->showLeftName = manager->showLeft->nameText;
    manager->showRightName = manager->showRight->nameText;
    manager->resultText = ui.label(show, QStringLiteral("Result"), TypeSize::Title);
    show->setActive(false);
    manager->showPanel = show;

    engine::GameObject* reconnect = ui.panel(table, QStringLiteral("Reconn_Canvas"))->gameObject();
    ui.label(reconnect, QStringLiteral("Message"), TypeSize::Medium);
    reconnect->setActive(false);
    manager->reconnectPanel = reconnect;
}

TeenPattiSocketManager* buildTable(const core::UiFactory& ui, engine::GameObject* canvas,
                                   core::SocketConnection* socket) {
    engine::GameObject* table = ui.node(canvas, QStringLiteral("Table"));
    // The table is switched off before its manager is added and stays off throughout this
    // function, so the fields below are filled in while it is inactive.
    table->setActive(false);
    rummy::SeatLook::felt(ui, table, feltColour);
    auto* manager = table->addComponent<TeenPattiSocketManager>();
    manager->socket = socket;
    manager->infoText = ui.label(table, QStringLiteral("InfoText"), TypeSize::Body);
    manager->tableIdText = ui.label(table, QStringLiteral("TableId"), TypeSize::Small);
    manager->bootText = ui.label(table, QStringLiteral("BootValue"), TypeSize::Small);
    manager->potLimitText = ui.label(table, QStringLiteral("PotValue"), TypeSize::Small);
    manager->maxBlindText = ui.label(table, QStringLiteral("MaxBlind"), TypeSize::Small);
    manager->timerText = ui.label(table, QStringLiteral("SocketTimer"), TypeSize::Small);
    engine::Image* pot = ui.image(table, QStringLiteral("Pot"), Qt::white);
    pot->setSprite(core::TableArt::plate());
    pot->setRaycastTarget(false);
    manager->potArea = pot->gameObject();
    auto* spots = pot->gameObject()->addComponent<GetCoin>();
    // The coin spots are children of the pot, so they belong to its object and not to the table
    // directly.
    for (int i = 0; i < potSpots; ++i)
        spots->coins.emplace_back(ui.node(pot->gameObject(), QStringLiteral("Spot%1").arg(i)));
    manager->pot = spots;
    auto* deal = table->addComponent<PattiAnimScript>();
    deal->startPosition = ui.node(table, QStringLiteral("Dealer"));
    deal->moveDuration = dealSeconds;
    deal->delayBetweenCards = dealGap;
    deal->scenename = QStringLiteral("teenpatti");
    // The deal points back to the manager, and the manager is given the deal below, so each can
    // reach the other.
    deal->tpSocket = manager;
    deal->source = table->addComponent<engine::AudioSource>();
    deal->pattiflip = QStringLiteral("Audio/card-flip.mp3");
    auto* dealSound = table->addComponent<PAttiaudio>();
    // The card sound works on the same AudioSource as the deal animation, so what it does to that
    // source affects the sound of the deal. The source must therefore be created first.
    dealSound->source = deal->source;
    manager->dealAnimation = deal;
    ui.label(table, QStringLiteral("PotCaption"), TypeSize::Small)->setRaycastTarget(false);
    manager->potText = ui.label(table, QStringLiteral("PotText"), TypeSize::Title);
    // Seats are added in index order, so the position in profiles is also the seat index, with the
    // specially equipped seat at 0.
    for (int i = 0; i < TeenPattiScene::seatCount; ++i)
        manager->profiles.emplace_back(buildSeat(ui, table, i));
    manager->typetext = ui.label(table, QStringLiteral("HandLabel"), TypeSize::Medium);
    manager->typetext->gameObject()->setActive(false);
    manager->seeButton =
        ui.button(table, QStringLiteral("SeeButton"), call(manager, &TeenPattiSocketManager::SeeGame))
            ->gameObject();
    ui.button(table, QStringLiteral("LeaveButton"), call(manager, &TeenPattiSocketManager::leave));
    engine::Toggle* music =
        ui.toggle(table, QStringLiteral("Music"), false, core::UiFactory::ToggleLook::Switch);
    engine::Toggle* sound =
        ui.toggle(table, QStringLiteral("Sound"), false, core::UiFactory::ToggleLook::Switch);
    // Attached ahead of the listener below, which counts on the switch having been stored by the
    // time it runs.
    core::AudioSwitches::attach(music, sound);
    // The deal's card sound follows the switch once the flip is stored.
    const engine::Ref<PAttiaudio> followsSound(dealSound);
    sound->onValueChanged.addListener([followsSound](bool) {
        if (followsSound)
            followsSound->follow();
    });
    buildActions(ui, table, manager);
    buildPanels(ui, table, manager);
    manager->waittext = ui.label(table, QStringLiteral("WaitText"), TypeSize::Title);
    manager->waittext->gameObject()->setActive(false);
    return manager;
}

// Builds the hidden template that the table list is given as its tableprefab. Play and View have
// empty handlers here, so pressing them does nothing until a handler is attached.
engine::GameObject* buildRow(const core::UiFactory& ui, engine::GameObject* choice) {
    engine::GameObject* row = ui.panel(choice, QStringLiteral("Row"))->gameObject();
    // The same column names are used for the header in buildChoice, so the two lists have to
    // change together.
    for (const char* column : {"Boot", "MinAmount", "PotLimit", "Online"})
        ui.label(row, QString::fromLatin1(column), TypeSize::Body);
    ui.button(row, QStringLiteral("Play"), {});
    ui.button(row, QStringLiteral("View"), {});
    row->setActive(false);
    return row;
}

// A hidden panel of the table choice named name, with the boot picker both boot panels open with: the
// chips, the boot slider and its bounds, the typed boot and the boot shown.
template <class Panel>
Panel* bootPanel(const core::UiFactory& ui, engine::GameObject* choice, TeenPattiSocketManager* table,
                 const QString& name) {
    engine::GameObject* panel = ui.panel(choice, name)->gameObject();
    // Hidden before the component is added. TeenPattiPrivateHandler reads slider and
    // bootinputfield in awake() and slider in onEnable(), so these fields must be set before the
    // panel is first shown.
    panel->setActive(false);
    auto* boot = panel->addComponent<Panel>();
    boot->choice = choice;
    boot->table = table;
    boot->chipstext1 = ui.label(panel, QStringLiteral("Chips"), TypeSize::Body);
    // The path is put together from the panel's name, for example
    // "TableChoice/PrivatePanel/BootSlider", so renaming the choice or the slider node means
    // changing this text as well.
    boot->slider = bootSlider(ui, panel, "TableChoice/" + name + "/BootSlider");
    boot->minvalue = ui.label(panel, QStringLiteral("MinValue"), TypeSize::Small);
    boot->maxvalue = ui.label(panel, QStringLiteral("MaxValue"), TypeSize::Small);
    boot->bootinputfield =
        ui.input(panel, QStringLiteral("BootInput"), engine::InputField::ContentType::IntegerNumber);
    boot->valueText = ui.label(panel, QStringLiteral("ValueText"), TypeSize::Body);
    return boot;
}

// Adds to the common boot picker what only the private panel has: the two limit labels that
// showBoot writes, and the code field that JoinTPPrivate reads.
void buildPrivatePanel(const core::UiFactory& ui, engine::GameObject* choice, TeenPattiSocketManager* table) {
    auto* handler = bootPanel<TeenPattiPrivateHandler>(ui, choice, table, QStringLiteral("PrivatePanel"));
    engine::GameObject* panel = handler->gameObject();
    handler->maxbet = ui.label(panel, QStringLiteral("MaxBet"), TypeSize::Small);
    handler->potvalue = ui.label(panel, QStringLiteral("PotValue"), TypeSize::Small);
    ui.button(panel, QStringLiteral("CreateButton"), call(handler, &TeenPattiPrivateHandler::createtable));
    // Unlike the boot field, which is limited to integers, this one takes ordinary text, so a code
    // may contain letters.
    handler->joincode =
        ui.input(panel, QStringLiteral("JoinCode"), engine::InputField::ContentType::Standard);
    ui.button(panel, QStringLiteral("JoinButton"), call(handler, &TeenPattiPrivateHandler::JoinTPPrivate));
    ui.button(panel, QStringLiteral("CloseButton"), toggle(panel, false));
    // The opening button sits on the choice and not on the panel, because a button inside a hidden
    // panel could not be pressed. It changes only this panel and leaves the custom one as it is.
    ui.button(choice, QStringLiteral("PrivateButton"), toggle(panel, true));
}

// Uses the same boot picker as the private panel but adds no limit labels and no code field, only
// the buttons to create and close.
void buildCustomPanel(const core::UiFactory& ui, engine::GameObject* choice, TeenPattiSocketManager* table) {
    auto* custom = bootPanel<CustomTableTP>(ui, choice, table, QStringLiteral("CustomPanel"));
    engine::GameObject* panel = custom->gameObject();
    ui.button(panel, QStringLiteral("CreateButton"), call(custom, &CustomTableTP::createtable));
    ui.button(panel, QStringLiteral("CloseButton"), toggle(panel, false));
    ui.button(choice, QStringLiteral("CustomButton"), toggle(panel, true));
}

void buildChoice(const core::UiFactory& ui, engine::GameObject* canvas, TeenPattiSocketManager* table,
                 TPSocketManager* reducedTable, core::GameSelection* home) {
    engine::GameObject* choice = ui.panel(canvas, QStringLiteral("TableChoice"))->gameObject();
    // Kept inactive while the list and both sub-panels are wired up, then switched on as the last
    // step. Activating it earlier would show the choice before its fields are set.
    choice->setActive(false);
    auto* list = choice->addComponent<TeenPattiGetTable>();
    ui.label(choice, QStringLiteral("Title"), TypeSize::Title);
    engine::GameObject* header = ui.node(choice, QStringLiteral("Header"));
    for (const char* column : {"Boot", "MinAmount", "PotLimit", "Online"})
        ui.label(header, QString::fromLatin1(column), TypeSize::Small);
    list->tableparent = ui.scrollList(choice, QStringLiteral("List"));
    // The template row is a child of the choice and not of the scroll list, so it is not among the
    // list's own entries.
    list->tableprefab = buildRow(ui, choice);
    list->choice = choice;
    list->table = table;
    list->reducedTable = reducedTable;
    // The back button holds the navigation by Ref and still plays its click when that component is
    // gone, but then changes no scene.
    const engine::Ref<core::GameSelection> navigation(home);
    ui.button(choice, QStringLiteral("BackButton"), [navigation] {
        CardTableParts::click();
        if (navigation)
            navigation->loaddynamicscenebyname(QStringLiteral("HomePage"));
    });
    buildPrivatePanel(ui, choice, table);
    buildCustomPanel(ui, choice, table);
    choice->setActive(true);
}

} // namespace

// The order matters: the socket and navigation components must exist before they are passed on,
// and both tables must exist before buildChoice stores them in the list and the boot panels.
void TeenPattiScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* socket = canvas->addComponent<core::SocketConnection>();
    auto* home = canvas->addComponent<core::GameSelection>();
    TeenPattiSocketManager* table = buildTable(ui, canvas, socket);
    TPSocketManager* reducedTable = buildReducedTable(ui, canvas, socket);
    buildChoice(ui, canvas, table, reducedTable, home);
}

} // namespace cardtables
