#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "records/AccountRecords.h"

#include <vector>

namespace engine {
class Image;
}

namespace account {

// The players the user referred and what each earned the user, level by level (the first, 0, the user's own
// referrals; the next, theirs, and so on), loaded each time its panel shows and on its reload button. Only
// the reply for the level last asked for is drawn.
class LevelWiseReferHistory : public engine::Cloneable<LevelWiseReferHistory> {
public:
    // The levels the referral settings pay on (level_1 to level_5).
    static constexpr int Levels = 5;

    void levelWiseRefer();
    // Shows level (0 to Levels - 1) and marks its button.
    void onLevelBtnClick(int level);

    // Set by the scene. A row holds the labels "sr_no", "coin", "status" and "added_date".
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> prefab;
    // Shown while the list loads.
    engine::Ref<engine::GameObject> loadinganim;
    engine::Ref<engine::GameObject> noData;
    // The level buttons' faces, level 0 first.
    std::vector<engine::Ref<engine::Image>> levelButtons;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine load(int visit);
    void showRows(const records::LevelWiseRefer& reply);

    std::vector<engine::Ref<engine::GameObject>> listoflevelwisereferprefab;
    int m_visit = 0;
    int m_level = 0;
};

} // namespace account
