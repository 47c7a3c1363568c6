#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace rummy {

// One row of the points-table list: the point value, the minimum entry, the table size, the players
// online and the row's play button.
class RoomPrefabUI : public engine::Cloneable<RoomPrefabUI> {
public:
    engine::Ref<engine::Text> point_value;
    engine::Ref<engine::Text> min_entry;
    engine::Ref<engine::Text> max_players;
    engine::Ref<engine::Text> total_players;
    engine::Ref<engine::Button> play_button;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace rummy
