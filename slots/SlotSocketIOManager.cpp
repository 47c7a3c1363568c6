/*
 * Sends the spin and payout requests of the instant slot and hands their replies to MainLogic. A
 * spin runs from PutBet into the PlaceBet routine, which waits for the server and then accepts or
 * refuses the spin; sendPayout reports the payout in a request of its own. Both routines remember
 * the spin number they started with and compare it after the wait, because another spin may have
 * begun by then. The slot namespace is joined alongside, and losing it closes the whole
 * connection.
 */
#include "slots/SlotSocketIOManager.h"

#include "core/config/Configuration.h"
#include "core/network/WebRequest.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "slots/Log.h"
#include "slots/MainLogic.h"
#include "slots/SlotConfig.h"
#include "slots/SlotRecords.h"
#include "slots/SlotUiManager.h"

namespace slots {

// The namespace is joined once, however often the component is enabled, but the balance is loaded
// each time. A stored text that does not parse counts as zero.
void SlotSocketIOManager::onEnable() {
    if (!m_joined)
        joinNamespace();
    if (!mainLogic)
        return;
    const QString stored = core::Configuration::getWallet();
    const std::optional<engine::Money> balance = engine::Money::parse(stored);
    if (!balance)
        qCWarning(lcSlots).noquote() << "Failed to parse wallet balance: " + stored;
    mainLogic->SetMainBalance(balance.value_or(engine::Money()));
}

void SlotSocketIOManager::joinNamespace() {
    if (!Manager)
        return;
    // Set only once a connection exists, so enabling without one can try again later.
    m_joined = true;
    net::SocketIoSocket* socket = Manager->socket(CustomNamespace);
    // The disconnect handler holds its own reference instead of this object, and the socket as
    // context ends the handler with it.
    const engine::Ref<core::SocketConnection> connection = Manager;
    QObject::connect(socket, &net::SocketIoSocket::connected, socket,
                     [] { qCInfo(lcSlots) << "Connected to the slot namespace"; });
    QObject::connect(socket, &net::SocketIoSocket::disconnected, socket, [connection](const QString& reason) {
        qCInfo(lcSlots).noquote() << "Slot namespace disconnected:" << reason;
        if (connection && connection->manager())
            connection->manager()->close();
    });
    // The round pushes belong to the timed slot room; the instant slot only logs them.
    Manager->on(CustomNamespace, QStringLiteral("slot_game_timer"), this,
                [](const core::SocketConnection::Args&) {});
    Manager->on(CustomNamespace, QStringLiteral("slot_game_status"), this,
                [](const core::SocketConnection::Args&) { qCDebug(lcSlots) << "slot_game_status received"; });
    // Opened last, so that no event can arrive before its handler is in place.
    socket->open();
}

void SlotSocketIOManager::PutBet() {
    if (!mainLogic || mainLogic->spinInProgress())
        return;
    if (mainLogic->spinButton)
        mainLogic->spinButton->setInteractable(false);
    startRoutine(PlaceBet());
}

engine::Routine SlotSocketIOManager::PlaceBet() {
    MainLogic* logic = mainLogic.get();
    // Checked before startSpin, so no spin begins and no request leaves; the button PutBet
    // disabled has to be given back here.
    if (logic->GetMainBalance().isNegative()) {
        if (logic->spinButton)
            logic->spinButton->setInteractable(true);
        if (uiManager)
            uiManager->ShowLowBalancePopUp();
        co_return;
    }
    const int bet = logic->currentBet;
    const int lines = logic->LinesCount;
    const int spin = logic->startSpin();
    // amount is the bet on one line and max_amount the whole stake: a bet of 10 on 20 lines sends
    // 10 and the text for 200.
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()},
                                 {"amount", QString::number(bet)},
                                 {"max_amount", (engine::Money::fromWhole(bet) * lines).toText()}};
    ++m_requestsInFlight;
    const std::optional<SlotPlaceBetResponse> reply =
        co_await core::WebRequest::postForm<SlotPlaceBetResponse>(
            core::Configuration::url(SlotConfig::SlotSpin), fields, QStringLiteral("Slot spin"));
    // Lowered before any exit below, so the count is right whichever way the reply is handled.
    --m_requestsInFlight;
    // The logic is looked up again, as it may be gone after the wait. A reply for spin 7 that
    // arrives during spin 8 is dropped whole, its balance included.
    if (!mainLogic || mainLogic->currentSpin() != spin)
        co_return;
    if (reply && reply->code == 200) {
        recievedResponse = true;
        engine::PreferenceStore::setString("wallet", reply->wallet.toText());
        engine::PreferenceStore::save();
        mainLogic->spinAccepted(spin, reply->win_amount, reply->slot_id, reply->wallet);
        co_return;
    }
    // 402 and 406 carry a message for the player; other codes and failed calls (logged by the request)
    // only end the spin.
    if (reply && (reply->code == 402 || reply->code == 406))
        core::CommonUtil::showToast(reply->message);
    else if (reply)
        qCInfo(lcSlots) << "Spin refused with code" << reply->code;
    // Reached without a reply too, so a failed call does not leave the spin waiting.
    mainLogic->spinRefused(spin);
}

void SlotSocketIOManager::sendPayout(engine::Money payout, bool afterFreeSpins) {
    if (!mainLogic)
        return;
    startRoutine(
        SendResultWithAmount(payout, mainLogic->GetSlotID(), mainLogic->currentSpin(), afterFreeSpins));
}

// The slot id and spin number are passed by value, so the routine keeps those of the reported spin
// even if MainLogic moves on during the wait.
engine::Routine SlotSocketIOManager::SendResultWithAmount(engine::Money payout, QString slotId, int spin,
                                                          bool afterFreeSpins) {
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()},
                                 {"payout", payout.twoDecimals()},
                                 {"slot_id", slotId}};
    ++m_requestsInFlight;
    const std::optional<SlotPlaceBetResponse> reply =
        co_await core::WebRequest::postForm<SlotPlaceBetResponse>(
            core::Configuration::url(SlotConfig::SlotPayout), fields, QStringLiteral("Slot payout"));
    --m_requestsInFlight;
    if (!reply)
        co_return;
    if (reply->code == 200) {
        // Once the next spin has started, its own reply carries the newer balance.
        if (mainLogic && mainLogic->currentSpin() == spin)
            mainLogic->payoutBalance(reply->wallet, afterFreeSpins);
    } else if (reply->code == 402 || reply->code == 406) {
        core::CommonUtil::showToast(reply->message);
    }
}

void SlotSocketIOManager::Disconnect() {
    if (Manager && Manager->manager())
        Manager->manager()->close();
    if (core::SceneLoader* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(QStringLiteral("HomePage"));
}

void SlotSocketIOManager::declareFields(engine::FieldList& fields) {
    fields.value("CustomNamespace", CustomNamespace);
    fields.value("recievedResponse", recievedResponse);
    fields.value("requestsInFlight", m_requestsInFlight);
    fields.ref("Manager", Manager);
    fields.ref("DisconnectQuit", DisconnectQuit);
    fields.ref("mainLogic", mainLogic);
    fields.ref("uiManager", uiManager);
}

} // namespace slots
