#pragma once

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Cloneable.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/Text.h"
#include "records/AccountRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

class GameSelection;
class Tournamenttypedata;

// The home scene's controller. Each time the screen is shown it draws the stored figures, loads the profile
// (the session check: code 411 signs the player out), stores the player's figures, and then fetches the
// game switches (which tiles are shown) and the settings (banners, pictures, avatars). It also owns the game
// tabs, the balance refresh, the tournament-type tiles, the guest restrictions and logout.
class Profile : public Cloneable<Profile> {
public:
    // Handlers of the scene's controls.
    // The tab buttons, 0 to 5: all games, rummy, small games, roulette, coin games, slots.
    void ShowGames(int selected);
    void UpdateWalletButton();
    void ShowTournamentType();
    void PopUpPanelOpen(GameObject* obj);
    void PopUpPanelClose(GameObject* obj);
    void GuestRegister();
    void logout();
    void LogoutFromGame();
    void OpenTelegram();
    void OnUpdateAPP();
    void ClickOnCloseProfileBtn();

    // Refreshes the balances from the server (other screens run it on this object).
    void UpdateWallet();
    // Redraws the figures from the store and the picture cache.
    void SetUserProfileDetails();
    // The profile load with a session; completes when the reply has been handled, fails when the call did.
    Task<void> UpdateData(const QString& id, const QString& token);

    // The grid's column count for n active tiles: half of them, rounded up, and at least 4.
    static int GetNumber(int n);
    // The masks the profile form shows (the last 2 and first 4 digits of a 10-digit number; half of an
    // address's local part).
    static QString MaskMobile(const QString& mobile);
    static QString MaskEmail(const QString& email);

    // The switch names the server turned on, after the last switch reply.
    const QStringList& activeGameNames() const { return activegamenames; }

    // Set by the scene.
    Ref<Image> profilepic;
    Ref<Image> profilesettingpic;
    Ref<Image> profilesettingpic2;
    Ref<Text> wallet;
    Ref<Text> profilewallet;
    Ref<Text> name;
    Ref<Text> profilename;
    Ref<Text> id;
    Ref<Text> profileid;
    Ref<InputField> entername;
    Ref<InputField> EmailAddressInputField;
    Ref<InputField> phonenumber;
    Ref<Text> RawardLabel;
    Ref<Text> RewardText;
    std::vector<Ref<GameObject>> allgames;
    std::vector<Ref<GameObject>> rummygames;
    std::vector<Ref<GameObject>> smallgames;
    std::vector<Ref<GameObject>> roulettegames;
    std::vector<Ref<GameObject>> coingames;
    std::vector<Ref<GameObject>> Slotgames;
    // The objects the game switches show and hide, each named like a switch.
    std::vector<Ref<GameObject>> allhistory;
    Ref<GridLayoutGroup> gridlayoutgroup;
    Ref<GameObject> gamecontent;
    Ref<Tournamenttypedata> Tournamentprefab;
    Ref<GameObject> tournamentcontent;
    // The banner strip, enabled once the welcome banner is in the picture cache.
    Ref<Component> banner;
    Ref<Animator> RefreshWallet;
    Ref<Button> UpdateApp;
    Ref<GameObject> ProfilePopup;
    Ref<GameObject> GuestPopup;

protected:
    void declareFields(FieldList& fields) override;
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    Routine showScreen();
    Routine profileLoad(QString userId, QString token, TaskSource<void> done);
    Routine LogOutIfAlradyLoginOther();
    void storeProfile(const newLogInOutputs& reply);
    void showReward(const newLogInOutputs& reply);
    Routine gameSwitches();
    void applySwitches(const QStringList& names);
    Routine PostUserSetting(QString url);
    Routine walletRefresh();
    Routine tournamentTypes();
    // Shows the tiles of list, less those the switches turned off, and hides the others.
    void showOnly(const std::vector<Ref<GameObject>>& list);
    void setColumns();
    void openLogin();
    static bool isGuest();

    std::vector<Ref<GameObject>> activehistory;
    QStringList activegamenames;
    // Whether a switch reply has decided which switchable objects show.
    bool switchesKnown = false;
    std::vector<Ref<Tournamenttypedata>> lastTurnamentData;
    newLogInOutputs LogInOutput;
    GameSelection* selection = nullptr;
};
