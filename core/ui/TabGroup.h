#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QColor>

#include <vector>

namespace core {

class TabButton;

// A strip of tab buttons with one selected tab: idle, hover and active background colours, and the
// selected tab's window shown while the others' are hidden.
class TabGroup : public engine::Cloneable<TabGroup> {
public:
    std::vector<engine::Ref<TabButton>> tabButtons;
    QColor tabIdle{Qt::white};
    QColor tabHover{Qt::lightGray};
    QColor tabActive{Qt::gray};
    QColor tabDeactive{Qt::darkGray};
    // The selected tab, or none.
    engine::Ref<TabButton> tab;

    // Adds the button once.
    void subscribe(TabButton* button);
    // Hover colour, unless the button is the selected one.
    void onTabEnter(TabButton* button);
    void onTabExit(TabButton* button);
    // Deselects the previous tab, selects this one and gives it the active colour.
    void onTabSelected(TabButton* button);
    // Every button but the selected one gets the idle colour.
    void resetTabs();
    // No tab selected: every button idle and deselected.
    void deselectTabs();

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace core
