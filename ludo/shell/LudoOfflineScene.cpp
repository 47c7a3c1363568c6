/*
 * Builds the Ludo scene in code and connects its parts. build() loads the layout, puts the game's
 * components on the canvas, then passes the dashboard manager or the tutorial to helpers that
 * create widgets, store them in its fields and tie buttons to its methods. Later helpers use what
 * earlier ones left, such as the settings panel, the game screen and the components added by the
 * online lobby, so their order matters. The entry scenes don't use any of this and share one small
 * title page.
 */
#include "ludo/shell/LudoOfflineScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "core/scenes/SceneLoader.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "ludo/SocketNumberEventReceiverOffline.h"
#include "ludo/online/ApiManager.h"
#include "ludo/online/LudoManager.h"
#include "ludo/online/OnlineTableBuilder.h"
#include "ludo/online/RoomPrefabController.h"
#include "ludo/screen/BoardManagerOffline.h"
#include "ludo/screen/GameScreenBuilder.h"
#include "ludo/screen/LudoArt.h"
#include "ludo/screen/LudoNumberGsNewOffline.h"
#include "ludo/shell/DashBoardBuilder.h"
#include "ludo/shell/DashBoardManagerOffline.h"
#include "ludo/shell/FTUEManagerOffline.h"
#include "ludo/shell/GameManagerOffline.h"
#include "ludo/shell/LudoSceneOpener.h"
#include "ludo/shell/SettingToggleOffline.h"
#include "ludo/shell/TutorialBoardBuilder.h"
#include <memory>

