/*
 * Turns clicks on the hold buttons into a list of held buttons, oldest first. Each click updates
 * that list, then rebuilds the per-reel flags and the multiplier from it, and finally tells the
 * listeners, who therefore see all three in step.
 */
#include "slotkit/HoldFeature.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Text.h"
#include "slotkit/SceneButton.h"

#include <algorithm>

namespace slotkit {

void HoldFeature::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("multiplierText", multiplierText);
    fields.refs("holdButtons", holdButtons);
    fields.value("multiplier", m_multiplier);
}

void HoldFeature::start() {
    const engine::Ref<HoldFeature> self(this);
    for (const engine::Ref<SceneButton>& button : holdButtons)
        if (button)
            button->clickEvent.addListener([self](SceneButton* pressed) {
                if (self)
                    self->ClickEvenHandler(pressed);
            });
    m_pressed.clear();
    m_holdReels.assign(holdButtons.size(), false);
}

void HoldFeature::ClickEvenHandler(SceneButton* button) {
    if (!button)
        return;
    // The button is taken out first whatever its state: a released one is then gone, and a pressed
    // one is added again at the end without a duplicate.
    std::erase_if(m_pressed, [button](const engine::Ref<SceneButton>& held) { return held.get() == button; });
    if (button->Pressed()) {
        // With maxHold 2 and A, B held, pressing C releases A and leaves B, C. The empty check
        // protects front() when maxHold is 0; the new button is then released below.
        if (int(m_pressed.size()) >= maxHold && !m_pressed.empty()) {
            if (m_pressed.front())
                m_pressed.front()->Release();
            m_pressed.erase(m_pressed.begin());
        }
        if (maxHold > 0)
            m_pressed.emplace_back(button);
        else
            button->Release();
    }
    m_holdReels.assign(holdButtons.size(), false);
    for (std::size_t i = 0; i < holdButtons.size(); ++i)
        m_holdReels[i] =
            std::any_of(m_pressed.begin(), m_pressed.end(),
                        [&](const engine::Ref<SceneButton>& held) { return held == holdButtons[i]; });
    m_multiplier = GetMultiplier();
    for (const engine::Ref<engine::Text>& text : multiplierText)
        if (text)
            text->setText(QStringLiteral("x") + QString::number(m_multiplier));
    ChangeBetMultiplierEvent.invoke(m_multiplier);
}

int HoldFeature::GetMultiplier() const {
    int value = 1;
    switch (m_pressed.size()) {
    case 0:
        return 1;
    case 1:
        value = betMultiplier_1;
        break;
    case 2:
        value = betMultiplier_2;
        break;
    case 3:
        value = betMultiplier_3;
        break;
    default:
        value = betMultiplier_4;
        break;
    }
    // Configured values below 2 count as no multiplier, so the result is at least 1.
    return value < 2 ? 1 : value;
}

} // namespace slotkit
