/*
 * Builds the colour prediction screen in code: the object tree under one canvas, and the
 * references through which two controller components drive it. The build functions each add one
 * part of the screen, store its labels, images and panels in the manager or the histories, and
 * bind the buttons to controller methods. The controllers stay inactive until all parts exist.
 * Many links are by position, such as child order in the row templates and entry order in the
 * vectors, so the order of creation matters as much as the names.
 */
#include "crash/colour/ColourScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "crash/colour/CPV_Socket_Manager.h"
#include "crash/colour/ColourBetCodes.h"
#include "crash/colour/ColourHistories.h"
#include "crash/colour/ColourPeriods.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace crash {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

constexpr int DotSize = 28;
constexpr int CoinSize = 44;
// Matches the ten values that ColourHistories::detailRoutine writes; with fewer rows the last
// values would not be shown.
constexpr int DetailRows = 10;
// One number serves as the chip's amount, its caption and part of its object name.
const int ChipUnits[] = {1, 10, 100, 1000};
// Paired with colourPeriods() by index, so the order here has to follow that table.
const char* const TabNames[] = {"sec15", "min1", "min3", "min5"};
// In option index order and as long as OptionCount, because buildBoard indexes it without a bounds
// check. Index 13 is "Big", although its bet code is "15".
const char* const OptionNames[] = {"Digit0", "Digit1", "Digit2", "Digit3", "Digit4",
                                   "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
                                   "Green",  "Violet", "Red",    "Big",    "Small"};

std::function<void()> hide(engine::GameObject* object) {
    return engine::whileAlive(object, &engine::GameObject::setActive, false);
}

// Raycasts are switched off so that a picture lying on a button does not take the clicks meant for
// the button.
engine::Image* picture(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                       const engine::Sprite& sprite) {
    engine::Image* image = ui.image(parent, name, Qt::white);
    image->setSprite(sprite);
    image->setRaycastTarget(false);
    return image;
}

// The manager is still inactive here, so this only stores references and binds callbacks. Both
// toggles are created switched off.
void buildTopBar(const core::UiFactory& ui, CPV_Socket_Manager* manager, engine::GameObject* canvas) {
    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    ui.button(bar, QStringLiteral("BackButton"), engine::whileAlive(manager, &CPV_Socket_Manager::leaveGame));
    manager->useramount =
        ui.label(bar, QStringLiteral("UserAmount"), TypeSize::Large, engine::TextAnchor::MiddleLeft);
    ui.button(bar, QStringLiteral("AddCash"), engine::whileAlive(manager, &CPV_Socket_Manager::setaddcash));
    ui.button(bar, QStringLiteral("Withdraw"), engine::whileAlive(manager, &CPV_Socket_Manager::setwithdraw));
    manager->musicToggle =
        ui.toggle(bar, QStringLiteral("MusicToggle"), false, core::UiFactory::ToggleLook::Switch);
    manager->soundToggle =
        ui.toggle(bar, QStringLiteral("SoundToggle"), false, core::UiFactory::ToggleLook::Switch);
}

void buildTabs(const core::UiFactory& ui, CPV_Socket_Manager* manager, engine::GameObject* canvas) {
    engine::GameObject* row = ui.node(canvas, QStringLiteral("Tabs"));
    const std::span<const ColourPeriod> periods = colourPeriods();
    // Stops at the shorter of the two lists, so a name without a period makes no tab.
    for (std::size_t i = 0; i < std::size(TabNames) && i < periods.size(); ++i) {
        // The button passes the period's gamemode and not its index: the third tab, at index 2,
        // calls changetime with 3.
        engine::Button* tab =
            ui.button(row, QString::fromLatin1(TabNames[i]),
                      engine::whileAlive(manager, &CPV_Socket_Manager::changetime, periods[i].gamemode));
        // Stored in period order, so the index of a tab's image equals the index of its period.
        manager->tabs.emplace_back(tab->getComponent<engine::Image>());
    }
}

void buildRound(const core::UiFactory& ui, CPV_Socket_Manager* manager, engine::GameObject* canvas) {
    engine::GameObject* round = ui.panel(canvas, QStringLiteral("Round"))->gameObject();
    manager->gametimetext = ui.label(round, QStringLiteral("GameTime"), TypeSize::Body);
    manager->timertext = ui.label(round, QStringLiteral("Timer"), TypeSize::Display);
    // Gives the timer a readable start value before the manager first writes to it.
    manager->timertext->setText(QStringLiteral("00:00"));
    manager->gameID = ui.label(round, QStringLiteral("GameID"), TypeSize::Body);
}