namespace ludo {

namespace {

namespace TypeSize = core::SceneStyle::TypeSize;

// Turns a method and fixed arguments into a click handler without parameters: call(manager,
// &DashBoardManagerOffline::ClickOnPlayerButton, 2) gives a function that runs
// ClickOnPlayerButton(2). The arguments are copied into it, and the owner is held as a Ref that is
// tested at each click, so an empty one makes the click do nothing.
template <class Owner, class Handler, class... Args>
std::function<void()> call(Owner* owner, Handler handler, Args... args) {
    const engine::Ref<Owner> self(owner);
    return [self, handler, args...] {
        if (self)
            (self.get()->*handler)(args...);
    };
}

// A missing key or a value that isn't an array gives an empty list. Entries that aren't strings
// are dropped and later ones move up: ["a", 5, "b"] becomes a, b. The tutorial pairs messages and
// scripts by position, so such an entry would shift the pairs after it.
QStringList textList(const core::SceneLayout& layout, const char* key) {
    QStringList texts;
    const auto it = layout.data().find(key);
    if (it == layout.data().end() || !it->is_array())
        return texts;
    for (const auto& entry : *it)
        if (entry.is_string())
            texts << QString::fromStdString(entry.get<std::string>());
    return texts;
}

// Keeps whole numbers only: 100 stays, while 2.5 or a quoted "100" is skipped. With no usable
// entry the list is empty and the lobby gets no fee buttons.
std::vector<int> fees(const core::SceneLayout& layout) {
    std::vector<int> values;
    const auto it = layout.data().find("entryFees");
    if (it != layout.data().end() && it->is_array())
        for (const auto& entry : *it)
            if (entry.is_number_integer())
                values.push_back(entry.get<int>());
    return values;
}

LudoTableSettings tableSettings(const core::SceneLayout& layout) {
    LudoTableSettings settings;
    const auto it = layout.data().find("table");
    if (it == layout.data().end() || !it->is_object())
        return settings;
    // A key absent from the table object keeps the value the settings struct starts with, so the
    // layout needs to name just what it changes; defaultProfile is the exception and becomes an
    // empty string.
    settings.turnTimer = it->value("turnTimer", settings.turnTimer);
    settings.userTurnCountStart = it->value("userTurnCountStart", settings.userTurnCountStart);
    settings.moveDelay = it->value("moveDelay", settings.moveDelay);
    settings.defaultProfile = QString::fromStdString(it->value("defaultProfile", std::string()));
    return settings;
}

void buildTopBar(const core::UiFactory& ui, engine::GameObject* dashboard, DashBoardManagerOffline* manager) {
    engine::GameObject* bar = ui.node(dashboard, QStringLiteral("TopBar"));
    ui.panel(bar, QStringLiteral("Shade"))->setRaycastTarget(false);
    ui.button(bar, QStringLiteral("BackButton"),
              call(manager, &DashBoardManagerOffline::ClickOnLudoGameExitBtn));
    manager->userName =
        ui.label(bar, QStringLiteral("UserName"), TypeSize::Large, engine::TextAnchor::MiddleLeft);
    buildPlayerCorner(ui, bar, manager);
    manager->chipsAmt = ui.label(bar, QStringLiteral("Chips"), TypeSize::Large);
    manager->gamePlayedText = ui.label(bar, QStringLiteral("GamePlayed"), TypeSize::Body);
    manager->gameWonText = ui.label(bar, QStringLiteral("GameWon"), TypeSize::Body);
    manager->gameLossText = ui.label(bar, QStringLiteral("GameLoss"), TypeSize::Body);
    ui.button(bar, QStringLiteral("SettingButton"),
              call(manager, &DashBoardManagerOffline::ClickOnSettinButton));
}

void buildModes(const core::UiFactory& ui, engine::GameObject* dashboard, DashBoardManagerOffline* manager) {
    engine::GameObject* modes = ui.node(dashboard, QStringLiteral("SelectGameMode"));
    manager->selectGameModePanal = modes;
    // The name serves as the card's node name and as the argument its Play button sends, so all
    // four cards, "ONLINE" among them, share one handler that is told by this text which was
    // pressed.
    for (const char* name : {"CLASSIC", "DICE", "NUMBER", "ONLINE"}) {
        engine::Image* card = ui.panel(modes, QString::fromLatin1(name));
        ui.label(card->gameObject(), QStringLiteral("Title"), TypeSize::Headline);
        ui.label(card->gameObject(), QStringLiteral("About"), TypeSize::Body)->setWrap(true);
        ui.button(card->gameObject(), QStringLiteral("Play"),
                  call(manager, &DashBoardManagerOffline::ClickOnGameModeButton, QString::fromLatin1(name)));
    }
}

void buildLobby(const core::UiFactory& ui, engine::GameObject* dashboard, DashBoardManagerOffline* manager) {
    engine::Image* lobby = ui.panel(dashboard, QStringLiteral("LobbySelect"));
    engine::GameObject* panel = lobby->gameObject();
    manager->lobbySelectPanal = panel;
    manager->lobbyTitle = ui.label(panel, QStringLiteral("Title"), TypeSize::Headline);
    manager->player2Button = ui.button(panel, QStringLiteral("Player2"),
                                       call(manager, &DashBoardManagerOffline::ClickOnPlayerButton, 2))
                                 ->getComponent<engine::Image>();
    manager->player4Button = ui.button(panel, QStringLiteral("Player4"),
                                       call(manager, &DashBoardManagerOffline::ClickOnPlayerButton, 4))
                                 ->getComponent<engine::Image>();
    const std::vector<int> values = fees(ui.layout());
    const float pitch = 215.0f;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int fee = values[i];
        // Centres the row on x = 0 for any number of fees: three fees stand at -215, 0 and 215,
        // four at -322.5, -107.5, 107.5 and 322.5. The pitch less the width of 195 leaves a gap of
        // 20.
        const float x = (float(i) - (float(values.size()) - 1) / 2.0f) * pitch;
        engine::GameObject* button = ui.node(panel, QStringLiteral("Fee%1").arg(fee),
                                             {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, -20}, {195, 110}});
        auto* face = button->addComponent<engine::Image>();
        face->setSprite(
            engine::ProceduralArt::button(QSize(195, 110), ui.layout().color("button", Qt::darkYellow)));
        button->addComponent<engine::Button>()->onClick.addListener(
            call(manager, &DashBoardManagerOffline::ClickOnPLayButton, fee));
        engine::Text* entry = ui.text(
            ui.node(button, QStringLiteral("Entry"), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {180, 40}}),
            TypeSize::Large);
        entry->setText(QStringLiteral("Entry %1").arg(fee));
        // The texts give up taps so that they reach the button beneath.
        entry->setRaycastTarget(false);
        engine::Text* win =
            ui.text(ui.node(button, QStringLiteral("Win"), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -22}, {180, 34}}),
                    TypeSize::Body);
        win->setRaycastTarget(false);
        // No text is set on the Win label here; it is stored beside its fee, which tells the
        // manager the amount the label belongs to.
        manager->feeButtons.push_back({fee, win});
    }
    ui.button(panel, QStringLiteral("PassNPlay"),
              call(manager, &DashBoardManagerOffline::CLickOnPassNPlayButton));
    manager->backButton = ui.button(panel, QStringLiteral("BackButton"),
                                    call(manager, &DashBoardManagerOffline::ClickOnBackButton))
                              ->gameObject();
    panel->setActive(false);
}

