/*
 * Runs one tournament row, from the server's record to the tap on its button. SetData fills the
 * texts, starts the countdowns and hooks the buttons; applyStatus then picks the label, the look
 * and m_action, and JoinNowButton does whatever m_action says at the time of the tap. Registering
 * is a web request, while winners, information, list reloads and the way to the table go through
 * the open lobby, and are skipped when there is none. Both countdowns count down in remainingTime.
 */
#include "rummy/lobby/TurnamentList.h"

#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/WebRequest.h"
#include "core/ui/CommonUtil.h"
#include "engine/format/Format.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/Log.h"
#include "rummy/lobby/TournamnetHandler.h"

#include <cmath>

namespace rummy {

void TurnamentList::SetData(const Tournament& tournament) {
    m_tournament = tournament;
    m_id = tournament.id;
    if (m_name)
        m_name->setText(tournament.name);
    if (m_registration_fee)
        m_registration_fee->setText(core::CommonUtil::money(tournament.registration_fee));
    if (m_winning_amount)
        m_winning_amount->setText(core::CommonUtil::money(tournament.winning_amount));
    // A known next round takes the registration line for its own countdown; only without one does
    // the line say when registration starts.
    if (!tournament.upcoming_round.isEmpty())
        StartNextRoundCountdown(float(tournament.upcoming_round_time), tournament.upcoming_round);
    else if (m_RegistrationDetail)
        m_RegistrationDetail->setText(QStringLiteral("Registration Starts at <color=#ffffffff>") +
                                      tournament.registration_start_time_format +
                                      QStringLiteral("</color> ") +
                                      tournament.registration_start_date_format);
    if (m_start_time)
        m_start_time->setText(tournament.start_time_format + QLatin1Char(' ') + tournament.start_date_format);
    if (m_MaxPlayer)
        m_MaxPlayer->setText(QString::number(tournament.total_participants) + QStringLiteral(" / ") +
                             QString::number(tournament.max_player));
    // The listeners go through a Ref and test it before the call, so a row that no longer exists
    // is not called.
    const engine::Ref<TurnamentList> self(this);
    if (m_JoinButton)
        m_JoinButton->onClick.addListener([self] {
            if (self)
                self->JoinNowButton();
        });
    if (m_InfoButton)
        m_InfoButton->onClick.addListener([self] {
            if (self)
                self->OpenInfoButton();
        });
    // The seconds come as text: "90" starts a countdown at 90, while "90.5" fails the whole number
    // parse and starts none. An empty text means no countdown at all.
    if (!tournament.start_time_in_second.isEmpty()) {
        bool whole = false;
        const int seconds = tournament.start_time_in_second.toInt(&whole);
        if (whole)
            StartCountdown(float(seconds));
        else
            qCWarning(lcRummy) << "tournament" << m_id << "has a start that is not whole seconds";
        if (m_TimeText)
            m_TimeText->setText(QString());
    }
    // The picture has to be read before applyStatus, which may replace it with GreenSprite or
    // BlackWhite; checkprizes puts it back from here.
    if (m_JoinButton)
        if (auto* image = m_JoinButton->gameObject()->getComponent<engine::Image>())
            m_joinSprite = image->sprite();
    // The order matters: status 5 disables the button and greys it, and checkprizes then overrides
    // label, action and look for a finished tournament.
    applyStatus(tournament.tournament_status);
    if (iscompleted)
        checkprizes();
}

void TurnamentList::checkprizes() {
    m_action = Action::Prize;
    if (m_ButtonText)
        m_ButtonText->setText(QStringLiteral("Check Prize"));
    if (!m_JoinButton)
        return;
    m_JoinButton->setInteractable(true);
    if (auto* image = m_JoinButton->gameObject()->getComponent<engine::Image>())
        image->setSprite(m_joinSprite);
}

void TurnamentList::prize() {
    if (TournamnetHandler* lobby = TournamnetHandler::instance())
        lobby->TournamentPrizeList(m_id);
}

// Sets label, look and action together, so that a tap matches what the button says. A status
// without a case, such as 3, leaves all of them as they were; on a fresh row the action is still
// None and JoinNowButton ignores the tap.
void TurnamentList::applyStatus(int status) {
    auto label = [this](const QString& text) {
        if (m_ButtonText)
            m_ButtonText->setText(text);
    };
    auto interactable = [this](bool on) {
        if (m_JoinButton)
            m_JoinButton->setInteractable(on);
    };
    auto sprite = [this](const engine::Sprite& picture) {
        if (!m_JoinButton)
            return;
        if (auto* image = m_JoinButton->gameObject()->getComponent<engine::Image>())
            image->setSprite(picture);
    };
    switch (status) {
    case 0:
        label(QStringLiteral("Join"));
        interactable(true);
        m_action = Action::Register;
        break;
    case 1:
        label(QStringLiteral("Joined"));
        interactable(false);
        m_action = Action::None;
        break;
    case 2:
    case 4:
        label(QStringLiteral("Take Seat"));
        sprite(GreenSprite);
        interactable(true);
        m_action = Action::TakeSeat;
        break;
    case 5:
        label(QStringLiteral("<color=#504a49>Expired</color>"));
        sprite(BlackWhite);
        interactable(false);
        m_action = Action::None;
        break;
    default:
        break;
    }
}

void TurnamentList::JoinNowButton() {
    if (m_action == Action::TakeSeat) {
        TakeSeat();
        return;
    }
    if (m_action == Action::Prize) {
        prize();
        return;
    }
    // One registration at a time: taps made while the request is under way are dropped until
    // participate clears m_joining.
    if (m_action != Action::Register || m_joining)
        return;
    m_joining = true;
    startRoutine(participate());
}

engine::Routine TurnamentList::participate() {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()},
                               {QStringLiteral("tournament_id"), QString::number(m_id)}};
    const std::optional<TournamentParticipateResponse> reply =
        co_await core::WebRequest::postForm<TournamentParticipateResponse>(
            core::Configuration::url(core::Endpoints::RummyTournamentParticipate), form,
            QStringLiteral("tournament registration"));
    // Cleared before the reply is examined, so the user can try again after a failed request or a
    // refusal.
    m_joining = false;
    if (!reply)
        co_return;
    if (reply->code != 200) {
        showtoastmessage(reply->message);
        co_return;
    }
    qCInfo(lcRummy) << "You are Joined this Tournament";
    // The row shows the joined state at once, without waiting for the list reload asked for next.
    applyStatus(1);
    if (TournamnetHandler* lobby = TournamnetHandler::instance())
        lobby->GetTurnamentsList();
}

