/*
 * Registers the row's text and button references with the engine's field list under their member
 * names, after the base component has registered its own.
 */
#include "rummy/lobby/RoomPrefabUI.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace rummy {

void RoomPrefabUI::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("point_value", point_value);
    fields.ref("min_entry", min_entry);
    fields.ref("max_players", max_players);
    fields.ref("total_players", total_players);
    fields.ref("play_button", play_button);
}

} // namespace rummy
