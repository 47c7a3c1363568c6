#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace slotkit {

// One day of the daily reward window: its day, its coins, and whether it is taken, ready or still to come.
class DailyRewardLine : public engine::Cloneable<DailyRewardLine> {
public:
    enum class State { Taken, Ready, Locked };

    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Image> background;

    void Show(int day, int coins, State state);
    State ShownState() const { return m_state; }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    State m_state = State::Locked;
};

} // namespace slotkit
