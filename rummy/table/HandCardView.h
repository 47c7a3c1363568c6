#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace rummy {

class GameManager;

// One card of the player's hand on the table: a tap raises or lowers it, a drag carries it to another
// card, a new group, the open pile or the finish slot. The hand manager decides what each does.
class HandCardView : public engine::Cloneable<HandCardView>,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    int cardId = 0;
    engine::Ref<GameManager> manager;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::GameObject> jokerBadge;
    bool raised = false;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onPointerClick(engine::PointerEventData& event) override;
    void onBeginDrag(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
    void onEndDrag(engine::PointerEventData& event) override;
};

} // namespace rummy
