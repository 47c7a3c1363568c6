/*
 * Keeps at most one tab selected and recolours the buttons as the pointer enters, leaves or clicks
 * them. Buttons join through Subscribe, and entries whose button is gone are skipped.
 */
#include "core/TabGroup.h"

#include "core/TabButton.h"
#include "engine/FieldList.h"

#include <algorithm>

void TabGroup::Subscribe(TabButton* button) {
    if (button && std::find(tabButtons.begin(), tabButtons.end(), button) == tabButtons.end())
        tabButtons.emplace_back(button);
}

void TabGroup::OnTabEnter(TabButton* button) {
    if (!button)
        return;
    if (!tab || tab.get() != button)
        button->ChangeColor(tabHover);
}

void TabGroup::OnTabExit(TabButton*) {
    ResetTabs();
}

void TabGroup::OnTabSelected(TabButton* button) {
    if (!button)
        return;
    // Clicking the selected tab again also passes here, so it is deselected and then selected
    // anew.
    if (TabButton* previous = tab.get())
        previous->Deselect();
    tab = button;
    button->Select();
    // Needs the new tab already stored, since ResetTabs spares only that one; the previous tab
    // turns idle here.
    ResetTabs();
    button->ChangeColor(tabActive);
}

void TabGroup::ResetTabs() {
    for (const Ref<TabButton>& button : tabButtons)
        if (button && button.get() != tab.get())
            button->ChangeColor(tabIdle);
}

void TabGroup::DeselectTabs() {
    tab = nullptr;
    for (const Ref<TabButton>& button : tabButtons) {
        if (!button)
            continue;
        button->ChangeColor(tabIdle);
        button->Deselect();
    }
}

void TabGroup::declareFields(FieldList& fields) {
    fields.refs("tabButtons", tabButtons);
    fields.ref("tab", tab);
}
