#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <vector>

namespace wallet {

struct GameHistoryTab;
struct HistoryPage;

// The per-game history: one tab per game (named as its game switch), each listing the player's bets in
// that game. Choosing a tab empties the list and fetches that game's; only the reply of the tab chosen
// last fills it.
class GameHistory : public engine::Cloneable<GameHistory> {
public:
    // The tab's handler.
    void clickButton(engine::GameObject* tab);

    // Set by the scene. A row has labels as children 1 to 4: serial, second column, result, date.
    std::vector<engine::Ref<engine::Button>> m_allChild;
    engine::Ref<engine::GameObject> ColorPreTime;
    engine::Ref<engine::Text> GameTitle;
    engine::Ref<engine::Text> bettext;
    engine::Ref<engine::GameObject> NodataPenal;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> rowTemplate;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::ScrollRect> m_Gameselection;

    std::vector<engine::Ref<engine::GameObject>> myhistoryobjects;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onEnable() override;

private:
    engine::Routine postGet(const GameHistoryTab* tab, quint64 choice);
    void showPage(const GameHistoryTab& tab, const HistoryPage& page);
    void clearRows();
    engine::Routine scrollTabsToTop();

    // Counts the tab choices; a reply for an earlier one is dropped.
    quint64 m_choice = 0;
};

} // namespace wallet
