/*
 * Keeps a chosen boot within the stored wallet, first by limiting the slider and then by judging
 * the chosen text, with a toast when it is refused. The wallet is read afresh for both steps, so a
 * balance that changed after the slider was fitted still counts. The m_sending flag is shared with
 * createTable(), which clears it when a reply arrives.
 */
#include "cardtables/teenpatti/BootPanel.h"

#include "cardtables/Log.h"
#include "cardtables/teenpatti/TeenPattiRules.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace cardtables {

bool BootPanel::followSlider(std::function<void(float)> onValue) {
    if (!slider) {
        qCWarning(lcCardTables) << "Slider is not assigned.";
        return false;
    }
    // The callback is moved into the listener, so whatever it captures must stay valid for as long
    // as the slider can call it.
    slider->onValueChanged.addListener(std::move(onValue));
    return true;
}

std::optional<int> BootPanel::allowed(const QString& chosen, const QString& aboveWallet) {
    const engine::Money wallet = core::CommonUtil::storedWallet();
    const std::optional<int> boot = TeenPattiRules::bootWithin(chosen, wallet);
    if (!boot) {
        const std::optional<engine::Money> asked = engine::Money::parse(chosen);
        // The special message needs an amount that can be read and is too high. With a wallet of
        // 50, "80" gets aboveWallet if one was passed, while "0" gets the range message.
        const bool above = !aboveWallet.isEmpty() && asked && *asked > wallet;
        core::CommonUtil::showToast(above ? aboveWallet
                                          : QStringLiteral("Choose a boot from 1 up to your wallet"));
    }
    return boot;
}

QString BootPanel::bootText(int whole) {
    return core::CommonUtil::money(engine::Money::fromWhole(whole));
}

void BootPanel::fitToWallet() {
    const engine::Money wallet = core::CommonUtil::storedWallet();
    if (chipstext1)
        chipstext1->setText(QStringLiteral("You have ") + core::CommonUtil::money(wallet) +
                            QStringLiteral(" chips"));
    // The wallet line is already filled by now, so a panel without a slider still shows the
    // balance.
    if (!slider)
        return;
    // One ceiling serves both the slider and its label, so they cannot disagree. It is at least 1,
    // which keeps the maximum from falling below the minimum even with an empty wallet.
    const int ceiling = TeenPattiRules::bootCeiling(wallet);
    slider->setWholeNumbers(true);
    slider->setMinValue(1.0f);
    slider->setMaxValue(float(ceiling));
    if (minvalue)
        minvalue->setText(bootText(1));
    if (maxvalue)
        maxvalue->setText(bootText(ceiling));
}

// Closing the panel stops the request with the panel's routines; the next one must still be allowed.
void BootPanel::onDisable() {
    m_sending = false;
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
