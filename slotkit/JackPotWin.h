#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QColor>

#include <vector>

namespace engine {
class Text;
}

namespace slotkit {

class CoinProcAnim;
class JackPotController;

// A jackpot win shown on the board it is created under: the board's win pictures on, and its title and a
// copy of its amount flashing (the alpha follows (cos + 1) / 2 over 1 s) until the display is destroyed,
// which puts the board back as it was. Meanwhile the board's fountains jump in turn, half a second apart,
// each with coinsClip 0.2 s later, and 2 s pass after the last before the first jumps again.
class JackPotWin : public engine::Cloneable<JackPotWin> {
public:
    engine::AudioClip coinsClip;
    engine::Ref<engine::Text> jackPotAmountTemp;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine fountains();

    engine::Ref<JackPotController> m_board;
    std::vector<engine::Ref<engine::Text>> m_rend;
    std::vector<QColor> m_colors;
    std::vector<engine::Ref<CoinProcAnim>> m_coinsFountains;
};

} // namespace slotkit
