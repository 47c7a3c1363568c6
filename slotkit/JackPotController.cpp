/*
 * Registers the board's references as scene fields; it runs no logic itself, and JackPotWin reads
 * them to stage a win.
 */
#include "slotkit/JackPotController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "slotkit/CoinProcAnim.h"

namespace slotkit {

void JackPotController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("jackPotTitle", jackPotTitle);
    fields.ref("jackPotAmount", jackPotAmount);
    fields.refs("coinsFountains", coinsFountains);
    fields.refs("winRenderers", winRenderers);
}

} // namespace slotkit
