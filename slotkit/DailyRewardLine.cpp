/*
 * Shows one reward day as two texts and a background colour chosen by its state.
 */
#include "slotkit/DailyRewardLine.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slotkit {

void DailyRewardLine::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("dayText", dayText);
    fields.ref("coinsText", coinsText);
    fields.ref("background", background);
}

// Each part is optional and skipped when unset, while the state is stored in any case for
// ShownState. Days count from 0, so day 0 reads "Day 1".
void DailyRewardLine::Show(int day, int coins, State state) {
    m_state = state;
    if (dayText)
        dayText->setText(QStringLiteral("Day %1").arg(day + 1));
    if (coinsText)
        coinsText->setText(QString::number(coins));
    if (background)
        background->setColor(state == State::Ready   ? QColor(226, 176, 40)
                             : state == State::Taken ? QColor(60, 120, 70)
                                                     : QColor(60, 50, 90));
}

} // namespace slotkit
