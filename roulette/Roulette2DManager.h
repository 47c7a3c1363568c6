#pragma once

#include "core/network/SocketConnection.h"
#include "engine/render/Animator.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roulette/RouletteRound.h"

#include <QString>

#include <map>
#include <vector>

namespace roulette {

class RotateRoulette;

// The flat board's controller: the "/roulette" rounds, chip choice, bets and their cancel, the wheel's
// result presentation once per round, the own result and the history strip.
class Roulette2DManager : public engine::Cloneable<Roulette2DManager> {
public:
    static constexpr const char* Namespace = "/roulette";
    // Bets close when the timer shows this or less.
    static constexpr int StopBetSeconds = 10;

    static Roulette2DManager* instance() { return s_instance.get(); }

    engine::Ref<core::SocketConnection> connection;
    std::vector<engine::Ref<engine::Button>> coin_button;
    std::vector<engine::Ref<engine::GameObject>> allCoinRings;
    engine::Ref<engine::GameObject> newCoinPrefab;
    // The board spaces by bet code.
    std::map<int, engine::Ref<engine::GameObject>> amount_button;
    std::vector<engine::Ref<engine::GameObject>> win;
    std::vector<engine::Ref<engine::Text>> lastwinningpredictiontext;
    engine::Ref<RotateRoulette> wheel;
    engine::Ref<engine::Animator> mainBoardAnim;
    engine::Ref<engine::Image> timerImage;
    engine::Ref<engine::Text> timertext, UserWalletText, total_text, winningText, stoptext;
    engine::Ref<engine::GameObject> stop;

    // Scene handlers.
    void SelectCoin(engine::Button* button);
    void PlceBet(const QString& code);
    void Cancel_Bet();
    void ExitGame();
    void ResetWinningText();
    void DisableAnimator();
    static void showtoastmessage(const QString& text);

    const RouletteRound& round() const { return m_round; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void onTimer(const QString& text);
    void onStatus(const records::Json& payload);
    void changeAnimationAsNormale();
    void showHistoryPrediction();
    void clearCoins();
    void showWallet();
    engine::Routine showPlaceBet();
    engine::Routine timerImageAnim();
    engine::Routine putBet(QString gameId, int code, int amount);
    engine::Routine cancelBet(QString gameId);
    engine::Routine showWinner(QString gameId, QString winning);
    engine::Routine highlightWinner(QString number);
    engine::Routine getResult(QString gameId);
    engine::Routine resetWinningTextLater();

    static inline engine::Ref<Roulette2DManager> s_instance;

    RouletteRound m_round;
    bool history_shown = false;
    bool can_bet = false;
    bool isStopBet = false;
    bool isZoom = false;
    bool isTimerAnim = false;
    bool show = false;
    int bet_amount = 0;
    int coin_to_instantiate = 0;
    engine::Ref<engine::Button> selected_coin;
    std::vector<engine::Ref<engine::GameObject>> instantiated_coins;
    engine::Money total_Bet;
    bool m_cancelInFlight = false;
    // The round whose result the wheel last showed: a repeated status "1" shows it once.
    QString m_presentedRound;
};

} // namespace roulette
