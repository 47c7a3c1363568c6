#pragma once

#include "core/pictures/SeatPicture.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ludo/GameMode.h"
#include "ludo/StoredLudoPreferences.h"
#include "ludo/shell/AvatarShelf.h"

#include <QString>

#include <functional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
} // namespace engine

namespace ludo {

class FTUEManagerOffline;
class SetAvtarAndPriceOffline;
class SocketNumberEventReceiverOffline;

// The Ludo dashboard: the player's name, coins and statistics; the mode, the player count and the entry
// fee (or pass and play) of the next game; the settings; the way home. Coins are the Ludo module's own,
// read from the client's wallet each time the dashboard starts; a fee above them opens the balance alert
// and takes nothing.
class DashBoardManagerOffline : public engine::Cloneable<DashBoardManagerOffline> {
public:
    // A fee button of the lobby: its fee and the text that shows what a winner takes.
    struct FeeButton {
        int fee = 0;
        engine::Ref<engine::Text> winText;
    };
    // A pack of the coin store: the store's product and the coins it gives.
    struct CoinPack {
        QString productId;
        int coins = 0;
    };
    // What the special offer gives besides its coins: the offer is gone once it is bought.
    static constexpr int SpecialOfferCoins = 50000;

    void ClickOnGameModeButton(const QString& gameMode);
    void ClickOnBackButton();
    void ClickOnPlayerButton(int no);
    void ClickOnOnlinePlayerButton(int no);
    void ClickOnPLayButton(int value);
    void CLickOnPassNPlayButton();
    void ClickOnSettinButton();
    void ClickOnLudoGameExitBtn();
    void closeBalanceAlert();
    void ClickOnStoreButton();
    void ClickOnStoreclosedButton();
    void openCoinStore();
    void closeCoinStore();
    // Asks the platform's store for a pack; the coins come only with the store's success.
    void buyCoinPack(int pack);
    void buySpecialOffer();
    void PurchaseCoin(int coin);
    void PurchasedComplete();
    // Selects an owned avatar or buys one the coins cover; else the balance alert opens.
    void selectAvatar(int no);
    void UpdateProfilePic(int no);
    void ClickOnProfileEditButton();
    void OnEndEdit();
    void OpenRateUs();
    // The reward button: the reward is given, and the next waits RewardTime seconds.
    void takeReward();
    void RewarderAddtimer(float seconds);
    // The game behind a tutorial starts: pass and play, or the paid game of that fee.
    void startAfterTutorial(int value, bool passAndPlay);

    void UpdateUserName(const QString& name);
    void UpdateChips(int chips);
    // The coins again from the stored wallet (the server's figure), as when the dashboard starts.
    void ShowWallet();
    void UpdateGameStatistics(int gamePlayed, int gameWon, int gameLoss);

    GameMode mode() const { return m_mode; }
    int maxPlayerCount() const { return m_maxPlayerCount; }

    engine::Ref<SocketNumberEventReceiverOffline> table;
    engine::Ref<FTUEManagerOffline> fTUEManager;
    engine::Ref<engine::GameObject> dashBordPanal;
    engine::Ref<engine::GameObject> gamePlayPanal;
    engine::Ref<engine::GameObject> selectGameModePanal;
    engine::Ref<engine::GameObject> lobbySelectPanal;
    engine::Ref<engine::GameObject> onlineLobbySelectionPanel;
    engine::Ref<engine::GameObject> settinPanal;
    engine::Ref<engine::GameObject> alertPopUpForBalance;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::Image> player2Button;
    engine::Ref<engine::Image> player4Button;
    engine::Ref<engine::Image> player2ButtonOnline;
    engine::Ref<engine::Image> player4ButtonOnline;
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> chipsAmt;
    engine::Ref<engine::Text> gamePlayedText;
    engine::Ref<engine::Text> gameWonText;
    engine::Ref<engine::Text> gameLossText;
    engine::Ref<engine::Text> lobbyTitle;
    std::vector<FeeButton> feeButtons;
    engine::Ref<engine::Image> playerProfile;
    engine::Ref<engine::GameObject> storePanal;
    // The coin store and its packs; the special offer's button and product.
    engine::Ref<engine::GameObject> storPanal;
    std::vector<CoinPack> coinPacks;
    engine::Ref<engine::Button> specialOfferBtn;
    QString specialOfferProduct;
    std::vector<engine::Ref<SetAvtarAndPriceOffline>> playerAvtarList;
    AvatarShelf avatar;
    engine::Ref<engine::InputField> userNameEditField;
    engine::Ref<engine::GameObject> userNameEditButton;
    // The reward button and the countdown to the next reward.
    engine::Ref<engine::GameObject> alertButton;
    engine::Ref<engine::Text> timeText;
    QString androidPackageName;
    // The online lobby's player count: the table list for it.
    std::function<void(int)> onOnlinePlayers;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    bool tutorialPending() const;
    void beginGame(int fee, bool passAndPlay);
    void showWinAmounts();
    void showAvatars();
    void showProfilePicture();
    void startRewardTimer();
    engine::Routine Timer();
    void purchase(const QString& productId, std::function<void()> granted);
    void showSpecialOffer();

    StoredLudoPreferences m_preferences;
    GameMode m_mode{GameMode::Classic};
    int m_maxPlayerCount{2};
    bool IsPassAndPlay{false};
    core::SeatPicture m_profilePicture;
    bool m_alertOverStore{false};
    // One purchase at a time: the store's answer to it books its product.
    bool m_purchasing{false};
    int m_rewardSeconds{0};
    bool isShow{false};
    engine::RoutineHandle m_timer;
};

} // namespace ludo
