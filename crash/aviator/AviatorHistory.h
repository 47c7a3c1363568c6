#pragma once

#include "crash/aviator/AviatorAllHistoryPrefab.h"
#include "crash/aviator/AviatorRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include <vector>

namespace crash {

// The crash game's three history lists from the admin host: the last crash points, every bet of the round
// and the player's own bets. Each request refills only its own list, and only the latest request of a list
// fills it.
class AviatorHistory : public engine::Cloneable<AviatorHistory> {
public:
    void getBlastHistory();
    void getGameHistory();
    void getMyGameHistory();

    AvaitorGameHistoryDataList allHistory;
    AvaitorGameHistoryDataList myHistory;
    AviatorBlastRoot blastRoot;

    std::vector<engine::Ref<engine::GameObject>> allHistoryObjects;
    std::vector<engine::Ref<engine::GameObject>> myHistoryObjects;
    engine::Ref<AviatorAllHistoryPrefab> allHistoryPrefab;
    engine::Ref<AviatorAllHistoryPrefab> myHistoryPrefab;
    engine::Ref<engine::GameObject> allHistoryContent;
    engine::Ref<engine::GameObject> myHistoryContent;
    std::vector<engine::Sprite> buttonsHistory;
    std::vector<engine::Ref<engine::Text>> lastBlasts;
    engine::Ref<engine::Text> allBetAmount;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    engine::Routine blastHistory(int request);
    engine::Routine gameHistory(int request);
    engine::Routine myGameHistory(int request);
    void fill(const AvaitorGameHistoryDataList& list, std::vector<engine::Ref<engine::GameObject>>& rows,
              const engine::Ref<AviatorAllHistoryPrefab>& prefab,
              const engine::Ref<engine::GameObject>& content, bool isAll);

    int m_blastRequest = 0;
    int m_allRequest = 0;
    int m_myRequest = 0;
};

} // namespace crash
