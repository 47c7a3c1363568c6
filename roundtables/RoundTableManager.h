#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "net/SocketIoSocket.h"
#include "roundtables/ChipRack.h"
#include "roundtables/RoundGame.h"
#include "roundtables/RoundRecords.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace core {
class SocketConnection;
}

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace roundtables {

class BotsUser;
class DealSlots;
class ObjectPoolUtil;

// The one controller of every timed-round table: it joins the game's namespace, follows the server's
// rounds (timer ticks, status records, betting open and closed, the draw and the winning option), places
// the player's bets while betting is open, deals the drawn cards, asks for the player's own result,
// refreshes the balance and gathers the chips to the winners. What differs between tables is the
// RoundGame it is given and the scene it sits in.
//
// Money moves on the server's word only: a bet shows (chip, totals, balance) after its 200 reply and books
// exactly the option, amount and round its request sent; a reply for another round than the one on screen
// only updates the balance. One bet per option is in flight at a time.
class RoundTableManager : public engine::Cloneable<RoundTableManager> {
public:
    static constexpr float invokeHoldSeconds = 2.0f;

    // Set by the scene before the controller's object is activated.
    const RoundGame* game = nullptr;
    engine::Ref<core::SocketConnection> connection;

    engine::Ref<engine::Text> timertext;
    // What the seconds count down to: betting open, closed, or the result.
    engine::Ref<engine::Text> phaseText;
    engine::Ref<engine::Text> UserNameText;
    engine::Ref<engine::Text> UserWalletText;
    engine::Ref<engine::Image> UserProfilePic;
    ChipRack chips;
    // One chip template per chip button, same order.
    std::vector<engine::Ref<engine::GameObject>> coins;
    // Per option, in the game's option order: the betting area, its stake label, the player's own stake
    // label and the area's highlight.
    std::vector<engine::Ref<engine::RectTransform>> m_ColliderList;
    std::vector<engine::Ref<engine::Text>> m_colidertext;
    std::vector<engine::Ref<engine::Text>> ownAmountTexts;
    std::vector<engine::Ref<engine::Image>> highlights;
    engine::Ref<engine::GameObject> m_FirstMovePosition;
    // Where the player's chips leave from and land.
    engine::Ref<engine::GameObject> userChipPoint;
    std::vector<engine::Ref<BotsUser>> m_Bots;
    // The crowd of other players, shown while betting is open; its chips leave from it.
    engine::Ref<engine::GameObject> onlineuser;
    // The card objects, each named by its lower-case code, and the face-down card.
    engine::Ref<engine::GameObject> allcards;
    engine::Ref<engine::GameObject> bl2;
    engine::Ref<engine::GameObject> startPosition;
    std::vector<engine::Ref<engine::GameObject>> endPositions;
    // When set, lays out as many slots as a draw has cards; otherwise a longer draw keeps to endPositions.
    engine::Ref<DealSlots> dealSlots;
    // Where the dealt copies lie.
    engine::Ref<engine::GameObject> cardTable;
    engine::Ref<engine::Image> maincard;
    engine::Ref<engine::Image> maincard2;
    std::vector<engine::Ref<engine::Image>> lastwinningimagestoshow;
    // The history strip's labels, one per past round: the winning option as sent.
    std::vector<engine::Ref<engine::Text>> lastwinning;
    // Per option, the history strip's picture.
    std::vector<engine::Sprite> lastwinningsprite;
    engine::Ref<engine::GameObject> showstop;
    engine::Ref<engine::Text> stoptext;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::GameObject> historyprediction;
    engine::Ref<engine::Slider> abpredictionslider;
    // Per option: how many past rounds it won, and its share.
    std::vector<engine::Ref<engine::Text>> predictionCounts;
    std::vector<engine::Ref<engine::Text>> predictionPercents;

    // Scene handlers.
    void clickedOption(const QString& code);
    void chipClicked(int index);
    void disconnect();
    void showHistoryPrediction();
    // Opens the history panel once a round end has filled the strip; before that, a short toast.
    void showhistory(engine::GameObject* panel);
    void onMusicToggleChanged(bool isOn);
    void onSoundToggleChanged(bool isOn);

    // Called when a round end starts, with its round id and winning option; the table's own draw.
    std::function<void(const QString& roundId, const QString& winning)> onRoundEnd;
    // Called with every timer tick's seconds, and with the joker's card code when a round's joker shows.
    std::function<void(const QString& seconds)> onTick;
    std::function<void(const QString& card)> onJoker;
    // The player's own win of the round, when the table shows one: zero while a round runs.
    engine::Ref<engine::Text> ownWinText;

    const RoundStatus& status() const { return m_status; }
    engine::Money ownTotal(int option) const;
    int tableChipCount() const { return int(m_DummyObjects.size()); }
    bool bettingEnabled() const { return m_gamestart && m_connected; }
    bool connected() const { return m_connected; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    void connect();
    void onConnected();
    void getTimer();
    void onDisconnected();
    void onTimer(const net::SocketIoSocket::Args& args);
    void onStatus(const net::SocketIoSocket::Args& args);
    bool isEarlierRound(const QString& roundId) const;
    void applyStatus(const RoundStatus& status);
    void openBetting();
    void closeBetting();
    void endRound();
    void updateProfile();
    void showJoker();
    void flashJoker();
    void showLast10Win();
    void resetAmounts(bool same);
    void growOtherTotals();
    void clearGameObjects();
    void clearDealtCards();
    void refreshChips();
    void showBanner(const QString& text);
    void showWallet(const std::optional<engine::Money>& wallet, int sequence);
    void showStake(int option);
    void showServerStakes();
    void flyOwnChip(int chipIndex, int option);

    engine::Routine placeBet(QString code, QString amount, int chipIndex, QString roundId, int sequence);
    engine::Routine gameover(QString roundId, QString winning, QStringList alsoWinning);
    engine::Routine blinkWinningArea(int option, bool withSound);
    engine::Routine getResult(QString roundId, bool early);
    engine::Routine updatedata(int sequence);
    engine::Routine simulatedBets(bool isAI);
    engine::Routine holdInvoke();
    engine::Routine hideBannerLater();

    RoundStatus m_status;
    qint64 m_highestRound = -1;
    bool m_gamestart = false;
    bool m_online = false;
    // The namespace is joined; bets wait while a dropped connection comes back.
    bool m_connected = false;
    bool m_start = false;
    bool m_showresult = false;
    bool m_check = false;
    bool m_invoke = false;
    bool m_reconnected = false;
    // The round whose early own result was a win: its chips fly to the player.
    QString m_coinMoveToUserRound;
    // The round whose end was shown last; own results of other rounds are not shown.
    QString m_presentedRound;
    // The round last seen open, and the round whose joker the table last showed.
    QString m_openRound;
    QString m_jokerRound;
    // Per option: the player's own stake this round, and the table's (simulated players' chips included).
    std::vector<engine::Money> m_ownTotals;
    std::vector<engine::Money> m_areaTotals;
    QSet<QString> m_betsInFlight;
    // The winning options of the strip's last drawing, in record order.
    QStringList m_lastwinningdata;
    std::vector<engine::Ref<engine::GameObject>> m_DummyObjects;
    std::vector<engine::Ref<engine::GameObject>> m_cards;
    std::vector<engine::Ref<engine::GameObject>> m_cardsRotateList;
    std::vector<engine::Ref<ObjectPoolUtil>> m_pools;
    engine::RoutineHandle m_banner;
    // Wallet-bearing replies carry the order their requests were sent in; an older one never overwrites
    // a newer balance.
    int m_walletRequests = 0;
    int m_walletShown = 0;
};

} // namespace roundtables
