#pragma once

#include "crash/colour/ColourRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

namespace crash {

struct ColourPeriod;

// The colour prediction screen's lists, always of the period shown: the player's bets (each row opens its
// bet detail), the past rounds, and the last five results as coins. Each refresh replaces its list; a reply
// to an earlier refresh, or of another period, is dropped.
class ColourHistories : public engine::Cloneable<ColourHistories> {
public:
    // The period the lists read, and the id of the current round for the bet detail.
    std::function<const ColourPeriod&()> period;
    std::function<QString()> currentRoundId;

    void clickedmyhistory();
    void clickedgamehistory();
    // The list of the open tab.
    void refreshOpenList();
    void refreshMyBets();
    void refreshGameHistory();
    void refreshLastFive();
    void detailHistory(const QString& betid);

    bool gamehistorybool = false;
    historyGameDataList historygamedata;
    CPGameHistoryWinningData gamehistory;

    engine::Ref<engine::GameObject> historyprefab;
    engine::Ref<engine::GameObject> historycontent;
    std::vector<engine::Ref<engine::GameObject>> historylist;
    engine::Ref<engine::GameObject> gamehistoryprefab;
    engine::Ref<engine::GameObject> gamehistorycontent;
    std::vector<engine::Ref<engine::GameObject>> gamehistorylist;
    engine::Ref<engine::GameObject> fivegamehistoryPrefab;
    engine::Ref<engine::GameObject> fivegamehistoryContent;
    std::vector<engine::Ref<engine::GameObject>> m_fiveGameDataList;
    // Coin pictures: 0 for 1, 3, 7, 9; 1 for 2, 4, 6, 8; 2 for 5; 3 for 0.
    std::vector<engine::Sprite> m_gameHistorySpritesList;
    engine::Ref<engine::GameObject> myhistpanel;
    engine::Ref<engine::GameObject> gamehistpanel;
    engine::Ref<engine::Image> myhistorybutton;
    engine::Ref<engine::Image> gamehistorybutton;
    engine::Sprite selectedsprite;
    engine::Sprite normalbutton;
    engine::Ref<engine::GameObject> history;
    // Each row's second child is its value text.
    std::vector<engine::Ref<engine::GameObject>> content;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine myBetsRoutine(int request);
    engine::Routine gameHistoryRoutine(int request);
    engine::Routine lastFiveRoutine(int request);
    engine::Routine detailRoutine(QString betid, int request);
    void showTab(bool gameHistory);
    static void clear(std::vector<engine::Ref<engine::GameObject>>& rows);
    engine::GameObject* makeRow(engine::GameObject* prefab, engine::GameObject* parent,
                                std::vector<engine::Ref<engine::GameObject>>& rows);

    int m_myBetsRequest = 0;
    int m_gameHistoryRequest = 0;
    int m_lastFiveRequest = 0;
    int m_detailRequest = 0;
};

} // namespace crash
