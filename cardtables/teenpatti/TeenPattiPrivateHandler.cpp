#include "cardtables/teenpatti/TeenPattiPrivateHandler.h"

#include "cardtables/Log.h"
#include "cardtables/teenpatti/TableChoice.h"
#include "cardtables/teenpatti/TeenPattiEndpoints.h"
#include "cardtables/teenpatti/TeenPattiRules.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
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

void setText(const engine::Ref<engine::Text>& text, const QString& value) {
    if (text)
        text->setText(value);
}

QString money(engine::Money amount) {
    return core::CommonUtil::money(amount);
}

} // namespace

void TeenPattiPrivateHandler::awake() {
    if (!slider) {
        qCWarning(lcCardTables) << "Slider is not assigned.";
        return;
    }
    const engine::Ref<TeenPattiPrivateHandler> self(this);
    slider->onValueChanged.addListener([self](float v) {
        if (self)
            self->showBoot(QString::number(std::lround(v)));
    });
    if (bootinputfield)
        bootinputfield->onValueChanged.addListener([self](const QString& typed) {
            if (self)
                self->showBoot(typed);
        });
}

void TeenPattiPrivateHandler::onEnable() {
    const engine::Money wallet = core::CommonUtil::storedWallet();
    setText(chipstext1, QStringLiteral("You have ") + money(wallet) + QStringLiteral(" chips"));
    if (!slider)
        return;
    const int ceiling = TeenPattiRules::bootCeiling(wallet);
    slider->setWholeNumbers(true);
    slider->setMinValue(1.0f);
    slider->setMaxValue(float(ceiling));
    setText(minvalue, money(engine::Money::fromWhole(1)));
    setText(maxvalue, money(engine::Money::fromWhole(ceiling)));
    slider->setValueWithoutNotify(1.0f);
    showBoot(QStringLiteral("1"));
}

void TeenPattiPrivateHandler::showBoot(const QString& boot) {
    boot_value = boot.trimmed();
    const engine::Money chosen = engine::Money::fromWhole(TeenPattiRules::wholeBoot(boot_value).value_or(0));
    setText(valueText, QStringLiteral("Boot Amount: ") + money(chosen));
    setText(maxbet, QStringLiteral("Max Blind: ") + money(chosen * maxBlindTimes));
    setText(potvalue, QStringLiteral("Pot Limit: ") + money(chosen * potLimitTimes));
}

void TeenPattiPrivateHandler::createtable() {
    if (m_sending)
        return;
    const std::optional<int> boot = TeenPattiRules::bootWithin(boot_value, core::CommonUtil::storedWallet());
    if (!boot) {
        core::CommonUtil::showToast(QStringLiteral("Choose a boot from 1 up to your wallet"));
        return;
    }
    m_sending = true;
    startRoutine(create(*boot));
}

engine::Routine TeenPattiPrivateHandler::create(int boot) {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()},
                               {QStringLiteral("boot_value"), QString::number(boot)}};
    const std::optional<TeenPattiRootObject> reply = co_await core::WebRequest::postForm<TeenPattiRootObject>(
        core::Configuration::url(TeenPattiEndpoints::PrivateTable), form, QStringLiteral("Error"));
    m_sending = false;
    if (!reply)
        co_return;
    if (reply->code != 200 && reply->code != 406) {
        core::CommonUtil::showToast(reply->message);
        co_return;
    }
    engine::PreferenceStore::setString(QStringLiteral("Gettpboot"), QString::number(boot));
    engine::PreferenceStore::setString(QStringLiteral("table_id"), QString::number(reply->table_id));
    engine::PreferenceStore::setString(QStringLiteral("create"), QStringLiteral("create"));
    engine::PreferenceStore::save();
    openChosenTable(table.get(), choice.get());
}

void TeenPattiPrivateHandler::JoinTPPrivate() {
    if (m_sending || !joincode)
        return;
    const QString code = joincode->text();
    if (code.trimmed().isEmpty())
        return;
    m_sending = true;
    startRoutine(join(code));
}

engine::Routine TeenPattiPrivateHandler::join(QString code) {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()},
                               {QStringLiteral("table_id"), code}};
    const std::optional<joinTPRootObject> reply = co_await core::WebRequest::postForm<joinTPRootObject>(
        core::Configuration::url(core::Endpoints::teenpattijointable), form, QStringLiteral("Error"));
    m_sending = false;
    if (!reply || (reply->code != 200 && reply->code != 406))
        co_return;
    engine::PreferenceStore::setString(QStringLiteral("table_id"), code);
    engine::PreferenceStore::setString(QStringLiteral("join"), QStringLiteral("join"));
    engine::PreferenceStore::save();
    openChosenTable(table.get(), choice.get());
}

void TeenPattiPrivateHandler::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("slider", slider);
    fields.ref("valueText", valueText);
    fields.ref("minvalue", minvalue);
    fields.ref("maxvalue", maxvalue);
    fields.ref("potvalue", potvalue);
    fields.ref("maxbet", maxbet);
    fields.ref("chipstext1", chipstext1);
    fields.ref("joincode", joincode);
    fields.ref("bootinputfield", bootinputfield);
    fields.ref("choice", choice);
    fields.ref("table", table);
    fields.value("boot_value", boot_value);
}

} // namespace cardtables
