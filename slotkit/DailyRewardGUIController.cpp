/*
 * Mirrors the reward controller in a window. A click on the button only asks the controller to
 * apply the reward; the event that comes back stores what was taken and calls Refresh. Refresh
 * sets the lines, the button and the text from the controller's current state, so it can be called
 * at any time.
 */
#include "slotkit/DailyRewardGUIController.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/DailyRewardController.h"
#include "slotkit/DailyRewardLine.h"

namespace slotkit {

void DailyRewardGUIController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("controller", controller);
    fields.refs("lines", lines);
    fields.ref("getButton", getButton);
    fields.ref("infoText", infoText);
}

void DailyRewardGUIController::start() {
    // The listeners test this Ref, so a call that comes after the component is gone does nothing.
    const engine::Ref<DailyRewardGUIController> self(this);
    if (controller) {
        controller->RewardAvailableEvent.addListener([self](int) {
            if (self)
                self->Refresh();
        });
        controller->ApplyRewardEvent.addListener([self](int day, int coins) {
            if (!self)
                return;
            self->m_takenDay = day;
            self->m_takenCoins = coins;
            self->Refresh();
        });
    }
    if (getButton)
        getButton->onClick.addListener([self] {
            if (self && self->controller)
                self->controller->ApplyReward();
        });
    // The controller may have announced a reward before the listeners were added, so its state is
    // read once here.
    Refresh();
}

void DailyRewardGUIController::Refresh() {
    if (!controller)
        return;
    const std::optional<int> ready = controller->RewardDay();
    const int next = ready.value_or(controller->NextRewardDay());
    for (std::size_t i = 0; i < lines.size() && i < controller->rewards.size(); ++i) {
        if (!lines[i])
            continue;
        const int day = int(i);
        const auto state = ready && day == *ready ? DailyRewardLine::State::Ready
                           : day < next           ? DailyRewardLine::State::Taken
                                                  : DailyRewardLine::State::Locked;
        lines[i]->Show(day, controller->rewards[i], state);
    }
    if (getButton)
        getButton->setInteractable(ready.has_value());
    if (!infoText)
        return;
    if (ready) {
        infoText->setText(QStringLiteral("Day %1 reward ready").arg(*ready + 1));
    } else if (m_takenDay >= 0) {
        infoText->setText(QStringLiteral("Day %1: %2 coins").arg(m_takenDay + 1).arg(m_takenCoins));
    } else {
        // For example, 3725 seconds left read 01:02:05.
        const qint64 rest = controller->RestTime();
        infoText->setText(QStringLiteral("Next reward in %1:%2:%3")
                              .arg(rest / 3600, 2, 10, QLatin1Char('0'))
                              .arg(rest / 60 % 60, 2, 10, QLatin1Char('0'))
                              .arg(rest % 60, 2, 10, QLatin1Char('0')));
    }
}

} // namespace slotkit