// Takes an option index, not a bet code: 13 and 14 are big and small, which share the last colour.
// A digit button shows only the digit's main colour, so 0 is red and 5 is green, without their
// violet part.
QColor optionColour(int option) {
    if (option < 10)
        return ColourBetCodes::digitColours(option).colour;
    if (option == 10)
        return ColourBetCodes::Green;
    if (option == 11)
        return ColourBetCodes::Violet;
    if (option == 12)
        return ColourBetCodes::Red;
    return QColor(0xF5, 0x9E, 0x0B);
}

// Fills two vectors that are read by position: coins gets one marker for each of the 15 options,
// in option index order, and winninghighlight gets one entry for each of the ten digits.
void buildBoard(const core::UiFactory& ui, CPV_Socket_Manager* manager, engine::GameObject* canvas) {
    engine::GameObject* board = ui.panel(canvas, QStringLiteral("Board"))->gameObject();
    for (int option = 0; option < ColourBetCodes::OptionCount; ++option) {
        // The callback carries the server's code, not the index, so the button at index 13 places
        // its bet on "15".
        const QString code = ColourBetCodes::codeOfOption(option);
        engine::Button* button = ui.button(board, QString::fromLatin1(OptionNames[option]),
                                           engine::whileAlive(manager, &CPV_Socket_Manager::bet, code));
        button->getComponent<engine::Image>()->setColor(optionColour(option));
        // Only digits get a highlight. They are the first ten options, so the index in
        // winninghighlight is the digit itself.
        if (option < 10) {
            engine::Image* highlight = picture(ui, button->gameObject(), QStringLiteral("Highlight"),
                                               engine::ProceduralArt::glow(QColor(255, 235, 59)));
            highlight->gameObject()->setActive(false);
            manager->winninghighlight.emplace_back(highlight->gameObject());
        }
        // A light disc with dark figures reads on every option's colour.
        engine::Image* marker =
            picture(ui, button->gameObject(), QStringLiteral("Marker"),
                    engine::ProceduralArt::panel(QSize(90, 26), core::SceneStyle::InputBackground, 13.0f));
        auto* stake = ui.fill(marker->gameObject(), QStringLiteral("Text"))->addComponent<engine::Text>();
        stake->setFontSize(TypeSize::Small);
        stake->setColor(core::SceneStyle::InputText);
        stake->setAlignment(engine::TextAnchor::MiddleCenter);
        // A marker starts hidden, with its text object as its only child made here; the vector
        // keeps the marker, and the text is reached through it.
        marker->gameObject()->setActive(false);
        manager->coins.emplace_back(marker->gameObject());
    }
    engine::GameObject* closing = ui.panel(board, QStringLiteral("FiveSeconds"))->gameObject();
    manager->panelcountdowntext = ui.label(closing, QStringLiteral("Countdown"), TypeSize::Display);
    // Hidden at the start; the manager gets both the panel and its label, so it can show the
    // countdown and write the number separately.
    closing->setActive(false);
    manager->fivesecondscountdownpanel = closing;
}

// A colour mark: the single dot first, then the split dot of two halves.
void buildMark(const core::UiFactory& ui, engine::GameObject* parent, const QString& name) {
    // markDigit and markColourBet find the dots by child index, so Single has to be made before
    // Split, and Left before Right. Left takes the digit's main colour and Right the violet. The
    // circles are drawn white because setDot colours them later.
    engine::GameObject* mark = ui.node(parent, name);
    picture(ui, mark, QStringLiteral("Single"), engine::ProceduralArt::circle(DotSize, Qt::white));
    engine::GameObject* split = ui.node(mark, QStringLiteral("Split"));
    picture(ui, split, QStringLiteral("Left"), engine::ProceduralArt::circle(DotSize / 2, Qt::white));
    picture(ui, split, QStringLiteral("Right"), engine::ProceduralArt::circle(DotSize / 2, Qt::white));
    // Begins as a single dot; markDigit swaps the two for 0 and 5.
    split->setActive(false);
}

