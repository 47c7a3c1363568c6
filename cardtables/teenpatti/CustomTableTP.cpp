/*
 * Turns a boot picked on a slider or typed into a field into a request for a table. The slider's
 * listener keeps m_bootValue and the label in step. createtable() falls back on that value when
 * nothing is typed, and a choice that allowed() turns down sends nothing.
 */
#include "cardtables/teenpatti/CustomTableTP.h"

#include "cardtables/teenpatti/TeenPattiEndpoints.h"
#include "cardtables/teenpatti/TeenPattiRecords.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace cardtables {

void CustomTableTP::awake() {
    const engine::Ref<CustomTableTP> self(this);
    followSlider([self](float v) {
        // The listener may run after the panel is gone, so the Ref is tested before any member is
        // touched.
        if (!self)
            return;
        self->m_bootValue = int(std::lround(v));
        if (self->valueText)
            self->valueText->setText(QStringLiteral("Boot Value: ") + bootText(self->m_bootValue));
    });
}

void CustomTableTP::onEnable() {
    fitToWallet();
    if (!slider)
        return;
    slider->setValue(1.0f);
    // Set here too, so value and label are 1 whether or not setValue calls the listener.
    m_bootValue = 1;
    if (valueText)
        valueText->setText(QStringLiteral("Boot Value: ") + bootText(1));
}

// A typed boot goes before the slider's.
void CustomTableTP::createtable() {
    if (m_sending)
        return;
    const QString typed = bootinputfield ? bootinputfield->text().trimmed() : QString();
    const QString chosen = typed.isEmpty() ? QString::number(m_bootValue) : typed;
    const std::optional<int> boot =
        allowed(chosen, QStringLiteral("You cannot enter an amount greater than your wallet"));
    if (!boot)
        return;
    // Raised before the routine starts, so a second press is dropped.
    m_sending = true;
    startRoutine(createTable<joinTPRootObject>(TeenPattiEndpoints::CustomiseTable, *boot));
}

void CustomTableTP::declareFields(engine::FieldList& fields) {
    BootPanel::declareFields(fields);
    fields.value("m_bootValue", m_bootValue);
}

} // namespace cardtables
