#include "cardtables/teenpatti/BootPanel.h"

#include "cardtables/Log.h"
#include "cardtables/teenpatti/TeenPattiRules.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace cardtables {

bool BootPanel::followSlider(std::function<void(float)> onValue) {
    if (!slider) {
        qCWarning(lcCardTables) << "Slider is not assigned.";
        return false;
    }
    slider->onValueChanged.addListener(std::move(onValue));
    return true;
}

std::optional<int> BootPanel::allowed(const QString& chosen, const QString& aboveWallet) {
    const QString wallet = core::Configuration::getWallet();
    const std::optional<int> boot = TeenPattiRules::bootWithin(chosen, wallet);
    if (!boot) {
        const bool above = !aboveWallet.isEmpty() && chosen.toDouble() > wallet.toDouble();
        core::CommonUtil::showToast(above ? aboveWallet
                                          : QStringLiteral("Choose a boot from 1 up to your wallet"));
    }
    return boot;
}

void BootPanel::fitToWallet() {
    const QString wallet = core::Configuration::getWallet();
    if (chipstext1)
        chipstext1->setText(QStringLiteral("You have ") + wallet + QStringLiteral(" chips"));
    if (!slider)
        return;
    slider->setWholeNumbers(true);
    slider->setMinValue(1.0f);
    slider->setMaxValue(std::max(1.0f, wallet.toFloat()));
    if (minvalue)
        minvalue->setText(QStringLiteral("1"));
    if (maxvalue)
        maxvalue->setText(QString::number(int(slider->maxValue())));
}

void BootPanel::declareFields(engine::FieldList& fields) {
    fields.ref("slider", slider);
    fields.ref("valueText", valueText);
    fields.ref("minvalue", minvalue);
    fields.ref("maxvalue", maxvalue);
    fields.ref("chipstext1", chipstext1);
    fields.ref("bootinputfield", bootinputfield);
    fields.ref("choice", choice);
    fields.ref("table", table);
}

} // namespace cardtables
