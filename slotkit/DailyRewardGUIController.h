#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace slotkit {

class DailyRewardController;
class DailyRewardLine;

// The daily reward window: one line per day, a button that takes the ready reward, and a text that names
// the coins taken or the time to the next reward.
class DailyRewardGUIController : public engine::Cloneable<DailyRewardGUIController> {
public:
    engine::Ref<DailyRewardController> controller;
    std::vector<engine::Ref<DailyRewardLine>> lines;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Text> infoText;

    void Refresh();

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    int m_takenDay = -1;
    int m_takenCoins = 0;
};

} // namespace slotkit