void buildOnlineLobby(const core::UiFactory& ui, engine::GameObject* dashboard,
                      DashBoardManagerOffline* manager, core::SocketConnection* connection) {
    engine::GameObject* panel = ui.panel(dashboard, QStringLiteral("OnlineLobby"))->gameObject();
    manager->onlineLobbySelectionPanel = panel;
    ui.label(panel, QStringLiteral("Title"), TypeSize::Headline);
    ui.button(panel, QStringLiteral("BackButton"),
              call(manager, &DashBoardManagerOffline::ClickOnBackButton));
    manager->player2ButtonOnline =
        ui.button(panel, QStringLiteral("Player2Online"),
                  call(manager, &DashBoardManagerOffline::ClickOnOnlinePlayerButton, 2))
            ->getComponent<engine::Image>();
    manager->player4ButtonOnline =
        ui.button(panel, QStringLiteral("Player4Online"),
                  call(manager, &DashBoardManagerOffline::ClickOnOnlinePlayerButton, 4))
            ->getComponent<engine::Image>();

    // ApiManager goes on the dashboard and LudoManager on the connection's object, which is the
    // canvas. build() later fetches both from those two objects with getComponent, so moving
    // either means changing that lookup too.
    auto* lobby = dashboard->addComponent<ApiManager>();
    // On the canvas: the table connection works on while the game panel hides the dashboard.
    auto* table = connection->gameObject()->addComponent<LudoManager>();
    table->connection = connection;
    const engine::Ref<ApiManager> modes(lobby);
    // The array gives the order of the mode buttons: index 0 is Classic, 1 Dice, 2 Number.
    // modeButtons must have no more than these three entries, since i indexes both.
    for (std::size_t i = 0; i < lobby->modeButtons.size(); ++i) {
        const QString mode = gameModeName(std::array{GameMode::Classic, GameMode::Dice, GameMode::Number}[i]);
        lobby->modeButtons[i] = ui.button(panel, QStringLiteral("Mode") + mode, [modes, mode] {
                                      if (modes)
                                          modes->ClickOnGameModeButton(mode);
                                  })->getComponent<engine::Image>();
    }
    lobby->ClickOnGameModeButton(gameModeName(GameMode::Dice));
    lobby->roomTransform = ui.scrollList(panel, QStringLiteral("Tables"));
    lobby->messageText = ui.label(panel, QStringLiteral("Message"), TypeSize::Large);
    lobby->messageText->gameObject()->setActive(false);

    // The row every table gets a copy of.
    engine::GameObject* row = ui.panel(panel, QStringLiteral("RoomTemplate"))->gameObject();
    auto* room = row->addComponent<RoomPrefabController>();
    room->entryFeeText = ui.label(row, QStringLiteral("Entry"), TypeSize::Large);
    room->winningAmountFeeText = ui.label(row, QStringLiteral("Win"), TypeSize::Large);
    // No click handler here: this row is a pattern, hidden just below and handed to ApiManager.
    room->playButton = ui.button(row, QStringLiteral("Play"), nullptr);
    row->setActive(false);
    lobby->roomPrefabController = room;
    const engine::Ref<LudoManager> joiner(table);
    lobby->onPlay = [joiner](const QString& fee) {
        if (joiner)
            joiner->ClickOnPlayButton(fee);
    };
    const engine::Ref<ApiManager> list(lobby);
    manager->onOnlinePlayers = [list](int players) {
        if (list)
            list->ClickOnGetLobbyBtn(QString::number(players));
    };

    engine::GameObject* joined = ui.node(panel, QStringLiteral("Joined"));
    ui.image(joined, QStringLiteral("Shade"), QColor(0, 0, 0, 190));
    ui.label(joined, QStringLiteral("Title"), TypeSize::Title);
    table->seatedText = ui.label(joined, QStringLiteral("Seated"), TypeSize::Large);
    ui.button(joined, QStringLiteral("Leave"), call(table, &LudoManager::ClickOnDisconnect));
    table->joinedPanel = joined;
    joined->setActive(false);
    panel->setActive(false);
}

