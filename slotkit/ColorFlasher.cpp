/*
 * Swings a graphic's colour between its own and a flash colour, then puts the original back. Both
 * components save the colour first, add up the frame time and set the result of flashColorAt each
 * frame. They differ in what ends the flashing: ColorFlasher stops after its duration or when
 * disabled, FlashColorComponent only when disabled.
 */
#include "slotkit/ColorFlasher.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace slotkit {

QColor flashColorAt(const QColor& original, const QColor& flashColor, float period, float t) {
    if (period <= 0.0f)
        return original;
    // The share rises to 1 at half a period and falls back to 0: with period 0.4, t 0.3 gives
    // phase 0.75 and share 0.5.
    const float phase = std::fmod(std::max(t, 0.0f), period) / period;
    const float share = phase < 0.5f ? phase * 2.0f : (1.0f - phase) * 2.0f;
    auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(
        mix(original.redF(), flashColor.redF()), mix(original.greenF(), flashColor.greenF()),
        mix(original.blueF(), flashColor.blueF()), mix(original.alphaF(), flashColor.alphaF()));
}

void ColorFlasher::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("graphic", graphic);
    fields.value("flashing", m_flashing);
}

void ColorFlasher::Flash() {
    if (!graphic)
        return;
    // A flash asked during a flash starts over from the true colour, not from a mid-flash one.
    if (!m_flashing)
        m_original = graphic->color();
    m_elapsed = 0.0f;
    m_flashing = true;
}

void ColorFlasher::update() {
    if (!m_flashing)
        return;
    if (!graphic) {
        m_flashing = false;
        return;
    }
    m_elapsed += engine::Time::deltaTime();
    if (m_elapsed >= duration)
        stop();
    else
        graphic->setColor(flashColorAt(m_original, flashColor, period, m_elapsed));
}

// No update follows while disabled, so the flash ends here instead of leaving a mid-flash colour.
void ColorFlasher::onDisable() {
    if (m_flashing)
        stop();
}

void ColorFlasher::stop() {
    m_flashing = false;
    if (graphic)
        graphic->setColor(m_original);
}

// The colour is saved anew on each enable, so one set while disabled is the one restored later.
void FlashColorComponent::onEnable() {
    m_graphic = gameObject()->getComponent<engine::Graphic>();
    if (m_graphic)
        m_original = m_graphic->color();
    m_elapsed = 0.0f;
}

void FlashColorComponent::update() {
    if (!m_graphic)
        return;
    m_elapsed += engine::Time::deltaTime();
    m_graphic->setColor(flashColorAt(m_original, flashColor, period, m_elapsed));
}

void FlashColorComponent::onDisable() {
    if (m_graphic)
        m_graphic->setColor(m_original);
}

} // namespace slotkit
