#pragma once

#include "engine/render/Animator.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "records/AccountRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace core {
class GameSelection;
}

namespace account {

class KycForm;
class PayoutDetails;
class TournamentTypeData;

// The home scene's controller. Each time the screen is shown it draws the stored figures, loads the profile
// (the session check: code 411 signs the player out), stores the player's figures, and then fetches the
// game switches (which tiles are shown) and the settings (banners, pictures, avatars). It also owns the game
// tabs, the balance refresh, the tournament-type tiles, the guest restrictions and logout.
class Profile : public engine::Cloneable<Profile> {
public:
    // Handlers of the scene's controls.
    // The tab buttons, 0 to 5: all games, rummy, small games, roulette, coin games, slots.
    void showGames(int selected);
    void updateWalletButton();
    void showTournamentType();
    void popUpPanelOpen(engine::GameObject* obj);
    void popUpPanelClose(engine::GameObject* obj);
    void guestRegister();
    void logout();
    void logoutFromGame();
    void openTelegram();
    void onUpdateAPP();
    void clickOnCloseProfileBtn();
    // The wallet's screens, downloadable scenes by key ("AddCash", "Withdraw", "Statement"): downloaded
    // when not on the device, then opened. Guests get the guest pop-up for adding cash and withdrawing.
    void openWalletScreen(const QString& key);

    // Refreshes the balances from the server (other screens run it on this object).
    void updateWallet();
    // Redraws the figures from the store and the picture cache.
    void setUserProfileDetails();
    // The profile load with a session; completes when the reply has been handled, fails when the call did.
    engine::Task<void> updateData(const QString& id, const QString& token);

    // The grid's column count for n active tiles: half of them, rounded up, and at least 4.
    static int getNumber(int n);
    // The masks the profile form shows (the last 2 and first 4 digits of a 10-digit number; half of an
    // address's local part).
    static QString maskMobile(const QString& mobile);
    static QString maskEmail(const QString& email);

    // The switch names the server turned on, after the last switch reply.
    const QStringList& activeGameNames() const { return activegamenames; }

    // Set by the scene.
    engine::Ref<engine::Image> profilepic;
    engine::Ref<engine::Image> profilesettingpic;
    engine::Ref<engine::Image> profilesettingpic2;
    engine::Ref<engine::Text> wallet;
    engine::Ref<engine::Text> profilewallet;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> profilename;
    engine::Ref<engine::Text> id;
    engine::Ref<engine::Text> profileid;
    engine::Ref<engine::InputField> entername;
    engine::Ref<engine::InputField> emailAddressInputField;
    engine::Ref<engine::InputField> phonenumber;
    engine::Ref<engine::Text> rewardLabel;
    engine::Ref<engine::Text> rewardText;
    std::vector<engine::Ref<engine::GameObject>> allgames;
    std::vector<engine::Ref<engine::GameObject>> rummygames;
    std::vector<engine::Ref<engine::GameObject>> smallgames;
    std::vector<engine::Ref<engine::GameObject>> roulettegames;
    std::vector<engine::Ref<engine::GameObject>> coingames;
    std::vector<engine::Ref<engine::GameObject>> slotgames;
    // The objects the game switches show and hide, each named like a switch.
    std::vector<engine::Ref<engine::GameObject>> allhistory;
    engine::Ref<engine::GridLayoutGroup> gridlayoutgroup;
    engine::Ref<engine::GameObject> gamecontent;
    // Says so when the chosen tab has no game to show.
    engine::Ref<engine::GameObject> noGames;
    engine::Ref<TournamentTypeData> tournamentprefab;
    engine::Ref<engine::GameObject> tournamentcontent;
    // The lists on screen: the game grid under the game tabs, the tournament types under theirs.
    engine::Ref<engine::GameObject> gamesView;
    engine::Ref<engine::GameObject> tournamentsView;
    // The banner strip, enabled once the welcome banner is in the picture cache.
    engine::Ref<engine::Component> banner;
    engine::Ref<engine::Animator> refreshWallet;
    engine::Ref<engine::Button> updateApp;
    engine::Ref<engine::GameObject> profilePopup;
    engine::Ref<engine::GameObject> guestPopup;
    // The forms the profile reply fills.
    engine::Ref<PayoutDetails> payoutDetails;
    engine::Ref<KycForm> kycForm;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    engine::Routine showScreen();
    engine::Routine profileLoad(QString userId, QString token, engine::TaskSource<void> done);
    engine::Routine logOutIfAlreadyLoginOther();
    void storeProfile(const records::newLogInOutputs& reply);
    void showReward(const records::newLogInOutputs& reply);
    engine::Routine gameSwitches();
    void applySwitches(const QStringList& names);
    engine::Routine postUserSetting(QString url);
    engine::Routine walletRefresh();
    engine::Routine tournamentTypes();
    engine::Routine downloadAndOpen(QString key);
    // The tiles of a game tab (0 is "All"), or null for a tab that is not one.
    const std::vector<engine::Ref<engine::GameObject>>* tabTiles(int tab) const;
    // Shows the tiles of list, less those the switches turned off, and hides the others.
    void showOnly(const std::vector<engine::Ref<engine::GameObject>>& list);
    void setColumns();
    // Shows the tournament types in place of the game grid, or the grid again.
    void showTournamentsView(bool tournaments);
    void openLogin();
    static bool isGuest();

    std::vector<engine::Ref<engine::GameObject>> activehistory;
    QStringList activegamenames;
    // Whether a switch reply has decided which switchable objects show.
    bool switchesKnown = false;
    // The game tab on screen.
    int shownTab = 0;
    std::vector<engine::Ref<TournamentTypeData>> lastTournamentData;
    records::newLogInOutputs logInOutput;
    core::GameSelection* selection = nullptr;
    // A wallet screen is downloading or opening; further taps wait for it.
    bool walletOpening = false;
};

} // namespace account
