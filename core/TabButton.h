#pragma once

#include "engine/Cloneable.h"
#include "engine/EventHandlers.h"
#include "engine/Listeners.h"
#include "engine/Ref.h"

#include <QColor>

class Image;
class TabGroup;

// One tab of a TabGroup. Its background is the Image on its own object; it joins its group when it starts.
class TabButton : public Cloneable<TabButton>,
                  public IPointerClickHandler,
                  public IPointerEnterHandler,
                  public IPointerExitHandler {
public:
    Ref<TabGroup> tabGroup;
    // Shown while this tab is selected; optional.
    Ref<GameObject> window;
    Listeners<> onTabSelected;
    Listeners<> onTabDeselected;

    Image* bg() const { return m_bg.get(); }

    void onPointerClick(PointerEventData& event) override;
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;

    // Runs onTabSelected and shows the window; Deselect the opposite.
    void Select();
    void Deselect();
    void ChangeColor(const QColor& newColor);

protected:
    void declareFields(FieldList& fields) override;
    void awake() override;
    void start() override;

private:
    Ref<Image> m_bg;
};
