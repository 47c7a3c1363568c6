#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"

#include <QColor>

namespace engine {
class Image;
}

namespace core {

class TabGroup;

// One tab of a TabGroup. Its background is the Image on its own object; it joins its group when it starts.
class TabButton : public engine::Cloneable<TabButton>,
                  public engine::IPointerClickHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
public:
    engine::Ref<TabGroup> tabGroup;
    // Shown while this tab is selected; optional.
    engine::Ref<engine::GameObject> window;
    engine::Listeners<> onTabSelected;
    engine::Listeners<> onTabDeselected;

    engine::Image* bg() const { return m_bg.get(); }

    void onPointerClick(engine::PointerEventData& event) override;
    void onPointerEnter(engine::PointerEventData& event) override;
    void onPointerExit(engine::PointerEventData& event) override;

    // Runs onTabSelected and shows the window; Deselect the opposite.
    void select();
    void deselect();
    void changeColor(const QColor& newColor);

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void start() override;

private:
    engine::Ref<engine::Image> m_bg;
};

} // namespace core
