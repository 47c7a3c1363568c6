/*
 * Declares the label reference under its own name, after the base component's fields.
 */
#include "cardtables/anim/CoinAmount.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Text.h"

namespace cardtables {

void CoinAmount::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("coinamount", coinamount);
}

} // namespace cardtables
