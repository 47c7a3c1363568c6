/*
 * Wires the online table into an existing scene by adding the connection and wallet components to
 * the game panel, building the reconnect panel, and joining lobby, receiver and screen through
 * callbacks. Once the lobby is seated, control goes to onSeated, which swaps the panels and opens
 * the table's socket. A finished battle leads through OnlineWallet to the dashboard's wallet
 * display. The ways out of the table meet in leaveTable and exit.
 */
#include "ludo/online/OnlineTableBuilder.h"

#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "ludo/online/ApiManager.h"
#include "ludo/online/LudoManager.h"
#include "ludo/online/OnlineWallet.h"
#include "ludo/online/SocketConnectionOffline.h"
#include "ludo/screen/LudoNumberGsNewOffline.h"
#include "ludo/shell/DashBoardManagerOffline.h"

namespace ludo {

namespace TypeSize = core::SceneStyle::TypeSize;

void buildOnlineTable(const core::UiFactory& ui, engine::GameObject* dashboard, engine::GameObject* game,
                      LudoNumberGsNewOffline* screen, SocketNumberEventReceiverOffline* receiver,
                      core::SocketConnection* connection, ApiManager* lobby, LudoManager* joiner,
                      std::function<void()> exit) {
    auto* online = game->addComponent<SocketConnectionOffline>();
    online->connection = connection;
    online->receiver = receiver;
    online->nameSpace = LudoManager::CustomNamespace;
    receiver->online().setListener(screen);

    engine::GameObject* panel = ui.node(game, QStringLiteral("ReconnectPanel"));
    ui.image(panel, QStringLiteral("Shade"), QColor(0, 0, 0, 170));
    engine::Image* box = ui.panel(panel, QStringLiteral("Box"));
    online->typeText = ui.label(box->gameObject(), QStringLiteral("Message"), TypeSize::Large);
    online->typeText->setWrap(true);
    // The callbacks hold Refs and test them before use, so one that fires when its object is not
    // there skips that part.
    const engine::Ref<SocketConnectionOffline> table(online);
    online->giveUpButton = ui.button(box->gameObject(), QStringLiteral("Leave"), [table, exit] {
                                 if (table)
                                     table->leaveTable();
                                 if (exit)
                                     exit();
                             })->gameObject();
    // The button has a state of its own, apart from the panel's, so showing the panel does not
    // bring it up as well.
    online->giveUpButton->setActive(false);
    online->reconnationPanel = panel;
    panel->setActive(false);

    const engine::Ref<engine::GameObject> dash(dashboard);
    const engine::Ref<engine::GameObject> gamePanel(game);
    const engine::Ref<ApiManager> list(lobby);
    // The panel that carries the table component is made active before CreateSocket runs on it.
    // Without a lobby the table opens for 2 players in GameMode::Dice.
    joiner->onSeated = [table, dash, gamePanel, list] {
        if (!table || !dash || !gamePanel)
            return;
        dash->setActive(false);
        gamePanel->setActive(true);
        table->CreateSocket(list ? list->playerCount().toInt() : 2, list ? list->gameMode() : GameMode::Dice);
    };
    auto* wallet = game->addComponent<OnlineWallet>();
    const engine::Ref<DashBoardManagerOffline> coins(dashboard->getComponent<DashBoardManagerOffline>());
    wallet->onRefreshed = [coins] {
        if (coins)
            coins->ShowWallet();
    };
    const engine::Ref<OnlineWallet> refresh(wallet);
    receiver->onBattleFinish = [refresh] {
        if (refresh)
            refresh->refresh();
    };
    // Here exit runs whatever leaveTable returns, unlike in the screen's own leave below.
    receiver->onOwnLeave = [table, exit] {
        if (table)
            table->leaveTable();
        if (exit)
            exit();
    };
    // The handler set earlier is copied before it is replaced, as it is still needed: when
    // leaveTable returns false or the table is not there, leaving goes the offline way. It must
    // therefore be set before this function runs.
    const std::function<void()> offlineLeave = screen->onLeave;
    screen->onLeave = [table, exit, offlineLeave] {
        if (table && table->leaveTable()) {
            if (exit)
                exit();
        } else if (offlineLeave) {
            offlineLeave();
        }
    };
}

} // namespace ludo
