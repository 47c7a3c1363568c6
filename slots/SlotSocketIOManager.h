#pragma once

#include "core/network/SocketConnection.h"
#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

#include <QString>

namespace slots {

class MainLogic;
class SlotUiManager;

// The instant slot's requests: the spin ("/api/user/slot_spin") and the payout ("/api/user/slot_payout"),
// and the balance the scene opens with. It also joins the slot namespace of the socket host, whose pushes
// the instant slot does not use.
class SlotSocketIOManager : public engine::Cloneable<SlotSocketIOManager> {
public:
    // The spin button and the auto-spin step; ignored while a spin plays.
    void PutBet();
    // Reports the payout of the spin on screen; with afterFreeSpins the balance it answers is shown once
    // the free spins have played.
    void sendPayout(engine::Money payout, bool afterFreeSpins);
    // The leave button: closes the connection and opens the home scene.
    void Disconnect();
    // Spin and payout requests sent and not yet answered.
    int requestsInFlight() const { return m_requestsInFlight; }

    QString CustomNamespace{QStringLiteral("/slot_game")};
    // An accepted spin reply has arrived for the spin on screen.
    bool recievedResponse{false};
    engine::Ref<core::SocketConnection> Manager;
    engine::Ref<engine::Button> DisconnectQuit;
    engine::Ref<MainLogic> mainLogic;
    engine::Ref<SlotUiManager> uiManager;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine PlaceBet();
    engine::Routine SendResultWithAmount(engine::Money payout, QString slotId, int spin, bool afterFreeSpins);
    void joinNamespace();

    bool m_joined{false};
    int m_requestsInFlight{0};
};

} // namespace slots
