/*
 * Tells a click from a long press on one button. start() wires the button's click to released(),
 * update() times the press each frame and raises TrySetAutoEvent once it has lasted holdSeconds,
 * and released() raises ClickEvent unless that press asked for auto. m_autoAsked carries the
 * answer from update() to the release.
 */
#include "slotkit/SpinButtonBehavior.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/Log.h"

namespace slotkit {

void SpinButtonBehavior::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("autoText", autoText);
    fields.ref("button", button);
    fields.value("holdForAuto", holdForAuto);
}

void SpinButtonBehavior::start() {
    if (!button)
        button = gameObject()->getComponent<engine::Button>();
    if (button) {
        const engine::Ref<SpinButtonBehavior> self(this);
        button->onClick.addListener([self] {
            if (self)
                self->released();
        });
    }
    showAuto(false);
}

// The press is watched frame by frame; the click that ends it is the release.
void SpinButtonBehavior::update() {
    const bool down = button && button->isPressed();
    // A press that ends without a click would leave m_autoAsked set, so each new press clears it.
    if (down && !m_down) {
        m_downTime = engine::Time::time();
        m_autoAsked = false;
    }
    m_down = down;
    // m_autoAsked keeps this to one event per press: held from 5.0 s, it fires in the first frame
    // at 7.0 s or later.
    if (down && holdForAuto && !m_autoAsked && engine::Time::time() - m_downTime >= holdSeconds) {
        m_autoAsked = true;
        TrySetAutoEvent.invoke(true);
    }
}

void SpinButtonBehavior::released() {
    qCInfo(lcSlotKit).noquote() << gameObject()->name() + " SpinType: auto - " +
                                       (m_autoAsked ? "true" : "false")
                                << " Was up.";
    const bool asked = m_autoAsked;
    m_autoAsked = false;
    m_down = false;
    if (!asked)
        ClickEvent.invoke();
}

void SpinButtonBehavior::showAuto(bool autoOn) {
    if (autoText)
        autoText->setText(autoOn        ? QStringLiteral("AUTO")
                          : holdForAuto ? QStringLiteral("Hold for AutoSpin")
                                        : QString());
}

} // namespace slotkit
