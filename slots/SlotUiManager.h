#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slots/UiPopUpsBounce.h"

#include <QColor>

namespace slots {

class MainLogic;

// The instant slot's pop-ups, background colours, win texts and the stop-delay marker.
class SlotUiManager : public engine::Cloneable<SlotUiManager> {
public:
    void ShowWinPopup();
    void ShowLowBalancePopUp();
    void showFreeSpinPopUp();
    void showFreeSpinWinPopUp();
    void ShowPayoutPanel();
    void ClosePayoutPanel();
    void setDefautBg();
    void setFreeSpinBg();
    // Moves the stop-delay marker over the reel and shows it.
    void SetReelSpeedPos(int reel);
    void hideReelSpeedMarker();
    // The main win text and the win pop-up's text: the amount with the currency sign, or nothing.
    void showWin(engine::Money amount);
    void clearWin();

    engine::Ref<engine::GameObject> MainPopUpPanel;
    engine::Ref<engine::GameObject> PayoutPanel;
    engine::Ref<MainLogic> _SlotMainLogic;
    engine::Ref<engine::Image> mainUiBg;
    QColor defaultBgCol{18, 24, 38};
    QColor freeSpinBgCol{74, 20, 90};
    engine::Ref<UiPopUpsBounce> winPopUp;
    engine::Ref<UiPopUpsBounce> lowBalancePopUp;
    engine::Ref<UiPopUpsBounce> freeSpinPopUp;
    engine::Ref<UiPopUpsBounce> freeSpinWinPopUp;
    engine::Ref<engine::GameObject> ReelSpeedTrigger;
    engine::Ref<engine::Text> winTextPopUp;
    engine::Ref<engine::Text> mainWintext;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    void tweenBackground(const QColor& to);
};

} // namespace slots
