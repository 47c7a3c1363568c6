#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <vector>

namespace slots {

class MainLogic;
class SlotUiManager;

// Free spins: the split of the free-spin money into 2 to 8 spins, the wheel that turns to their count, and
// the series that plays them one after another.
class FreeSpinManager : public engine::Cloneable<FreeSpinManager> {
public:
    // Carves the money into freeSpinMoneyToGiveList and returns their sum, which is the money itself.
    engine::Money freeSpinTriggerCheck(engine::Money money);
    // Plays the wheel and then the series.
    void StartFreeSpin();
    bool seriesRunning() const { return m_seriesRunning; }

    engine::Ref<MainLogic> _slotManager;
    engine::Ref<SlotUiManager> uiManager;
    // The wheel's angle for k free spins at entry k - 1.
    std::vector<float> RotateStops{0, 51.4f, 102.8f, 154.3f, 205.7f, 257.1f, 308.6f, 0};
    int FreeSpinCount{0};
    std::vector<engine::Money> freeSpinMoneyToGiveList;
    bool FreeSpinRunning{false};
    bool isFreeSpinWheelRotating{false};
    engine::Ref<engine::Transform> wheelTransform;
    engine::Ref<engine::GameObject> mainWheelObj;
    engine::Ref<engine::CanvasGroup> freeSpinWheelGroup;
    engine::Ref<engine::GameObject> freeSpinObj;
    engine::Ref<engine::GameObject> freeSpinTxtObj;
    engine::Ref<engine::Text> freeSpinText;
    engine::Ref<engine::Text> freeSpinWintext;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine series();
    void showWheel();
    void turnWheel();
    void fadeWheel(float from, float to);

    bool m_seriesRunning{false};
};

} // namespace slots
