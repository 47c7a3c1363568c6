/*
 * Plays the daily spin: draws a sector, turns the wheel to it and pays its coins. Spin spends the
 * controller's spin and fixes the sector and the target angle before anything moves; update eases
 * the wheel there and then calls pay. The close button does nothing during a turn, and onDestroy
 * pays if the window goes away anyway. showState sets the buttons and the text, and runs again on
 * each idle frame to keep the countdown current.
 */
#include "slotkit/DailySpinWheel.h"

#include "engine/format/Money.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/DailySpinController.h"
#include "slotkit/DealSaleGUIController.h"
#include "slotkit/Log.h"
#include "slotkit/SlotMenuController.h"
#include "slotkit/SlotPlayer.h"

#include <QQuaternion>

#include <algorithm>
#include <cmath>

namespace slotkit {

// The angles are negative: sector 2 of 8 after 5 turns is -1800 - 90 = -1890 degrees. The limits
// avoid a division by zero without sectors and count negative turns as none.
float DailySpinWheel::stopAngle(int sector, int sectorCount, int turns) {
    const float step = 360.0f / float(std::max(sectorCount, 1));
    return -360.0f * float(std::max(turns, 0)) - step * float(sector);
}

void DailySpinWheel::declareFields(engine::FieldList& fields) {
    PopUpsController::declareFields(fields);
    fields.ref("controller", controller);
    fields.ref("wheel", wheel);
    fields.ref("spinButton", spinButton);
    fields.ref("closeButton", closeButton);
    fields.ref("resultText", resultText);
    fields.value("Sector", m_sector);
}

void DailySpinWheel::awake() {
    PopUpsController::awake();
    const engine::Ref<DailySpinWheel> self(this);
    if (spinButton)
        spinButton->onClick.addListener([self] {
            if (self)
                self->Spin();
        });
    if (closeButton)
        closeButton->onClick.addListener([self] {
            if (self && !self->spinning())
                self->closeWindow();
        });
    // Opening turns every control of the window on: the spin button then shows again whether a spin is there.
    openEvent.addListener([self](PopUpsController*) {
        if (self)
            self->showState();
    });
    showState();
}

// ApplySpin is tested last because it spends the day's spin, which a wheel that is turning or has
// no sectors must not use up.
void DailySpinWheel::Spin() {
    if (spinning() || sectors.empty() || !controller || !controller->ApplySpin())
        return;
    m_sector = engine::RandomSource::shared().range(0, int(sectors.size()));
    m_elapsed = 0.0f;
    m_target = stopAngle(m_sector, int(sectors.size()), turns);
    qCDebug(lcSlotKit) << "daily spin, sector" << m_sector;
    if (resultText)
        resultText->setText(QStringLiteral("Good luck!"));
    showState();
}

void DailySpinWheel::update() {
    if (!spinning()) {
        showState();
        return;
    }
    m_elapsed += engine::Time::deltaTime();
    // Halfway through the time the wheel has covered 0.875 of its way (1 - 0.5 cubed). The clamp
    // ends t at exactly 1, so the wheel stops on m_target however long the last frame was.
    const float t = std::clamp(m_elapsed / std::max(spinTime, 0.01f), 0.0f, 1.0f);
    // Eases out: fast at first, slowing to a stop on the sector.
    setAngle(m_target * (1.0f - std::pow(1.0f - t, 3.0f)));
    if (t >= 1.0f)
        pay();
}

void DailySpinWheel::onDestroy() {
    // A window closed while the wheel turns still pays the spin the day is spent on.
    if (spinning())
        pay();
    PopUpsController::onDestroy();
}

void DailySpinWheel::setAngle(float degrees) {
    if (wheel)
        wheel->transform()->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 0, 1, degrees));
}

void DailySpinWheel::pay() {
    const int coins = sectors[std::size_t(m_sector)];
    // Clearing the sector ends the spin, so neither the next update nor onDestroy pays it again.
    m_sector = -1;
    if (SlotPlayer* purse = SlotPlayer::Instance())
        purse->AddCoins(engine::Money::fromWhole(coins));
    if (resultText)
        resultText->setText(
            QStringLiteral("You won %1 %2").arg(coins).arg(SlotMenuController::GetMoneyName(coins)));
    if (spinButton)
        spinButton->setInteractable(false);
}

void DailySpinWheel::showState() {
    const bool have = controller && controller->HaveDailySpin();
    if (spinButton)
        spinButton->setInteractable(have && !spinning() && isVisible() && !isClosing());
    if (closeButton)
        closeButton->setInteractable(!spinning() && isVisible() && !isClosing());
    // A win message stays until the next spin replaces it. It is recognised by the opening words
    // that pay writes, so the two texts must be changed together.
    if (!resultText || spinning() || resultText->text().startsWith(QStringLiteral("You won")))
        return;
    resultText->setText(have ? QStringLiteral("Spin the wheel once a day")
                             : QStringLiteral("Next spin in ") +
                                   DealSaleGUIController::restText(controller ? controller->RestTime() : 0));
}

} // namespace slotkit
