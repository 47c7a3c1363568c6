/*
 * Builds the poker scene in code: a canvas with the socket, the table with its controller, and the
 * room list. Small helpers make the seats, the table and the row template, and store what they
 * create in the fields of the manager and the listing. Those two components get their references
 * while their objects are inactive, and build() activates the listing only as its last step. The
 * table stays inactive, and the listing holds the reference to it.
 */
#include "cardtables/poker/PokerGamePlayScene.h"

#include "cardtables/CardTableParts.h"
#include "cardtables/anim/GetCoin.h"
#include "cardtables/anim/PattiAnim.h"
#include "cardtables/anim/TextAnimToCoin.h"
#include "cardtables/poker/PokerGameSocketManager.h"
#include "cardtables/poker/PokerRoomRow.h"
#include "cardtables/poker/PokerSeat.h"
#include "cardtables/poker/PokerTableListing.h"
#include "core/audio/AudioSwitches.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "core/ui/TableArt.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "rummy/table/ChaalSlider.h"
#include "rummy/table/SeatLook.h"
#include "rummy/table/TableSeat.h"

namespace cardtables {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Number of places in the pot where a flying chip can land.
constexpr int potSpots = 6;
// Together with dealGap this lets cards overlap: the first leaves at 0.15 s and lands at 0.55 s,
// while the second leaves at 0.30 s.
constexpr float dealSeconds = 0.4f;
constexpr float dealGap = 0.15f;
const QColor feltColour{0x1B, 0x6E, 0x4F};

using CardTableParts::call;
using CardTableParts::placementOf;

// Used for seat cards and board cards alike. They ignore pointer hits, so they do not block
// controls beneath them.
engine::Image* cardImage(const core::UiFactory& ui, engine::GameObject* parent, const QString& name) {
    engine::Image* card = ui.image(parent, name, Qt::white);
    card->setRaycastTarget(false);
    showCardFace(card, QString());
    return card;
}

// Makes a label that starts hidden. The object is returned rather than the text, because the seat
// fields that receive it hold objects to show or hide.
engine::GameObject* marker(const core::UiFactory& ui, engine::GameObject* parent, const QString& name) {
    engine::Text* text = ui.label(parent, name, TypeSize::Small);
    text->setRaycastTarget(false);
    text->gameObject()->setActive(false);
    return text->gameObject();
}

// Puts two components on one seat object: a rummy::TableSeat with the general parts, and a
// PokerSeat with the bet, the cards and the poker markers. The PokerSeat points to the other one,
// so returning it gives access to both.
PokerSeat* buildSeat(const core::UiFactory& ui, engine::GameObject* table, int index) {
    const CardTableParts::Seat place = CardTableParts::seat(ui, table, index, QColor(0xE8, 0xC0, 0x6A));
    engine::GameObject* object = place.object;
    auto* seat = object->addComponent<rummy::TableSeat>();
    seat->frame = place.frame->gameObject();
    seat->picture = ui.image(object, QStringLiteral("Picture"), Qt::white);
    seat->nameText = ui.label(object, QStringLiteral("Name"), TypeSize::Small);
    seat->walletText = ui.label(object, QStringLiteral("Wallet"), TypeSize::Small);
    seat->packedMark = marker(ui, object, QStringLiteral("Packed"));
    seat->waitingMark = marker(ui, object, QStringLiteral("Waiting"));
    seat->timer = CardTableParts::turnTimer(ui, object, index, QRectF(0, -70, 110, 12));
    // Comes after the name, wallet and timer are made, because it takes all three together with
    // the frame.
    seat->plate = rummy::SeatLook::dress(object, place.frame, seat->nameText.get(), seat->walletText.get(),
                                         seat->timer.get());

    auto* poker = object->addComponent<PokerSeat>();
    poker->seat = seat;
    poker->betText = ui.label(object, QStringLiteral("Bet"), TypeSize::Small);
    poker->card1 = cardImage(ui, object, QStringLiteral("Card1"));
    poker->card2 = cardImage(ui, object, QStringLiteral("Card2"));
    poker->slot1 = ui.node(object, QStringLiteral("Slot1"));
    poker->slot2 = ui.node(object, QStringLiteral("Slot2"));
    poker->inGameMark = marker(ui, object, QStringLiteral("InGame"));
    poker->winnerMark = marker(ui, object, QStringLiteral("Winner"));
    return poker;
}

// Expects the table object to be inactive already, since components are added first and given
// their references afterwards.
void buildTable(const core::UiFactory& ui, engine::GameObject* table, PokerGameSocketManager* manager) {
    rummy::SeatLook::felt(ui, table, feltColour);
    // Seats are added in index order, so a seat's position in manager->seats equals the index it
    // was built with.
    for (int i = 0; i < PokerGamePlayScene::seatCount; ++i)
        manager->seats.emplace_back(buildSeat(ui, table, i));
    auto* deal = table->addComponent<PattiAnim>();
    // Enabling this component starts a deal, so it stays off when the table opens.
    deal->setEnabled(false);
    deal->startPosition = ui.node(table, QStringLiteral("Dealer"));
    deal->moveDuration = dealSeconds;
    deal->delayBetweenCards = dealGap;
    deal->backcard = engine::ProceduralArt::cardBack();
    manager->cardAnimation = deal;
    engine::GameObject* board = ui.node(table, QStringLiteral("Board"));
    // Cards 0 to 2 go to the flop lists, card 3 to the turn and any later one to the river. Each
    // card and its slot join paired lists in the same pass, which keeps their indexes matched for
    // PattiAnim::deal().
    for (int i = 0; i < PokerGamePlayScene::boardCards; ++i) {
        manager->middleCards.emplace_back(cardImage(ui, board, QStringLiteral("Card%1").arg(i)));
        engine::GameObject* card = manager->middleCards.back()->gameObject();
        engine::GameObject* place = ui.node(board, QStringLiteral("Slot%1").arg(i));
        place->addComponent<engine::Image>()->setSprite(core::TableArt::cardSlot());
        (i < 3 ? deal->middlecards : i == 3 ? deal->fourthcard : deal->fifthcard).emplace_back(card);
        (i < 3    ? deal->middlecardsendPositions
         : i == 3 ? deal->fourthcardendPositions
                  : deal->fifthendPositions)
            .emplace_back(place);
    }
    engine::GameObject* potArea = ui.node(table, QStringLiteral("Pot"));
    auto* pot = potArea->addComponent<GetCoin>();
    // GetCoin::coin() chooses among these spots, so without them pot chips would have no target.
    for (int i = 0; i < potSpots; ++i)
        pot->coins.emplace_back(ui.node(potArea, QStringLiteral("Spot%1").arg(i)));
    manager->pot = pot;
    manager->userPicture = ui.image(table, QStringLiteral("UserPicture"), Qt::white);
    manager->userPicture->setRaycastTarget(false);
    manager->userNameText =
        ui.label(table, QStringLiteral("UserName"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    manager->walletText =
        ui.label(table, QStringLiteral("WalletText"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    ui.image(table, QStringLiteral("TotalBetPlate"), Qt::white)->setSprite(core::TableArt::plate());
    manager->totalBetText = ui.label(table, QStringLiteral("TotalBet"), TypeSize::Body);
    manager->typetext = ui.label(table, QStringLiteral("HandLabel"), TypeSize::Medium);
    manager->waitingText = ui.label(table, QStringLiteral("WaitingText"), TypeSize::Large);
    manager->countdownText = ui.label(table, QStringLiteral("CountdownText"), TypeSize::Title);
    manager->winText = ui.label(table, QStringLiteral("WinText"), TypeSize::Title);
    manager->winText->setRaycastTarget(false);
    // The text is its own flying object: a second after it is shown, the win text itself shrinks
    // towards the target.
    manager->winText->gameObject()->addComponent<TextAnimToCoin>()->Object = manager->winText->gameObject();
    // Hidden so that opening the table does not start the flight; the timer runs from the moment
    // the text is shown.
    manager->winText->gameObject()->setActive(false);

    // The check and call/raise controls sit under separate parents, so the manager can show either
    // group as a whole. Each group has its own PackButton, and both lead to Emit_Pack.
    engine::GameObject* checkPanel = ui.node(table, QStringLiteral("CheckPanel"));
    ui.button(checkPanel, QStringLiteral("CheckButton"), call(manager, &PokerGameSocketManager::Check));
    ui.button(checkPanel, QStringLiteral("PackButton"), call(manager, &PokerGameSocketManager::Emit_Pack));
    manager->checkPanel = checkPanel;

    engine::GameObject* callRaise = ui.node(table, QStringLiteral("CallRaisePanel"));
    engine::Button* callButton =
        ui.button(callRaise, QStringLiteral("CallButton"), call(manager, &PokerGameSocketManager::Call));
    // The manager keeps the button's caption so that it can rewrite it. The child named "Text"
    // must exist, because the result of find() is used without a test.
    manager->callText = callButton->gameObject()->find(QStringLiteral("Text"))->getComponent<engine::Text>();
    engine::Button* raiseButton =
        ui.button(callRaise, QStringLiteral("RaiseButton"), call(manager, &PokerGameSocketManager::Raise));
    manager->raiseText =
        raiseButton->gameObject()->find(QStringLiteral("Text"))->getComponent<engine::Text>();
    ui.button(callRaise, QStringLiteral("PackButton"), call(manager, &PokerGameSocketManager::Emit_Pack));
    // The layout path spells out the object names from the table down, so renaming the panel or
    // the slider means changing this string too.
    engine::Slider* slider =
        ui.bar(callRaise, QStringLiteral("RaiseSlider"),
               placementOf(ui, QStringLiteral("Table/CallRaisePanel/RaiseSlider"), QRectF(0, 60, 300, 24)));
    // The player drags this bar, unlike one that only displays a value.
    slider->setInteractable(true);
    slider->setMinValue(0.0f);
    slider->setMaxValue(100.0f);
    // Sets the starting value without raising a change event while the table is still being built.
    slider->setValueWithoutNotify(0.0f);
    manager->raiseSlider = slider;
    manager->sliderText = ui.label(callRaise, QStringLiteral("SliderText"), TypeSize::Small);
    engine::Button* sliderRaise = ui.button(callRaise, QStringLiteral("SliderRaiseButton"),
                                            call(manager, &PokerGameSocketManager::SliderRaiseButton));
    manager->raiseLabel =
        sliderRaise->gameObject()->find(QStringLiteral("Text"))->getComponent<engine::Text>();
    manager->callRaisePanel = callRaise;

    ui.button(table, QStringLiteral("LeaveButton"), call(manager, &PokerGameSocketManager::CALL_Leave_table));
    // Both switches are created in the off state and then handed to AudioSwitches as a pair.
    engine::Toggle* music =
        ui.toggle(table, QStringLiteral("Music"), false, core::UiFactory::ToggleLook::Switch);
    engine::Toggle* sound =
        ui.toggle(table, QStringLiteral("Sound"), false, core::UiFactory::ToggleLook::Switch);
    core::AudioSwitches::attach(music, sound);
}

// Makes the template that the listing receives as rowPrefab, not a row for a particular room.
PokerRoomRow* buildRow(const core::UiFactory& ui, engine::GameObject* panel) {
    engine::GameObject* object = ui.panel(panel, QStringLiteral("Row"))->gameObject();
    auto* row = object->addComponent<PokerRoomRow>();
    row->picture = ui.image(object, QStringLiteral("Picture"), Qt::white);
    // A room without a picture of its own shows a table until its picture comes.
    static const engine::Sprite table = core::TableArt::felt(QSize(70, 70), QColor(0x1B, 0x6E, 0x4F));
    row->picture->setSprite(table);
    row->city = ui.label(object, QStringLiteral("City"), TypeSize::Body);
    row->betText = ui.label(object, QStringLiteral("Bet"), TypeSize::Body);
    row->playButton = ui.button(object, QStringLiteral("Play"), CardTableParts::click);
    // The template stays hidden, so it does not appear as an empty room in the panel.
    object->setActive(false);
    return row;
}

} // namespace

void PokerGamePlayScene::build() {
    // The layout is loaded under the same key that the scene is registered with.
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* socket = canvas->addComponent<core::SocketConnection>();

    // The table's controller wakes when a room is chosen: its object starts inactive.
    engine::GameObject* table = ui.fill(canvas, QStringLiteral("Table"));
    table->setActive(false);
    auto* manager = table->addComponent<PokerGameSocketManager>();
    // Set while the table is inactive, so the socket is in place before the manager wakes.
    manager->socket = socket;
    buildTable(ui, table, manager);

    // The listing has an object of its own beside the panel, so hiding the panel does not switch
    // the listing off.
    engine::GameObject* listObject = engine::GameObject::create(QStringLiteral("Listing"), canvas,
                                                                engine::GameObject::TransformKind::Rect);
    // Held inactive until the row parent, template, panel and table are assigned below.
    listObject->setActive(false);
    auto* listing = listObject->addComponent<PokerTableListing>();
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("PokerTableListing"))->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    listing->rowParent = ui.scrollList(panel, QStringLiteral("List"));
    listing->rowPrefab = buildRow(ui, panel);
    listing->listPanel = panel;
    listing->table = table;
    ui.button(panel, QStringLiteral("ReloadButton"), call(listing, &PokerTableListing::ClickPocker));
    ui.button(panel, QStringLiteral("CloseButton"), call(listing, &PokerTableListing::Close));
    // Must stay last: the listing wakes here and needs its references complete.
    listObject->setActive(true);
}

} // namespace cardtables
