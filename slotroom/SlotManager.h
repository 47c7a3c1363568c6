#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "net/SocketIoSocket.h"
#include "slotroom/SlotRoomRecords.h"

#include <QString>
#include <QVector3D>

#include <vector>

namespace core {
class SocketConnection;
}

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
} // namespace engine

namespace slotkit {
class SlotController;
class SlotControls;
} // namespace slotkit

namespace slotroom {

// The timed slot room: the server draws a 3 x 5 grid for all players at once in timed rounds. While a round
// is open the player may place one bet (the kit's line bet); when it closes the grid is written onto the
// kit's reels at the strip positions they always stop at, the reels land on it, the winning pay lines light
// up and the player's own result is asked for.
//
// The server decides: the kit's own win search and purse pay nothing here; the balance shown is the one the
// server's replies carry. A bet shows as placed only on its 200 reply, and a refused or failed one leaves
// the bet button as it was. A result for any round but the last closed one applies to nothing.
class SlotManager : public engine::Cloneable<SlotManager> {
public:
    static constexpr float highlightSeconds = 5.0f;
    static constexpr float revealSeconds = 5.0f;

    QString CustomNamespace{QStringLiteral("/slot_game")};
    engine::Ref<core::SocketConnection> Manager;
    engine::Ref<slotkit::SlotControls> slotControls;
    engine::Ref<slotkit::SlotController> slotController;
    // One highlight per server pay line, each named by the line's number.
    std::vector<engine::Ref<engine::GameObject>> Lines;
    engine::Ref<engine::Text> timertext;
    engine::Ref<engine::Text> UserWalletText;
    engine::Ref<engine::Text> WinWalletText;
    engine::Ref<engine::Text> stoptext;
    engine::Ref<engine::Text> BetAmount;
    engine::Ref<engine::GameObject> showstop;
    engine::Ref<engine::GameObject> WinPopup;
    engine::Ref<engine::Text> WinPopupText;
    engine::Ref<engine::GameObject> LosePopup;
    engine::Ref<engine::Button> BetButton;
    engine::Ref<engine::Text> BetButtonLabel;
    engine::Ref<engine::GameObject> WinAnimation;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    QVector3D targetScale{1.2f, 1.2f, 1.2f};
    float duration = 0.5f;

    void PutBet();
    void OnMusicToggleChanged(bool isOn);
    void OnSoundToggleChanged(bool isOn);
    void showWinPopup(const QString& amount);
    void ShowLostPopup();
    void Disconnect();

    const Slot_RootObject& slotData() const { return m_slotData; }
    const std::vector<int>& IntReelGrid() const { return m_intReelGrid; }
    bool online() const { return m_online; }
    bool IsBetPlaced() const { return m_isBetPlaced; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    void onStatus(const net::SocketIoSocket::Args& args);
    void openRound();
    void closeRound(const Slot_GameData& round);
    bool writeGrid();
    void showWallet();
    engine::Routine placeBet(int roundId, QString amount);
    engine::Routine highlightLines(int roundId, std::vector<Slot_Winning> winnings);
    engine::Routine getResult(int roundId);
    engine::Routine refreshWallet();
    engine::Routine placeBetBanner();

    Slot_RootObject m_slotData;
    std::vector<int> m_intReelGrid;
    bool m_isBetPlaced = true;
    bool m_online = false;
    bool m_betInFlight = false;
    int m_timecount = 0;
    // The open round, and the last closed one whose result may show.
    int m_openRound = -1;
    int m_closedRound = -1;
    engine::Tween m_timerTween;
};

} // namespace slotroom
