/*
 * Runs the tournament lobby: separate requests fetch the list, one tournament's details and one
 * tournament's winners, and each reply is poured into copies of inactive templates. Every request
 * takes the next number of its own counter and compares it after the wait, so a newer request of
 * the same kind makes an older reply void while the other kinds are unaffected. Old rows and lines
 * are removed only once a reply is there to replace them, so a failed call leaves the display as
 * it was. The two ways out of the scene share m_leaving.
 */
#include "rummy/lobby/TournamnetHandler.h"

#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/WebRequest.h"
#include "core/scenes/GameSelection.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/lobby/TurnamateInfoReference.h"
#include "rummy/lobby/TurnamentList.h"

namespace rummy {

void TournamnetHandler::awake() {
    s_instance = this;
}

void TournamnetHandler::onDestroy() {
    // Another instance may have woken and taken the slot since; only the current owner clears it.
    if (s_instance == this)
        s_instance = nullptr;
}

void TournamnetHandler::onEnable() {
    GetTurnamentsList();
}

void TournamnetHandler::GetTurnamentsList() {
    startRoutine(listRequest(++m_listCall));
}

engine::Routine TournamnetHandler::listRequest(int call) {
    // The tournament type is read from the preferences at each request, so a reload follows a type
    // stored in the meantime.
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()},
                               {QStringLiteral("tournament_type_id"),
                                engine::PreferenceStore::getString(QStringLiteral("tournament_type_id"))}};
    const std::optional<TournamentListResponse> reply =
        co_await core::WebRequest::postForm<TournamentListResponse>(
            core::Configuration::url(core::Endpoints::RummyTournamentList), form,
            QStringLiteral("tournament list"));
    // A later reload owns the rows.
    if (!reply || call != m_listCall || !TurnamentPopup || !ContectTurnament)
        co_return;
    tournament = *reply;
    for (const engine::Ref<TurnamentList>& row : m_LocalList)
        if (row)
            destroy(row->gameObject());
    m_LocalList.clear();
    for (const Tournament& entry : reply->tournaments) {
        TurnamentList* row = instantiate(*TurnamentPopup, ContectTurnament.get());
        row->gameObject()->setActive(true);
        m_LocalList.push_back(row);
        // Set before SetData, so the flag is already in place when the row is filled.
        row->iscompleted = entry.is_completed == 1;
        row->SetData(entry);
    }
}

void TournamnetHandler::openInfo(int tournamentId) {
    // Asking for tournament 7 and then 9 makes calls 1 and 2; if the reply for 7 comes last, its 1
    // no longer equals m_infoCall and the panel stays on 9.
    startRoutine(infoRequest(tournamentId, ++m_infoCall));
}

engine::Routine TournamnetHandler::infoRequest(int tournamentId, int call) {
    const net::FormFields form{{QStringLiteral("tournament_id"), QString::number(tournamentId)}};
    const std::optional<Tournament_Info> reply = co_await core::WebRequest::postForm<Tournament_Info>(
        core::Configuration::url(core::Endpoints::RummyTournamentInfo), form,
        QStringLiteral("tournament info"));
    // Only the panel of the last row asked for is drawn.
    if (!reply || call != m_infoCall)
        co_return;
    SetInfoData(reply->tournament);
}

void TournamnetHandler::TournamentPrizeList(int tournamentId) {
    startRoutine(prizeRequest(tournamentId, ++m_prizeCall));
}

engine::Routine TournamnetHandler::prizeRequest(int tournamentId, int call) {
    // The id is appended straight to the address, so the endpoint has to end where an id can
    // follow.
    const std::optional<winResponse> reply = co_await core::WebRequest::get<winResponse>(
        core::Configuration::url(core::Endpoints::GameTournamentPrizes) + QString::number(tournamentId),
        QStringLiteral("tournament winners"));
    // Only the panel of the last row asked for is drawn.
    if (call != m_prizeCall)
        co_return;
    // Tested after the call number, so that the failure of a superseded request raises no toast.
    if (!reply) {
        core::CommonUtil::showToast(QStringLiteral("Could not load the winners, please try again"));
        co_return;
    }
    if (reply->code != 200) {
        core::CommonUtil::showToast(reply->message);
        co_return;
    }
    if (!wincontent || !winprefab)
        co_return;
    for (const engine::Ref<engine::GameObject>& line : m_winLines)
        if (line)
            destroy(line.get());
    m_winLines.clear();
    for (const Winner& winner : reply->winners) {
        engine::GameObject* line = instantiate(*winprefab, wincontent.get());
        line->setActive(true);
        // In the order of the panel's columns: name, position, amount.
        const QStringList texts{winner.user_name, QString::number(winner.position),
                                core::CommonUtil::money(winner.amount)};
        // Child 0 of the line is the medal, so text i goes to child i + 1: three texts need four
        // children, and a shorter line takes fewer texts.
        for (int i = 0; i < texts.size() && i + 1 < line->childCount(); ++i)
            if (auto* text = line->child(i + 1)->getComponent<engine::Text>())
                text->setText(texts[i]);
        m_winLines.push_back(line);
    }
    // Shown only now, so the panel does not open on the previous tournament's winners.
    if (prize)
        prize->setActive(true);
}

