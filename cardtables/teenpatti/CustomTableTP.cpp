#include "cardtables/teenpatti/CustomTableTP.h"

#include "cardtables/Log.h"
#include "cardtables/teenpatti/TableChoice.h"
#include "cardtables/teenpatti/TeenPattiEndpoints.h"
#include "cardtables/teenpatti/TeenPattiRules.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "core/config/Configuration.h"
#include "core/network/WebRequest.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace cardtables {

namespace {

QString bootText(int whole) {
    return core::CommonUtil::money(engine::Money::fromWhole(whole));
}

} // namespace

void CustomTableTP::awake() {
    if (!slider) {
        qCWarning(lcCardTables) << "Slider is not assigned.";
        return;
    }
    const engine::Ref<CustomTableTP> self(this);
    slider->onValueChanged.addListener([self](float v) {
        if (!self)
            return;
        self->m_bootValue = int(std::lround(v));
        if (self->valueText)
            self->valueText->setText(QStringLiteral("Boot Value: ") + bootText(self->m_bootValue));
    });
}

void CustomTableTP::onEnable() {
    const engine::Money wallet = core::CommonUtil::storedWallet();
    if (chipstext1)
        chipstext1->setText(QStringLiteral("You have ") + core::CommonUtil::money(wallet) +
                            QStringLiteral(" chips"));
    if (!slider)
        return;
    const int ceiling = TeenPattiRules::bootCeiling(wallet);
    slider->setWholeNumbers(true);
    slider->setMinValue(1.0f);
    slider->setMaxValue(float(ceiling));
    if (minvalue)
        minvalue->setText(bootText(1));
    if (maxvalue)
        maxvalue->setText(bootText(ceiling));
    slider->setValue(1.0f);
    m_bootValue = 1;
    if (valueText)
        valueText->setText(QStringLiteral("Boot Value: ") + bootText(1));
}

void CustomTableTP::createtable() {
    if (m_sending)
        return;
    const QString typed = bootinputfield ? bootinputfield->text().trimmed() : QString();
    const QString chosen = typed.isEmpty() ? QString::number(m_bootValue) : typed;
    const engine::Money wallet = core::CommonUtil::storedWallet();
    const std::optional<int> boot = TeenPattiRules::bootWithin(chosen, wallet);
    if (!boot) {
        const std::optional<engine::Money> asked = engine::Money::parse(chosen);
        const bool overWallet = asked && *asked > wallet;
        core::CommonUtil::showToast(
            overWallet ? QStringLiteral("You cannot enter an amount greater than your wallet")
                       : QStringLiteral("Choose a boot from 1 up to your wallet"));
        return;
    }
    m_sending = true;
    startRoutine(create(*boot));
}

engine::Routine CustomTableTP::create(int boot) {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()},
                               {QStringLiteral("boot_value"), QString::number(boot)}};
    const std::optional<joinTPRootObject> reply = co_await core::WebRequest::postForm<joinTPRootObject>(
        core::Configuration::url(TeenPattiEndpoints::CustomiseTable), form, QStringLiteral("Error"));
    m_sending = false;
    if (!reply)
        co_return;
    if (reply->code != 200 && reply->code != 406) {
        core::CommonUtil::showToast(reply->message);
        co_return;
    }
    engine::PreferenceStore::setString(QStringLiteral("Gettpboot"), QString::number(boot));
    engine::PreferenceStore::save();
    openChosenTable(table.get(), choice.get());
}

void CustomTableTP::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("slider", slider);
    fields.ref("valueText", valueText);
    fields.ref("minvalue", minvalue);
    fields.ref("maxvalue", maxvalue);
    fields.ref("chipstext1", chipstext1);
    fields.ref("bootinputfield", bootinputfield);
    fields.ref("choice", choice);
    fields.ref("table", table);
    fields.value("m_bootValue", m_bootValue);
}

} // namespace cardtables