// Besides the two tabs and lists, this builds the row templates that ColourHistories copies. The
// tab buttons call the manager and not the histories directly.
void buildHistories(const core::UiFactory& ui, CPV_Socket_Manager* manager, ColourHistories* histories,
                    engine::GameObject* canvas) {
    engine::GameObject* side = ui.panel(canvas, QStringLiteral("Histories"))->gameObject();
    // Both pictures have to exist before the tabs are given their first look further down.
    histories->selectedsprite = engine::ProceduralArt::button(QSize(200, 50), QColor(0x2E, 0x7D, 0x32));
    histories->normalbutton = engine::ProceduralArt::button(QSize(200, 50), QColor(0x45, 0x45, 0x5A));
    histories->myhistorybutton = ui.button(side, QStringLiteral("MyHistoryTab"),
                                           engine::whileAlive(manager, &CPV_Socket_Manager::clickedmyhistory))
                                     ->getComponent<engine::Image>();
    histories->gamehistorybutton =
        ui.button(side, QStringLiteral("GameHistoryTab"),
                  engine::whileAlive(manager, &CPV_Socket_Manager::clickedgamehistory))
            ->getComponent<engine::Image>();
    // The first look agrees with gamehistorybool being false: the player's own bets are selected
    // and the past rounds' panel is hidden below.
    histories->myhistorybutton->setSprite(histories->selectedsprite);
    histories->gamehistorybutton->setSprite(histories->normalbutton);

    // scrollList returns the node that the rows go under, so its parent is what has to be hidden
    // to remove the whole view.
    histories->historycontent = ui.scrollList(side, QStringLiteral("MyHistory"));
    histories->gamehistorycontent = ui.scrollList(side, QStringLiteral("GameHistory"));
    // The tabs show one list's view at a time.
    histories->myhistpanel = histories->historycontent->parent();
    histories->gamehistpanel = histories->gamehistorycontent->parent();
    histories->gamehistpanel->setActive(false);

    // The children are read by index in myBetsRoutine: 0 Period, 1 Bet, 2 Mark, 3 Size, 4 Outcome.
    // A new child belongs at the end, or the indexes there must change with it.
    engine::Image* betRow = ui.panel(side, QStringLiteral("MyBetRow"));
    // No listener is added to the template; myBetsRoutine gives each copy its own, with the id of
    // its bet.
    betRow->gameObject()->addComponent<engine::Button>();
    for (const char* name : {"Period", "Bet"})
        ui.label(betRow->gameObject(), QString::fromLatin1(name), TypeSize::Small);
    buildMark(ui, betRow->gameObject(), QStringLiteral("Mark"));
    ui.label(betRow->gameObject(), QStringLiteral("Size"), TypeSize::Small);
    // Outcome groups two labels that are also found by index: 0 for the result word and 1 for the
    // amount.
    engine::GameObject* outcome = ui.node(betRow->gameObject(), QStringLiteral("Outcome"));
    ui.label(outcome, QStringLiteral("Label"), TypeSize::Small);
    ui.label(outcome, QStringLiteral("Amount"), TypeSize::Small);
    // The template stays in the tree but hidden, and makeRow switches on each copy.
    betRow->gameObject()->setActive(false);
    histories->historyprefab = betRow->gameObject();

    // Child order for showGameHistory: 0 Period, 1 Number, 2 Size, 3 Mark. The mark comes last
    // here, while in the bet row it comes before the size.
    engine::Image* roundRow = ui.panel(side, QStringLiteral("RoundRow"));
    for (const char* name : {"Period", "Number", "Size"})
        ui.label(roundRow->gameObject(), QString::fromLatin1(name), TypeSize::Small);
    buildMark(ui, roundRow->gameObject(), QStringLiteral("Mark"));
    roundRow->gameObject()->setActive(false);
    histories->gamehistoryprefab = roundRow->gameObject();
}

void buildLastFive(const core::UiFactory& ui, ColourHistories* histories, engine::GameObject* canvas) {
    histories->fivegamehistoryContent =
        ui.scrollList(canvas, QStringLiteral("LastFive"), core::ScrollList::Axis::Horizontal);
    // The order is the one coinPicture returns: 0 green, 1 red, 2 the lighter violet for digit 5,
    // 3 the darker violet for digit 0.
    histories->m_gameHistorySpritesList = {
        engine::ProceduralArt::circle(CoinSize, ColourBetCodes::Green),
        engine::ProceduralArt::circle(CoinSize, ColourBetCodes::Red),
        engine::ProceduralArt::circle(CoinSize, ColourBetCodes::Violet.lighter(130)),
        engine::ProceduralArt::circle(CoinSize, ColourBetCodes::Violet.darker(130)),
    };
    // The template hangs on the canvas and not in the list, so the list holds only real coins. Its
    // text has to be the first child, since showLastFive writes the digit to child 0.
    engine::Image* coin = ui.image(canvas, QStringLiteral("LastFiveCoin"), Qt::white);
    // The round's number in the middle of its colour, light on every disc.
    auto* number = ui.fill(coin->gameObject(), QStringLiteral("Text"))->addComponent<engine::Text>();
    number->setFontSize(TypeSize::Body);
    number->setFontStyle(engine::Text::FontStyle::Bold);
    number->setAlignment(engine::TextAnchor::MiddleCenter);
    number->setColor(Qt::white);
    number->setRaycastTarget(false);
    coin->gameObject()->setActive(false);
    histories->fivegamehistoryPrefab = coin->gameObject();
}

