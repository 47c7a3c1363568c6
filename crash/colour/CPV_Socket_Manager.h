#pragma once

#include "core/network/SocketConnection.h"
#include "crash/colour/ColourBetCodes.h"
#include "crash/colour/ColourPeriods.h"
#include "crash/colour/ColourRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <QString>

#include <array>
#include <vector>

namespace crash {

class ColourHistories;

// The colour prediction screen's controller. The server runs rounds of one of four periods on the
// period's namespace: a countdown ("<prefix>_timer") and the round status ("<prefix>_status", "1" once the
// result digit is drawn). The player stakes a unit times a multiplier on a digit, a colour or big or small
// (never both big and small in one round); the stake, its marker and the balance change only on the
// server's success reply, and the player's result of each round comes from the server.
class CPV_Socket_Manager : public engine::Cloneable<CPV_Socket_Manager> {
public:
    // Handlers of the scene's controls.
    void bet(const QString& code);
    void selectamount(int unit);
    void plus();
    void minus();
    void onChangeText();
    void placebet();
    void changetime(int mode);
    void clickedmyhistory();
    void clickedgamehistory();
    void showDetails(const QString& betid);
    void leaveGame();
    void disconnect();
    void setaddcash();
    void setwithdraw();
    void onMusicToggleChanged(bool on);
    void onSoundToggleChanged(bool on);
    void selectButton(engine::Button* pressed);

    const ColourPeriod& period() const;
    bool betInFlight() const { return m_betInFlight; }
    // The current round of the last status, or null before the first.
    const CPVGameData* currentRound() const;

    int gamemode = 0;
    bool gamestart = false;
    bool gameEnded = false;
    bool reconnected = false;
    CPVJSONResponse game_data;
    VCPBetResult vcpResultdata;

    QString bettype;
    int initialAmt = 1;
    int multiPlayerAmout = 1;
    engine::Money betamount;
    bool bigbutton = false;
    bool smallbutton = false;
    // This round's stake on each option, in marker order (`downbet` big, `upbet` small last).
    std::array<engine::Money, ColourBetCodes::OptionCount> totals{};

    engine::Ref<core::SocketConnection> connection;
    engine::Ref<ColourHistories> histories;
    // Chips fly on this layer, over the board.
    engine::Ref<engine::GameObject> flyingChipLayer;
    // One marker per option in marker order, its first child the stake text.
    std::vector<engine::Ref<engine::GameObject>> coins;
    std::vector<engine::Ref<engine::GameObject>> winninghighlight;
    std::vector<engine::Ref<engine::Image>> tabs;
    std::vector<engine::Ref<engine::Button>> m_ContractButton;
    engine::Ref<engine::Text> useramount;
    engine::Ref<engine::Text> timertext;
    engine::Ref<engine::Text> gametimetext;
    engine::Ref<engine::Text> betpaneltimer;
    engine::Ref<engine::Text> panelcountdowntext;
    engine::Ref<engine::Text> gameID;
    engine::Ref<engine::GameObject> betpanel;
    engine::Ref<engine::Text> betPopUpBetText;
    engine::Ref<engine::Text> betamountpaneltext;
    engine::Ref<engine::InputField> betamountmiddle;
    engine::Ref<engine::GameObject> showwaitanim;
    engine::Ref<engine::GameObject> putbetanim;
    engine::Ref<engine::GameObject> fivesecondscountdownpanel;
    engine::Ref<engine::GameObject> stop;
    engine::Ref<engine::Text> stoptext;
    engine::Ref<engine::GameObject> winpanel;
    engine::Ref<engine::Text> result, resulttext, winamounttext, periodtext, smallbig, autoclose;
    engine::Ref<engine::Image> winimg;
    engine::Ref<engine::GameObject> loosepanel;
    engine::Ref<engine::Text> result2, resulttext2, periodtext2, smallbig2, autoclose2;
    engine::Ref<engine::Image> looseimg;
    engine::Sprite greensprite;
    engine::Sprite redsprite;
    engine::Ref<engine::GameObject> toastimage;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> soundToggle;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    // What one bet request sent, booked by its reply whatever is selected by then.
    struct BetRequest {
        QString code;
        engine::Money stake;
        engine::Ref<engine::Button> chip;
        QString round;
        int visit = 0;
    };

    void connectPeriod();
    void onConnected();
    void onTimer(const core::SocketConnection::Args& args);
    void onStatus(const core::SocketConnection::Args& args);
    void restoreFromStatus();
    void clearBoard();
    void showTotal(int option);
    void refreshStake();
    void sendBet();
    // Closes the period's connection; renew gives the scene a fresh one to open.
    void closeSocket(bool renew);
    void setLandscape();
    void showBalance(const QString& text);
    void showNotice(const QString& message);
    void highlightTab();
    engine::Routine placeBetRoutine(BetRequest request);
    engine::Routine endOfRound(CPVGameData round);
    engine::Routine resultRoutine(CPVGameData round, int visit);
    engine::Routine profileRefresh();
    engine::Routine openAddCash();
    engine::Routine showPopup(engine::GameObject* panel, engine::Text* counter);
    engine::Routine hideAfter(engine::GameObject* object, float seconds);
    engine::Routine timerEnd(int visit);
    engine::Routine flyChip(engine::Ref<engine::Button> chip, int option);

    engine::Ref<engine::Button> m_selectedChip;
    engine::RoutineHandle m_banner;
    engine::RoutineHandle m_notice;
    bool m_betInFlight = false;
    bool m_addCashOpening = false;
    // Counts period changes: a reply sent before the last one applies to nothing on screen.
    int m_visit = 0;
};

} // namespace crash
