#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace roulette {

class BetPool;
class RouletteManager;

// The table's own buttons and panels. Roll turns the wheel; clear, undo and rebet ask the table's
// controller, which changes the table only on the server's replies. The buttons are live only while the
// round takes bets and no cancel or repeat is on its way.
class SceneRoulette : public engine::Cloneable<SceneRoulette> {
public:
    static constexpr float PanelSeconds = 0.6f;

    engine::Ref<RouletteManager> manager;
    engine::Ref<BetPool> pool;
    engine::Ref<engine::Button> clearButton, undoButton, rebetButton, rollButton;

    void OnButtonRoll();
    void OnButtonClear();
    void OnButtonUndo();
    void OnButtonRebet();
    // Panels: grows one open (back-out), shrinks one closed (back-in), or shows one at once.
    void buttonclick(engine::GameObject* panel);
    void buttoncancel(engine::GameObject* panel);
    void buttonclickedbg(engine::GameObject* panel);

    // Betting opens: the last round's bets may be repeated.
    void EnableBets();
    // A bet or a repeat was booked, or the wheel turns: no repeat in this round.
    void hideRebet();
    // The buttons as the round allows: open while it takes bets here, busy while a cancel or repeat runs.
    void refreshButtons(bool open, bool busy, bool spinning);

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    bool m_rebetShown = false;
};

} // namespace roulette
