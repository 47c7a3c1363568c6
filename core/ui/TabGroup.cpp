/*
 * Tracks the selected tab and recolours the strip around it. The buttons add themselves through
 * subscribe() and then report pointer events here. resetTabs() spares the button held in tab, so
 * tab must be updated before it runs.
 */
#include "core/ui/TabGroup.h"

#include "core/ui/TabButton.h"
#include "engine/scene/FieldList.h"

#include <algorithm>

namespace core {

void TabGroup::subscribe(TabButton* button) {
    if (button && std::find(tabButtons.begin(), tabButtons.end(), button) == tabButtons.end())
        tabButtons.emplace_back(button);
}

void TabGroup::onTabEnter(TabButton* button) {
    if (!button)
        return;
    if (!tab || tab.get() != button)
        button->changeColor(tabHover);
}

void TabGroup::onTabExit(TabButton*) {
    // The whole strip is reset, not just the button that was left, and the selected one keeps its
    // colour.
    resetTabs();
}

void TabGroup::onTabSelected(TabButton* button) {
    if (!button)
        return;
    // Clicking the selected tab again deselects and reselects it, so both of its events run.
    if (TabButton* previous = tab.get())
        previous->deselect();
    tab = button;
    button->select();
    resetTabs();
    button->changeColor(tabActive);
}

void TabGroup::resetTabs() {
    for (const engine::Ref<TabButton>& button : tabButtons)
        if (button && button.get() != tab.get())
            button->changeColor(tabIdle);
}

void TabGroup::deselectTabs() {
    tab = nullptr;
    for (const engine::Ref<TabButton>& button : tabButtons) {
        if (!button)
            continue;
        button->changeColor(tabIdle);
        button->deselect();
    }
}

void TabGroup::declareFields(engine::FieldList& fields) {
    fields.refs("tabButtons", tabButtons);
    fields.ref("tab", tab);
}

} // namespace core