void buildSettings(const core::UiFactory& ui, engine::GameObject* dashboard,
                   DashBoardManagerOffline* manager) {
    engine::Image* box = ui.panel(dashboard, QStringLiteral("SettingPanel"));
    engine::GameObject* panel = box->gameObject();
    manager->settinPanal = panel;
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    // The three switches are separate classes, yet each has the key and toggle of
    // SettingToggleOffline, so one helper fills them. The key is the name of the stored setting:
    // "isSound" is the one the tutorial's dice and walks read before playing a sound.
    const auto attach = [&](SettingToggleOffline* toggle, const char* name, const char* key) {
        toggle->key = QString::fromLatin1(key);
        toggle->toggle = ui.toggle(panel, QString::fromLatin1(name), true);
    };
    // On the dashboard, which is active from the start, so the switches show their stored values at once.
    attach(dashboard->addComponent<MusicOnAndOffOffline>(), "Music", "isMusic");
    attach(dashboard->addComponent<SoundOnAndOffOffline>(), "Sound", "isSound");
    attach(dashboard->addComponent<VibrateOnAndOffOffLine>(), "Vibrate", "isVibrate");
    ui.button(panel, QStringLiteral("Close"), call(manager, &DashBoardManagerOffline::ClickOnSettinButton));
    panel->setActive(false);
}

// The colour the user's corner shows: one swatch per colour in the settings; the chosen one in full.
void buildColorChoice(const core::UiFactory& ui, engine::GameObject* settings, BoardManagerOffline* board) {
    engine::GameObject* row = ui.node(settings, QStringLiteral("BoardColor"));
    ui.label(row, QStringLiteral("Label"), TypeSize::Small, engine::TextAnchor::MiddleLeft);
    // Shared, not copied, because the click handlers are made while the list is still growing: the
    // first swatch's handler is created when the list has one entry, yet has to repaint all four.
    auto swatches = std::make_shared<std::vector<engine::Ref<engine::Image>>>();
    const engine::Ref<BoardManagerOffline> colors(board);
    // The order is tied to two other places: index i picks the colour from LudoArt::cornerColor,
    // and the same index is compared with BoardManagerOffline::playerColor() to mark the chosen
    // swatch.
    const char* names[] = {"green", "blue", "yellow", "red"};
    for (int i = 0; i < 4; ++i) {
        // The centres stand at x = -20, 28, 76 and 124, which leaves 8 between swatches 40 wide.
        engine::GameObject* swatch = ui.node(row, QString::fromLatin1(names[i]),
                                             {{0.5f, 0.5f}, {0.5f, 0.5f}, {-20.0f + i * 48.0f, 0}, {40, 40}});
        auto* image = swatch->addComponent<engine::Image>();
        image->setSprite(engine::ProceduralArt::circle(40, Qt::white));
        image->setColor(LudoArt::cornerColor(i));
        swatches->emplace_back(image);
        const QString name = QString::fromLatin1(names[i]);
        swatch->addComponent<engine::Button>()->onClick.addListener([colors, swatches, name] {
            // The choice is made first, so that the loop below, which reads playerColor(), sees
            // its result.
            if (colors)
                colors->CheckColor(name);
            for (int j = 0; j < int(swatches->size()); ++j)
                if (const auto& shown = (*swatches)[j])
                    shown->setAlpha(j == BoardManagerOffline::playerColor() ? 1.0f : 0.4f);
        });
    }
    for (int j = 0; j < 4; ++j)
        (*swatches)[j]->setAlpha(j == BoardManagerOffline::playerColor() ? 1.0f : 0.4f);
}

