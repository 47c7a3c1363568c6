#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "rummy/lobby/TournamentRecords.h"

#include <QString>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace rummy {

// One tournament row of the lobby: name, fee, prize, start, players, the countdown to the start (or to the
// next round) and the join button, whose label and action follow the server's tournament status.
class TurnamentList : public engine::Cloneable<TurnamentList> {
public:
    // Seconds left at which a start countdown reloads the list once.
    static constexpr int reloadAt = 300;

    void SetData(const Tournament& tournament);
    // Registers; the button shows "Joined" only after the server's success reply.
    void JoinNowButton();
    void OpenInfoButton();
    // Stores the tournament for the table and opens it.
    void TakeSeat();
    // A second call while a countdown runs only resets the seconds left.
    void StartCountdown(float seconds);
    void StartNextRoundCountdown(float seconds, const QString& round);
    void showtoastmessage(const QString& message);
    // A finished tournament's button: "Check Prize", which shows its winners.
    void checkprizes();
    void prize();

    // "mm:ss" of whole minutes and seconds.
    static QString FormatTime(float seconds);

    engine::Ref<engine::Text> m_name, m_winning_amount, m_registration_fee, m_start_time, m_start_date,
        m_RegistrationDetail, m_MaxPlayer, m_TimeText;
    engine::Ref<engine::Button> m_JoinButton, m_InfoButton;
    engine::Ref<engine::Text> m_ButtonText;
    engine::Sprite GreenSprite, BlackWhite;

    int m_id = 0;
    Tournament m_tournament;
    float remainingTime = 0;
    bool isCountingDown = false;
    // Set by the lobby before SetData for a finished tournament.
    bool iscompleted = false;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    enum class Action { None, Register, TakeSeat, Prize };

    void applyStatus(int status);
    engine::Routine participate();
    engine::Routine startCountdown();
    engine::Routine nextRoundCountdown(QString round);

    Action m_action = Action::None;
    // The join button's own picture, which a finished tournament's button keeps.
    engine::Sprite m_joinSprite;
    bool m_joining = false;
    bool m_nextRoundCounting = false;
};

} // namespace rummy