void TurnamentList::OpenInfoButton() {
    if (TournamnetHandler* lobby = TournamnetHandler::instance())
        lobby->openInfo(m_id);
}

void TurnamentList::TakeSeat() {
    // Both entries are stored and saved before OpenGameplay is called, so they are in place when
    // the table opens.
    engine::PreferenceStore::setString(QStringLiteral("m_id"), QString::number(m_id));
    engine::PreferenceStore::setString(QStringLiteral("PlayFromTournaments"),
                                       QStringLiteral("PlayFromTournaments"));
    engine::PreferenceStore::save();
    if (TournamnetHandler* lobby = TournamnetHandler::instance())
        lobby->OpenGameplay();
}

void TurnamentList::StartCountdown(float seconds) {
    remainingTime = seconds;
    if (isCountingDown)
        return;
    isCountingDown = true;
    startRoutine(startCountdown());
}

engine::Routine TurnamentList::startCountdown() {
    while (remainingTime > 0) {
        if (m_TimeText)
            m_TimeText->setText(QStringLiteral("Start In: ") + FormatTime(remainingTime));
        co_await engine::WaitForSeconds(1.0f);
        remainingTime -= 1;
        // Whole seconds lowered by 1 stay exact in a float up to 2^24, so equality works here. A
        // countdown from 301 reloads after its first second; one that starts at 300 goes straight
        // to 299 and does not reload.
        if (remainingTime == float(reloadAt))
            if (TournamnetHandler* lobby = TournamnetHandler::instance())
                lobby->GetTurnamentsList();
    }
    if (m_TimeText)
        m_TimeText->setText(QStringLiteral("Start In: 00:00"));
    // From here on StartCountdown starts a new routine again instead of only resetting the
    // seconds.
    isCountingDown = false;
    qCInfo(lcRummy) << "Countdown complete!";
}

void TurnamentList::StartNextRoundCountdown(float seconds, const QString& round) {
    // While a countdown runs, a further call changes the seconds but not the round name, which the
    // running routine keeps.
    remainingTime = seconds;
    if (m_nextRoundCounting)
        return;
    m_nextRoundCounting = true;
    startRoutine(nextRoundCountdown(round));
}

// The round is taken by value because the routine is suspended between ticks and outlives the
// string its caller passed in.
engine::Routine TurnamentList::nextRoundCountdown(QString round) {
    while (remainingTime > 0) {
        if (m_RegistrationDetail)
            m_RegistrationDetail->setText(QStringLiteral("Round ") + round + QStringLiteral(" Start In : ") +
                                          FormatTime(remainingTime));
        co_await engine::WaitForSeconds(1.0f);
        remainingTime -= 1;
    }
    if (m_RegistrationDetail)
        m_RegistrationDetail->setText(QStringLiteral("Start In: 00:00"));
    m_nextRoundCounting = false;
}

// Part seconds are cut and negative values count as 0: 125.9 becomes 125, shown as 02:05.
QString TurnamentList::FormatTime(float seconds) {
    return engine::Format::clock(int(std::floor(std::max(0.0f, seconds))));
}

void TurnamentList::showtoastmessage(const QString& message) {
    core::CommonUtil::showToast(message);
}

void TurnamentList::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("m_name", m_name);
    fields.ref("m_winning_amount", m_winning_amount);
    fields.ref("m_registration_fee", m_registration_fee);
    fields.ref("m_start_time", m_start_time);
    fields.ref("m_start_date", m_start_date);
    fields.ref("m_RegistrationDetail", m_RegistrationDetail);
    fields.ref("m_MaxPlayer", m_MaxPlayer);
    fields.ref("m_TimeText", m_TimeText);
    fields.ref("m_JoinButton", m_JoinButton);
    fields.ref("m_InfoButton", m_InfoButton);
    fields.ref("m_ButtonText", m_ButtonText);
}

} // namespace rummy
