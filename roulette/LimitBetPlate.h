#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace roulette {

// The table's stake limits: the smallest chip and the most one space takes in a round.
class LimitBetPlate : public engine::Cloneable<LimitBetPlate> {
public:
    static engine::Money min();
    static engine::Money max();

    engine::Ref<engine::Text> minT, maxT;

    // "<color=red>Min</color> ₹1.00"
    static QString line(const QString& name, engine::Money amount);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
};

} // namespace roulette
