#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "rummy/lobby/TournamentRecords.h"

#include <vector>

namespace core {
class GameSelection;
}
namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace rummy {

class TurnamentList;
class TurnamateInfoReference;

// The tournament lobby of one tournament type (the stored "tournament_type_id"): the tournament rows, the
// information panel with its rounds and prizes tabs, and the way to the tournament table. Only the reply
// to the latest list or information request is drawn.
class TournamnetHandler : public engine::Cloneable<TournamnetHandler> {
public:
    static constexpr const char* TableScene = "Tournament_Rummy";

    // The open lobby, or null.
    static TournamnetHandler* instance() { return s_instance; }

    void GetTurnamentsList();
    void openInfo(int tournamentId);
    // The winners of a finished tournament into the winners panel; only the last one asked for is drawn.
    void TournamentPrizeList(int tournamentId);
    void ToggleRoundSelection() { SetButtonState(true); }
    void TogglePrizeSelection() { SetButtonState(false); }
    void SetButtonState(bool isRoundMode);
    void SetInfoData(const TournamentInfo& info);
    void OnCloseTournamtes();
    void OpenGameplay();

    // "1 Position" for a single first place, "2-5 Positions" (and "2-2 Positions") otherwise.
    static QString positions(int from, int to);

    TournamentListResponse tournament;
    engine::Ref<TurnamentList> TurnamentPopup;
    engine::Ref<engine::GameObject> ContectTurnament;
    engine::Ref<engine::GameObject> InfoPenal;
    engine::Ref<TurnamateInfoReference> turnamateInfoReference;
    engine::Ref<engine::Button> Round_Button, Prize_Button;
    engine::Ref<engine::GameObject> Round_Penal, Prize_Penal;
    engine::Sprite RoundOn, RoundOff, PrizeOn, PrizeOff;
    engine::Ref<engine::GameObject> PrizeContent, GameRoundContent;
    engine::Ref<engine::GameObject> m_PrizePrefab, m_GameRoundPrefab;
    engine::Ref<core::GameSelection> gameSelection;
    // The winners panel, its lines' parent and the line template (texts 1 to 3: name, position, amount).
    engine::Ref<engine::GameObject> prize, wincontent, winprefab;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    engine::Routine listRequest(int call);
    engine::Routine infoRequest(int tournamentId, int call);
    engine::Routine prizeRequest(int tournamentId, int call);
    void addLine(const engine::Ref<engine::GameObject>& prefab, const engine::Ref<engine::GameObject>& parent,
                 const QStringList& texts);

    static inline TournamnetHandler* s_instance = nullptr;
    std::vector<engine::Ref<TurnamentList>> m_LocalList;
    std::vector<engine::Ref<engine::GameObject>> m_gameContentPrefab;
    std::vector<engine::Ref<engine::GameObject>> m_winLines;
    int m_listCall = 0;
    int m_infoCall = 0;
    int m_prizeCall = 0;
    bool m_leaving = false;
};

} // namespace rummy