// Round and prize lines are both kept in m_gameContentPrefab, so one sweep empties the two tabs
// together before either is filled again.
void TournamnetHandler::SetInfoData(const TournamentInfo& info) {
    for (const engine::Ref<engine::GameObject>& line : m_gameContentPrefab)
        if (line)
            destroy(line.get());
    m_gameContentPrefab.clear();
    for (const Round& round : info.rounds)
        addLine(m_GameRoundPrefab, GameRoundContent,
                {QString::number(round.round) + QStringLiteral(" Positions"), round.start_time});
    // The loop variable hides the member of the same name, the winners panel, inside this loop.
    for (const Prize& prize : info.prizes)
        addLine(m_PrizePrefab, PrizeContent,
                {positions(prize.from_position, prize.to_position),
                 QStringLiteral("<color=#363332>") + core::CommonUtil::money(prize.winning_price) +
                     QStringLiteral("</color>"),
                 prize.players});
    if (InfoPenal)
        InfoPenal->setActive(true);
    if (turnamateInfoReference)
        turnamateInfoReference->SetText(info);
}

// Fills child i with text i and stops at the shorter of the two, so a prize's three texts need a
// line with three children. A missing prefab or parent skips the line.
void TournamnetHandler::addLine(const engine::Ref<engine::GameObject>& prefab,
                                const engine::Ref<engine::GameObject>& parent, const QStringList& texts) {
    if (!prefab || !parent)
        return;
    engine::GameObject* line = instantiate(*prefab, parent.get());
    line->setActive(true);
    for (int i = 0; i < texts.size() && i < line->childCount(); ++i)
        if (auto* text = line->child(i)->getComponent<engine::Text>())
            text->setText(texts[i]);
    // Remembered so that the next SetInfoData can destroy it.
    m_gameContentPrefab.push_back(line);
}

QString TournamnetHandler::positions(int from, int to) {
    if (to == 1)
        return QStringLiteral("%1 Position").arg(from);
    return QStringLiteral("%1-%2 Positions").arg(from).arg(to);
}

// The two panels are kept opposite: true shows the rounds with RoundOn and PrizeOff, false shows
// the prizes with RoundOff and PrizeOn.
void TournamnetHandler::SetButtonState(bool isRoundMode) {
    if (Round_Penal)
        Round_Penal->setActive(isRoundMode);
    if (Prize_Penal)
        Prize_Penal->setActive(!isRoundMode);
    auto picture = [](const engine::Ref<engine::Button>& button, const engine::Sprite& sprite) {
        if (!button)
            return;
        if (auto* image = button->gameObject()->getComponent<engine::Image>())
            image->setSprite(sprite);
    };
    picture(Round_Button, isRoundMode ? RoundOn : RoundOff);
    picture(Prize_Button, isRoundMode ? PrizeOff : PrizeOn);
}

void TournamnetHandler::OnCloseTournamtes() {
    // gameSelection is tested before m_leaving is set, so a missing one does not block a later
    // attempt.
    if (m_leaving || !gameSelection)
        return;
    m_leaving = true;
    gameSelection->loaddynamicscenebyname(QStringLiteral("HomePage"));
}

void TournamnetHandler::OpenGameplay() {
    if (m_leaving || !gameSelection)
        return;
    // The same flag as in OnCloseTournamtes: whichever exit is taken first wins, and the other
    // then does nothing.
    m_leaving = true;
    gameSelection->loaddynamicscenebyname(QString::fromLatin1(TableScene));
}

void TournamnetHandler::declareFields(engine::FieldList& fields) {
    // The run-time lists of rows and lines and the call counters are not registered here.
    Component::declareFields(fields);
    fields.ref("TurnamentPopup", TurnamentPopup);
    fields.ref("ContectTurnament", ContectTurnament);
    fields.ref("InfoPenal", InfoPenal);
    fields.ref("turnamateInfoReference", turnamateInfoReference);
    fields.ref("Round_Button", Round_Button);
    fields.ref("Prize_Button", Prize_Button);
    fields.ref("Round_Penal", Round_Penal);
    fields.ref("Prize_Penal", Prize_Penal);
    fields.ref("PrizeContent", PrizeContent);
    fields.ref("GameRoundContent", GameRoundContent);
    fields.ref("m_PrizePrefab", m_PrizePrefab);
    fields.ref("m_GameRoundPrefab", m_GameRoundPrefab);
    fields.ref("gameSelection", gameSelection);
    fields.ref("prize", prize);
    fields.ref("wincontent", wincontent);
    fields.ref("winprefab", winprefab);
}

} // namespace rummy
