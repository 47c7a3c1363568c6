/*
 * Ties a chip object to the text that shows its amount, so code holding the chip can reach the
 * label.
 */
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace cardtables {

// A chip's amount label.
class CoinAmount : public engine::Cloneable<CoinAmount> {
public:
    engine::Ref<engine::Text> coinamount;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace cardtables
