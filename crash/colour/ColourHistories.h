#pragma once

#include "crash/colour/ColourRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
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
    // The past rounds of the period shown, handed to show unless a later request of its kind was made.
    engine::Routine pastRoundsRoutine(int request, int ColourHistories::*latest,
                                      void (ColourHistories::*show)(const CPGameHistoryWinningData&));
    void showGameHistory(const CPGameHistoryWinningData& reply);
    void showLastFive(const CPGameHistoryWinningData& reply);
    engine::Routine detailRoutine(QString betid, int request);
    void showTab(bool gameHistory);
    // The list at path of the period shown, for the signed-in player.
    template <class Reply> engine::Task<std::optional<Reply>> listOf(const char* path) const;
    static void clear(std::vector<engine::Ref<engine::GameObject>>& rows);
    engine::GameObject* makeRow(engine::GameObject* prefab, engine::GameObject* parent,
                                std::vector<engine::Ref<engine::GameObject>>& rows);
    // Replaces rows with one copy of prefab under parent for each entry, limit at most, filled by fill.
    template <class Entry, class Fill>
    void fillRows(const std::vector<Entry>& entries, int limit, engine::GameObject* prefab,
                  engine::GameObject* parent, std::vector<engine::Ref<engine::GameObject>>& rows, Fill fill);

    int m_myBetsRequest = 0;
    int m_gameHistoryRequest = 0;
    int m_lastFiveRequest = 0;
    int m_detailRequest = 0;
};

} // namespace crash
