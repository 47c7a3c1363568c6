/*
 * Runs a panel that either creates a table for a chosen boot or joins an existing one by its code.
 * The slider and the typed field both feed showBoot, which keeps the text in boot_value and shows
 * the limits that follow from it; createtable later checks that same text. Both requests run as
 * routines behind the one m_sending flag, so neither starts while it is set. Their results go to
 * PreferenceStore as a table id plus a "create" or "join" entry.
 */
#include "cardtables/teenpatti/TeenPattiPrivateHandler.h"

#include "cardtables/teenpatti/TableChoice.h"
#include "cardtables/teenpatti/TeenPattiEndpoints.h"
#include "cardtables/teenpatti/TeenPattiRecords.h"
#include "cardtables/teenpatti/TeenPattiRules.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/WebRequest.h"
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
    // The listeners hold a Ref and test it on each call, because they can still fire after this
    // handler is gone.
    const engine::Ref<TeenPattiPrivateHandler> self(this);
    const bool slides = followSlider([self](float v) {
        if (self)
            self->showBoot(QString::number(std::lround(v)));
    });
    // The typed field is hooked up only when followSlider returned true.
    if (slides && bootinputfield)
        bootinputfield->onValueChanged.addListener([self](const QString& typed) {
            if (self)
                self->showBoot(typed);
        });
}

void TeenPattiPrivateHandler::onEnable() {
    fitToWallet();
    if (!slider)
        return;
    // Set without notifying, so the slider listener does not run and showBoot has to be called by
    // hand on the next line.
    slider->setValueWithoutNotify(1.0f);
    showBoot(QStringLiteral("1"));
}

void TeenPattiPrivateHandler::showBoot(const QString& boot) {
    boot_value = boot.trimmed();
    // Text that is not a whole boot, such as an empty field, shows zero amounts, while boot_value
    // still keeps what was typed.
    const engine::Money chosen = engine::Money::fromWhole(TeenPattiRules::wholeBoot(boot_value).value_or(0));
    setText(valueText, QStringLiteral("Boot Amount: ") + money(chosen));
    // For a boot of 10 this shows 10 * 32 = 320, and the pot limit below shows 10 * 256 = 2560.
    setText(maxbet, QStringLiteral("Max Blind: ") + money(chosen * maxBlindTimes));
    setText(potvalue, QStringLiteral("Pot Limit: ") + money(chosen * potLimitTimes));
}

void TeenPattiPrivateHandler::createtable() {
    if (m_sending)
        return;
    // A refused boot returns before m_sending is set, so the player can change it and press again.
    const std::optional<int> boot = allowed(boot_value);
    if (!boot)
        return;
    m_sending = true;
    const std::function<void(const TeenPattiRootObject&)> keep = [](const TeenPattiRootObject& made) {
        engine::PreferenceStore::setString(QStringLiteral("table_id"), QString::number(made.table_id));
        engine::PreferenceStore::setString(QStringLiteral("create"), QStringLiteral("create"));
    };
    startRoutine(createTable<TeenPattiRootObject>(TeenPattiEndpoints::PrivateTable, *boot, keep));
}

void TeenPattiPrivateHandler::JoinTPPrivate() {
    if (m_sending || !joincode)
        return;
    const QString code = joincode->text();
    // A code made only of blanks counts as no code.
    if (code.trimmed().isEmpty())
        return;
    m_sending = true;
    startRoutine(join(code));
}

void TeenPattiPrivateHandler::declareFields(engine::FieldList& fields) {
    BootPanel::declareFields(fields);
    fields.ref("potvalue", potvalue);
    fields.ref("maxbet", maxbet);
    fields.ref("joincode", joincode);
    fields.value("boot_value", boot_value);
}

// The code is taken by value so that the coroutine owns a copy that stays valid across co_await.
engine::Routine TeenPattiPrivateHandler::join(QString code) {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()},
                               {QStringLiteral("table_id"), code}};
    const std::optional<joinTPRootObject> reply = co_await core::WebRequest::postForm<joinTPRootObject>(
        core::Configuration::url(core::Endpoints::teenpattijointable), form, QStringLiteral("Error"));
    // Cleared before the reply is judged, so a failed join can be tried again.
    m_sending = false;
    // No reply, or a code other than 200 and 406, ends the join before anything is stored.
    if (!reply || (reply->code != 200 && reply->code != 406))
        co_return;
    engine::PreferenceStore::setString(QStringLiteral("table_id"), code);
    engine::PreferenceStore::setString(QStringLiteral("join"), QStringLiteral("join"));
    // The id and the join entry are saved before the table opens, so they are already in place by
    // then.
    engine::PreferenceStore::save();
    openChosenTable(table.get(), choice.get());
}

} // namespace cardtables
