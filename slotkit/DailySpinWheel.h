#pragma once

#include "engine/scene/Ref.h"
#include "slotkit/PopUpsController.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace slotkit {

class DailySpinController;

// The fortune wheel's window: the day's one spin turns the wheel a few times and stops with the drawn
// sector under the pointer at the top, then adds its coins to the purse.
class DailySpinWheel : public engine::Cloneable<DailySpinWheel, PopUpsController> {
public:
    // Coins per sector; sector k sits k sector widths round from the top.
    std::vector<int> sectors{100, 500, 200, 1000, 300, 2000, 400, 5000};
    float spinTime = 3.0f;
    int turns = 4;
    engine::Ref<DailySpinController> controller;
    engine::Ref<engine::GameObject> wheel;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> resultText;

    // The wheel's angle, in degrees, that puts sector k under the pointer after the given whole turns.
    static float stopAngle(int sector, int sectorCount, int turns);

    void Spin();
    bool spinning() const { return m_sector >= 0; }
    // The sector drawn for the spin under way; -1 without one.
    int Sector() const { return m_sector; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void setAngle(float degrees);
    void pay();
    void showState();

    int m_sector = -1;
    float m_elapsed = 0.0f;
    float m_target = 0.0f;
};

} // namespace slotkit
