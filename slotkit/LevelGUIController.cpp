/*
 * Mirrors the player's level and progress into two texts and a bar. start subscribes to the
 * player's change and load events, then draws the current values itself, so the display is right
 * before any event comes. Both kinds of event end in the same drawing methods; only a level change
 * can also raise the reward message.
 */
#include "slotkit/LevelGUIController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slotkit/GuiController.h"
#include "slotkit/SlotPlayer.h"

#include <algorithm>

namespace slotkit {

// Pads to four characters with one decimal: 7.5 gives "07.5", while 100 needs five and gives
// "100.0".
QString LevelGUIController::progressLabel(float progress) {
    return QStringLiteral("%1").arg(double(progress), 4, 'f', 1, QLatin1Char('0'));
}

void LevelGUIController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("levelText", levelText);
    fields.ref("progressText", progressText);
    fields.ref("progressBar", progressBar);
}

void LevelGUIController::start() {
    SlotPlayer* player = SlotPlayer::Instance();
    if (!player)
        return;
    const engine::Ref<LevelGUIController> self(this);
    player->ChangeLevelEvent.addListener([self](int level, qint64 reward, bool useReward) {
        if (!self)
            return;
        self->showLevel(level);
        if (useReward && reward > 0)
            self->showReward(level, reward);
    });
    player->LoadLevelEvent.addListener([self](int level) {
        if (self)
            self->showLevel(level);
    });
    player->ChangeLevelProgressEvent.addListener([self](float progress) {
        if (self)
            self->showProgress(progress);
    });
    player->LoadLevelProgressEvent.addListener([self](float progress) {
        if (self)
            self->showProgress(progress);
    });
    showLevel(player->Level());
    showProgress(player->LevelProgress());
}

void LevelGUIController::showLevel(int level) {
    if (levelText)
        levelText->setText(QStringLiteral("Level %1").arg(level));
}

void LevelGUIController::showProgress(float progress) {
    if (progressText)
        progressText->setText(progressLabel(progress));
    if (progressBar) {
        engine::RectTransform* bar = progressBar->gameObject()->rectTransform();
        // Progress is a percentage: 50 on a bar 200 wide gives 100. Only the bar is clamped, so
        // 130 fills it at 200 while the text reads "130.0".
        const float width = progressBarWidth * std::clamp(progress, 0.0f, 100.0f) / 100.0f;
        bar->setSizeDelta(QVector2D(width, bar->sizeDelta().y()));
    }
}

void LevelGUIController::showReward(int level, qint64 reward) {
    GuiController* gui = GuiController::instance();
    if (!gui)
        return;
    // The three handlers are empty because the message only informs; whichever button is pressed,
    // nothing is booked here.
    gui->showMessageWithYesNoCloseButton(
        QStringLiteral("Level %1").arg(level), QStringLiteral("Level up reward: %1 coins").arg(reward), [] {},
        [] {}, [] {});
}

} // namespace slotkit
