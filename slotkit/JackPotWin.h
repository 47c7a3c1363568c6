#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QColor>

#include <vector>

namespace engine {
class Text;
}

namespace slotkit {

class JackPotController;

// A jackpot win shown on the board it is created under: the board's win pictures on, and its title and a
// copy of its amount flashing (the alpha follows (cos + 1) / 2 over 1 s) until the display is destroyed,
// which puts the board back as it was.
class JackPotWin : public engine::Cloneable<JackPotWin> {
public:
    engine::Ref<engine::Text> jackPotAmountTemp;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onDestroy() override;

private:
    engine::Ref<JackPotController> m_board;
    std::vector<engine::Ref<engine::Text>> m_rend;
    std::vector<QColor> m_colors;
};

} // namespace slotkit