// The panel is built once and hidden; Cancel only hides it again, while Confirm goes to the
// manager's placebet. Caption, timer and total are left for the manager to fill.
void buildBetPanel(const core::UiFactory& ui, CPV_Socket_Manager* manager, engine::GameObject* canvas) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("BetPanel"))->gameObject();
    manager->betPopUpBetText = ui.label(panel, QStringLiteral("Caption"), TypeSize::Title);
    manager->betpaneltimer = ui.label(panel, QStringLiteral("PanelTimer"), TypeSize::Body);
    for (int unit : ChipUnits) {
        // For unit 100 this makes a button named "Amount100" that passes 100 to selectamount and
        // reads "100".
        engine::Button* chip =
            ui.button(panel, QStringLiteral("Amount%1").arg(unit),
                      engine::whileAlive(manager, &CPV_Socket_Manager::selectamount, unit));
        // Relies on the button having a child named "Text" with a Text component; neither lookup
        // is checked for null.
        chip->gameObject()
            ->find(QStringLiteral("Text"))
            ->getComponent<engine::Text>()
            ->setText(QString::number(unit));
        manager->m_ContractButton.emplace_back(chip);
    }
    ui.button(panel, QStringLiteral("Minus"), engine::whileAlive(manager, &CPV_Socket_Manager::minus));
    engine::InputField* multiplier =
        ui.input(panel, QStringLiteral("Multiplier"), engine::InputField::ContentType::IntegerNumber);
    // The field starts at the lowest value that ColourFormats::multiplier accepts, and is set
    // without raising a change event.
    multiplier->setTextWithoutNotify(QStringLiteral("1"));
    // The event passes the edited text, which onChangeText does not take, so a lambda drops it. It
    // holds a tested reference because the input field and the manager are separate objects and
    // either may go first.
    const engine::Ref<CPV_Socket_Manager> controller(manager);
    multiplier->onEndEdit.addListener([controller](const QString&) {
        if (controller)
            controller->onChangeText();
    });
    manager->betamountmiddle = multiplier;
    ui.button(panel, QStringLiteral("Plus"), engine::whileAlive(manager, &CPV_Socket_Manager::plus));
    manager->betamountpaneltext = ui.label(panel, QStringLiteral("Total"), TypeSize::Body);
    ui.button(panel, QStringLiteral("CancelButton"), hide(panel));
    ui.button(panel, QStringLiteral("ConfirmButton"),
              engine::whileAlive(manager, &CPV_Socket_Manager::placebet));
    panel->setActive(false);
    manager->betpanel = panel;
}

// Builds the part that the win and lose panels have in common and hands its pieces back through
// the reference parameters. Five of these are text references of the same type, so two arguments
// in the wrong order would still compile and fill the wrong labels. Their order is digit, colour,
// period, size, counter, which differs from the order in which the labels are made.
engine::GameObject* buildResultPanel(const core::UiFactory& ui, engine::GameObject* canvas,
                                     const QString& name, engine::Ref<engine::Image>& image,
                                     engine::Ref<engine::Text>& digit, engine::Ref<engine::Text>& colour,
                                     engine::Ref<engine::Text>& period, engine::Ref<engine::Text>& size,
                                     engine::Ref<engine::Text>& counter) {
    engine::GameObject* panel = ui.panel(canvas, name)->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    image = picture(ui, panel, QStringLiteral("Picture"), engine::ProceduralArt::circle(96, Qt::white));
    // The digit is a child of the picture, so it is placed on the disc and not in the panel's own
    // layout.
    digit = ui.label(image->gameObject(), QStringLiteral("Result"), TypeSize::Display);
    colour = ui.label(panel, QStringLiteral("Colour"), TypeSize::Large);
    size = ui.label(panel, QStringLiteral("Size"), TypeSize::Large);
    period = ui.label(panel, QStringLiteral("Period"), TypeSize::Body);
    counter = ui.label(panel, QStringLiteral("AutoClose"), TypeSize::Small);
    panel->setActive(false);
    return panel;
}

