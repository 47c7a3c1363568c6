/*
 * Swaps the table choice for the full table, hiding the choice even when there is no table to
 * open.
 */
#include "cardtables/teenpatti/TableChoice.h"

#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "engine/scene/GameObject.h"

namespace cardtables {

void openChosenTable(TeenPattiSocketManager* table, engine::GameObject* choice) {
    if (choice)
        choice->setActive(false);
    if (!table)
        return;
    table->gameObject()->setActive(true);
    table->openTable();
}

} // namespace cardtables
