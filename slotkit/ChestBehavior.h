#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace slotkit {

class ChestMiniGamePU;
class CoinProcAnim;

// One chest of the chest game: a tap asks the game to open it; opened, it shows its coins and throws them
// out of its fountain and on to the purse.
class ChestBehavior : public engine::Cloneable<ChestBehavior> {
public:
    engine::Ref<ChestMiniGamePU> game;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> lid;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<CoinProcAnim> fountain;

    int Coins() const { return m_coins; }
    bool IsOpened() const { return m_opened; }
    void SetCoins(int coins) { m_coins = coins; }
    // Shows the coins and plays the fountain; once.
    void Open();

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;

private:
    int m_coins = 0;
    bool m_opened = false;
};

} // namespace slotkit
