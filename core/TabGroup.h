#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <QColor>

#include <vector>

class TabButton;

// A strip of tab buttons with one selected tab: idle, hover and active background colours, and the
// selected tab's window shown while the others' are hidden.
class TabGroup : public Cloneable<TabGroup> {
public:
    std::vector<Ref<TabButton>> tabButtons;
    QColor tabIdle{Qt::white};
    QColor tabHover{Qt::lightGray};
    QColor tabActive{Qt::gray};
    QColor tabDeactive{Qt::darkGray};
    // The selected tab, or none.
    Ref<TabButton> tab;

    // Adds the button once.
    void Subscribe(TabButton* button);
    // Hover colour, unless the button is the selected one.
    void OnTabEnter(TabButton* button);
    void OnTabExit(TabButton* button);
    // Deselects the previous tab, selects this one and gives it the active colour.
    void OnTabSelected(TabButton* button);
    // Every button but the selected one gets the idle colour.
    void ResetTabs();
    // No tab selected: every button idle and deselected.
    void DeselectTabs();

protected:
    void declareFields(FieldList& fields) override;
};
