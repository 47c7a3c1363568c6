#pragma once

namespace engine {
class GameObject;
}

namespace cardtables {

class TeenPattiSocketManager;

// The table scene opens in the table choice; a choice made hides it and seats the player.
void openChosenTable(TeenPattiSocketManager* table, engine::GameObject* choice);

} // namespace cardtables