void buildBalanceAlert(const core::UiFactory& ui, engine::GameObject* canvas,
                       DashBoardManagerOffline* manager) {
    // Placed on the canvas and not on the dashboard, so it can be shown while the dashboard is
    // hidden.
    engine::GameObject* alert = ui.node(canvas, QStringLiteral("BalanceAlert"));
    ui.image(alert, QStringLiteral("Shade"), QColor(0, 0, 0, 160));
    engine::Image* box = ui.panel(alert, QStringLiteral("Box"));
    ui.label(box->gameObject(), QStringLiteral("Message"), TypeSize::Large)->setWrap(true);
    ui.button(box->gameObject(), QStringLiteral("Ok"),
              call(manager, &DashBoardManagerOffline::closeBalanceAlert));
    alert->setActive(false);
    manager->alertPopUpForBalance = alert;
}

void buildTutorial(const core::UiFactory& ui, engine::GameObject* canvas, FTUEManagerOffline* tutorial) {
    engine::GameObject* panel = ui.node(canvas, QStringLiteral("FTUE"));
    ui.image(panel, QStringLiteral("Shade"), QColor(0, 0, 0, 190));
    engine::GameObject* box = ui.panel(panel, QStringLiteral("Box"))->gameObject();
    ui.label(box, QStringLiteral("Title"), TypeSize::Headline);
    tutorial->TutorialTextMessage = ui.label(box, QStringLiteral("Message"), TypeSize::Large);
    tutorial->TutorialTextMessage->setWrap(true);
    tutorial->stepText = ui.label(box, QStringLiteral("Step"), TypeSize::Body);
    tutorial->NextButton =
        ui.button(box, QStringLiteral("Next"), call(tutorial, &FTUEManagerOffline::Next_FTUE))->gameObject();
    tutorial->LetsPlayBtn =
        ui.button(box, QStringLiteral("LetsPlay"), call(tutorial, &FTUEManagerOffline::EndTutorial))
            ->gameObject();
    // Messages and scripts come as one pair of lists per mode; entry n of a script list belongs to
    // entry n of the same mode's message list.
    tutorial->TutorialMessages = textList(ui.layout(), "TutorialMessages");
    tutorial->TutorialMessagesForNumberMode = textList(ui.layout(), "TutorialMessagesForNumberMode");
    tutorial->TutorialMessagesForClassicMode = textList(ui.layout(), "TutorialMessagesForClassicMode");
    tutorial->TutorialScripts = textList(ui.layout(), "TutorialScripts");
    tutorial->TutorialScriptsForNumberMode = textList(ui.layout(), "TutorialScriptsForNumberMode");
    tutorial->TutorialScriptsForClassicMode = textList(ui.layout(), "TutorialScriptsForClassicMode");
    buildTutorialBoard(ui, box, tutorial);
    tutorial->FTUE_Panel = panel;
    // Hidden until FTUEManagerOffline::open shows it.
    panel->setActive(false);
}

// Makes the page both entry scenes share: a title and a LudoSceneOpener that is given the key of
// the full scene. The layout is default-constructed, not loaded as in build(), so the title is
// placed with ui.fill.
void buildEntry(const QString& name) {
    const core::SceneLayout layout;
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(name, QColor(18, 24, 38));
    engine::Text* title = ui.text(ui.fill(canvas, QStringLiteral("Title")), TypeSize::Display);
    title->setText(QStringLiteral("Ludo"));
    canvas->addComponent<LudoSceneOpener>()->sceneKey = QString::fromLatin1(LudoOfflineScene::Key);
}

} // namespace

void LudoOfflineScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* root = canvas->addComponent<GameManagerOffline>();
    auto* table = engine::GameObject::create(QStringLiteral("LocalTable"), canvas,
                                             engine::GameObject::TransformKind::Rect)
                      ->addComponent<SocketNumberEventReceiverOffline>(tableSettings(layout));
    auto* screen = canvas->addComponent<LudoNumberGsNewOffline>();
    screen->table = table;
    // The link runs both ways: the screen holds the table to act on it, and the table reports to
    // the screen as its listener.
    table->table().setListener(screen);
    const engine::Ref<GameManagerOffline> shell(root);
    // Leaving and exiting stay separate callbacks because only LeaveTable adds a loss before the
    // scene is loaded again.
    screen->onLeave = [shell] {
        if (shell)
            shell->LeaveTable();
    };
    // Also handed to buildOnlineTable below, so it has to be set before that call.
    screen->onExit = [shell] {
        if (shell)
            shell->OnClickExit();
    };

    engine::GameObject* dashboard = ui.node(canvas, QStringLiteral("DashBoard"));
    auto* manager = dashboard->addComponent<DashBoardManagerOffline>();
    manager->table = table;
    manager->dashBordPanal = dashboard;
    ui.label(dashboard, QStringLiteral("Title"), TypeSize::Display);
    buildTopBar(ui, dashboard, manager);
    buildModes(ui, dashboard, manager);
    buildLobby(ui, dashboard, manager);
    // Made before the online lobby, which adds LudoManager to this component's object.
    auto* connection = canvas->addComponent<core::SocketConnection>();
    buildOnlineLobby(ui, dashboard, manager, connection);
    buildSettings(ui, dashboard, manager);
    buildBottomBar(ui, dashboard, manager);
    buildStore(ui, dashboard, manager);
    buildCoinStore(ui, dashboard, manager);

    // The screen built here is needed by the next two calls: buildOnlineTable takes it directly,
    // and the colour choice looks for the board inside it.
    manager->gamePlayPanal = buildGameScreen(ui, canvas, screen);
    // ApiManager and LudoManager are looked up because buildOnlineLobby doesn't return them; it
    // must have run for these lookups to find them.
    buildOnlineTable(ui, dashboard, manager->gamePlayPanal.get(), screen, table, connection,
                     dashboard->getComponent<ApiManager>(), canvas->getComponent<LudoManager>(),
                     screen->onExit);
    // Needs the settings panel from buildSettings and the game screen from buildGameScreen. The
    // result of findPath is used at once, so the game screen must contain a "Board" node that
    // carries BoardManagerOffline.
    buildColorChoice(
        ui, manager->settinPanal.get(),
        manager->gamePlayPanal->findPath(QStringLiteral("Board"))->getComponent<BoardManagerOffline>());
    buildBalanceAlert(ui, canvas, manager);

    // The tutorial manager has an object of its own beside the panel, so it stays active when open
    // and EndTutorial switch the panel on and off.
    engine::GameObject* tutorialRoot = engine::GameObject::create(QStringLiteral("FTUEManager"), canvas,
                                                                  engine::GameObject::TransformKind::Rect);
    auto* tutorial = tutorialRoot->addComponent<FTUEManagerOffline>();
    buildTutorial(ui, canvas, tutorial);
    const engine::Ref<DashBoardManagerOffline> dash(manager);
    // The fee and the pass-and-play flag given to FTUEManagerOffline::open come back here when the
    // tutorial ends, and the waiting game can start with them. After open(GameMode::Dice, 100,
    // false) this calls startAfterTutorial(100, false).
    tutorial->onEnd = [dash](int value, bool passAndPlay) {
        if (dash)
            dash->startAfterTutorial(value, passAndPlay);
    };
    manager->fTUEManager = tutorial;
}

void LudoEntryScene::buildLoginSplash() {
    buildEntry(QStringLiteral("LoginSplash"));
}

void LudoEntryScene::buildMenuScene() {
    buildEntry(QStringLiteral("MenuScene"));
}

} // namespace ludo
