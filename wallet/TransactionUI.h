/*
 * Holds the four text labels of a deposit row and lists them by name in declareFields; the names
 * there, "pricce" included, match the members' own spelling, so a rename has to change both.
 */
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace wallet {

// One row of the deposit history.
class TransactionUI : public engine::Cloneable<TransactionUI> {
public:
    engine::Ref<engine::Text> id;
    engine::Ref<engine::Text> pricce;
    engine::Ref<engine::Text> date;
    engine::Ref<engine::Text> status;

protected:
    void declareFields(engine::FieldList& fields) override {
        fields.ref("id", id);
        fields.ref("pricce", pricce);
        fields.ref("date", date);
        fields.ref("status", status);
    }
};

} // namespace wallet
