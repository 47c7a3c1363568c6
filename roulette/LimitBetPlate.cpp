/*
 * Writes the lowest and highest stake into two labels once, when the component starts; either
 * label may be absent.
 */
#include "roulette/LimitBetPlate.h"

#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "roulette/BetSpace.h"
#include "roulette/TapRules.h"

namespace roulette {

engine::Money LimitBetPlate::min() {
    // The first entry of CHIP_VALUES is its smallest, so reordering that table would change the
    // minimum shown.
    return engine::Money::fromWhole(ChipStack::CHIP_VALUES[0]);
}

engine::Money LimitBetPlate::max() {
    return TapRules::SpaceLimit;
}

QString LimitBetPlate::line(const QString& name, engine::Money amount) {
    // The colour tag covers just the name, not the amount.
    return QStringLiteral("<color=red>%1</color> %2").arg(name, core::CommonUtil::money(amount));
}

void LimitBetPlate::start() {
    if (minT)
        minT->setText(line(QStringLiteral("Min"), min()));
    if (maxT)
        maxT->setText(line(QStringLiteral("Max"), max()));
}

void LimitBetPlate::declareFields(engine::FieldList& fields) {
    fields.ref("minT", minT);
    fields.ref("maxT", maxT);
}

} // namespace roulette
