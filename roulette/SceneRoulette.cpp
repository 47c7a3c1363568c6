/*
 * Passes the table's button presses on to the manager, opens and closes panels with scale tweens,
 * and sets which buttons are usable. The press handlers do nothing while no manager is set.
 * EnableBets and hideRebet only record whether a repeat is offered; the rebet button follows at
 * the next refreshButtons call.
 */
#include "roulette/SceneRoulette.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "roulette/BetPool.h"
#include "roulette/RouletteManager.h"

namespace roulette {

void SceneRoulette::OnButtonRoll() {
    if (manager)
        manager->spin();
}

void SceneRoulette::OnButtonClear() {
    if (manager)
        manager->Cancel_Bet();
}

void SceneRoulette::OnButtonUndo() {
    if (manager)
        manager->undoLastBet();
}

void SceneRoulette::OnButtonRebet() {
    if (manager)
        manager->Place_Previous_Bet();
}

void SceneRoulette::buttonclick(engine::GameObject* panel) {
    if (!panel)
        return;
    engine::Transform* view = panel->transform();
    panel->setActive(true);
    // Starts from zero so the tween has the whole way to grow.
    view->setLocalScale(QVector3D());
    engine::Tweens::scale(view, 1.0f, PanelSeconds).setEase(engine::Ease::OutBack);
}

void SceneRoulette::buttoncancel(engine::GameObject* panel) {
    if (!panel || !panel->activeSelf())
        return;
    // The callback runs when the tween ends, so it keeps a Ref and checks it before touching the
    // panel.
    const engine::Ref<engine::GameObject> held(panel);
    engine::Tweens::scale(panel->transform(), 0.0f, PanelSeconds)
        .setEase(engine::Ease::InBack)
        .onComplete([held] {
            if (!held)
                return;
            held->setActive(false);
            // Restores full size once hidden, because buttonclickedbg activates a panel without
            // setting its scale.
            held->transform()->setLocalScale(QVector3D(1.0f, 1.0f, 1.0f));
        });
}

void SceneRoulette::buttonclickedbg(engine::GameObject* panel) {
    if (panel)
        panel->setActive(true);
}

void SceneRoulette::EnableBets() {
    m_rebetShown = true;
}

void SceneRoulette::hideRebet() {
    m_rebetShown = false;
}

void SceneRoulette::refreshButtons(bool open, bool busy, bool spinning) {
    const bool live = open && !busy && !spinning;
    // A missing pool counts as no bets, which keeps undo and roll disabled.
    const bool placed = pool && !pool->empty();
    if (clearButton)
        clearButton->setInteractable(live);
    if (undoButton)
        undoButton->setInteractable(live && placed);
    if (rollButton)
        rollButton->setInteractable(live && placed);
    if (rebetButton) {
        // Hidden during a spin even if a repeat is still on offer.
        rebetButton->gameObject()->setActive(m_rebetShown && !spinning);
        rebetButton->setInteractable(live);
    }
}

void SceneRoulette::declareFields(engine::FieldList& fields) {
    fields.ref("manager", manager);
    fields.ref("pool", pool);
    fields.ref("clearButton", clearButton);
    fields.ref("undoButton", undoButton);
    fields.ref("rebetButton", rebetButton);
    fields.ref("rollButton", rollButton);
    fields.value("rebetShown", m_rebetShown);
}

} // namespace roulette
