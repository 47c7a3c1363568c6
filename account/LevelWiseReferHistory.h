#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "records/AccountRecords.h"

#include <vector>

namespace account {

// The players the user referred and what each earned the user, loaded each time its panel shows and on its
// reload button; the first level only.
class LevelWiseReferHistory : public engine::Cloneable<LevelWiseReferHistory> {
public:
    void levelWiseRefer();

    // Set by the scene. A row holds the labels "sr_no", "coin", "status" and "added_date".
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> prefab;
    // Shown while the list loads.
    engine::Ref<engine::GameObject> loadinganim;
    engine::Ref<engine::GameObject> noData;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine load(int visit);
    void showRows(const records::LevelWiseRefer& reply);

    std::vector<engine::Ref<engine::GameObject>> listoflevelwisereferprefab;
    int m_visit = 0;
};

} // namespace account