void buildPopups(const core::UiFactory& ui, CPV_Socket_Manager* manager, engine::GameObject* canvas) {
    manager->winpanel =
        buildResultPanel(ui, canvas, QStringLiteral("WinPanel"), manager->winimg, manager->result,
                         manager->resulttext, manager->periodtext, manager->smallbig, manager->autoclose);
    // Only the win panel has an amount. It is added after the shared part, when the panel is
    // already hidden, so it does not show early.
    manager->winamounttext = ui.label(manager->winpanel.get(), QStringLiteral("WinAmount"), TypeSize::Title);
    manager->loosepanel =
        buildResultPanel(ui, canvas, QStringLiteral("LosePanel"), manager->looseimg, manager->result2,
                         manager->resulttext2, manager->periodtext2, manager->smallbig2, manager->autoclose2);
    // Same diameter as the white placeholder in buildResultPanel, so swapping in either sprite
    // does not change the picture's size.
    manager->greensprite = engine::ProceduralArt::circle(96, ColourBetCodes::Green);
    manager->redsprite = engine::ProceduralArt::circle(96, ColourBetCodes::Red);

    engine::Image* notice = ui.panel(canvas, QStringLiteral("Notice"));
    ui.fill(notice->gameObject(), QStringLiteral("Text"))
        ->addComponent<engine::Text>()
        ->setFontSize(TypeSize::Body);
    // The notice lies over the screen while it shows, so its panel lets clicks through to the
    // controls below.
    notice->setRaycastTarget(false);
    notice->gameObject()->setActive(false);
    // Only the panel is stored; its text has to be reached through the panel's child.
    manager->toastimage = notice->gameObject();
}

void buildDetail(const core::UiFactory& ui, ColourHistories* histories, engine::GameObject* canvas) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("BetDetail"))->gameObject();
    engine::GameObject* rows = ui.scrollList(panel, QStringLiteral("Rows"));
    // Row i receives value i of detailRoutine, since content is filled in this order. The label is
    // made before the value because the value is written to child 1.
    for (int i = 0; i < DetailRows; ++i) {
        engine::GameObject* row = ui.node(rows, QStringLiteral("Row%1").arg(i));
        ui.label(row, QStringLiteral("Label"), TypeSize::Small, engine::TextAnchor::MiddleLeft);
        ui.label(row, QStringLiteral("Value"), TypeSize::Small, engine::TextAnchor::MiddleRight);
        histories->content.emplace_back(row);
    }
    ui.button(panel, QStringLiteral("CloseButton"), hide(panel));
    // Stays hidden until detailRoutine has filled the rows and opens it through the history
    // reference.
    panel->setActive(false);
    histories->history = panel;
}

} // namespace

void ColourScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);

    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    // The connection sits on the canvas, apart from the inactive controllers, so it does not wait
    // for them to be switched on.
    auto* connection = canvas->addComponent<core::SocketConnection>();

    // The controllers wake once their scene references are set: the object starts inactive.
    engine::GameObject* controllers = engine::GameObject::create(QStringLiteral("CPV_Socket_Manager"), canvas,
                                                                 engine::GameObject::TransformKind::Rect);
    controllers->setActive(false);
    auto* manager = controllers->addComponent<CPV_Socket_Manager>();
    auto* histories = controllers->addComponent<ColourHistories>();
    // The two links between the components are set first; the build functions below then fill in
    // the references to the screen's objects.
    manager->connection = connection;
    manager->histories = histories;

    buildTopBar(ui, manager, canvas);
    buildTabs(ui, manager, canvas);
    buildRound(ui, manager, canvas);
    buildBoard(ui, manager, canvas);
    // Left visible, unlike the other status objects, so the waiting text is what the player sees
    // first.
    manager->showwaitanim = ui.label(canvas, QStringLiteral("Waiting"), TypeSize::Body)->gameObject();
    manager->putbetanim = ui.label(canvas, QStringLiteral("PutBet"), TypeSize::Body)->gameObject();
    manager->putbetanim->setActive(false);
    buildLastFive(ui, histories, canvas);
    buildHistories(ui, manager, histories, canvas);
    // The round's banner sits over the history side, clear of the board, the timer and the controls.
    engine::Image* banner = ui.panel(canvas, QStringLiteral("Stop"));
    // Banner and text both ignore raycasts, so the history tabs and rows beneath stay clickable
    // while it shows.
    banner->setRaycastTarget(false);
    engine::Text* bannerText = ui.label(banner->gameObject(), QStringLiteral("Text"), TypeSize::Display);
    bannerText->setRaycastTarget(false);
    banner->gameObject()->setActive(false);
    manager->stop = banner->gameObject();
    manager->stoptext = bannerText;
    buildBetPanel(ui, manager, canvas);
    manager->flyingChipLayer = ui.fill(canvas, QStringLiteral("FlyingChips"));
    buildPopups(ui, manager, canvas);
    buildDetail(ui, histories, canvas);

    // Has to stay the last step. A reference set after this line would still be empty when the
    // controllers wake.
    controllers->setActive(true);
}

} // namespace crash
