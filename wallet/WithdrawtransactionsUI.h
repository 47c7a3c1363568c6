/*
 * Holds the text labels of one log row and declares them to the engine's field list, so that
 * generic code can reach them by name.
 */
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace wallet {

// One row of the withdrawal log.
class WithdrawtransactionsUI : public engine::Cloneable<WithdrawtransactionsUI> {
public:
    engine::Ref<engine::Text> sr_no;
    engine::Ref<engine::Text> coin;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Text> added_date;

protected:
    // Each key repeats its member's name; keep the two in step when renaming.
    void declareFields(engine::FieldList& fields) override {
        fields.ref("sr_no", sr_no);
        fields.ref("coin", coin);
        fields.ref("status", status);
        fields.ref("added_date", added_date);
    }
};

} // namespace wallet
