/*
 * Passes the pointer events of one card to the manager under its cardId and keeps no drag state
 * itself; without a manager the events do nothing.
 */
#include "rummy/table/HandCardView.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Image.h"
#include "rummy/table/GameManager.h"

namespace rummy {

void HandCardView::onPointerClick(engine::PointerEventData&) {
    if (manager)
        manager->tapCard(cardId);
}

void HandCardView::onBeginDrag(engine::PointerEventData&) {
    if (manager)
        manager->beginDrag(cardId);
}

void HandCardView::onDrag(engine::PointerEventData& event) {
    if (manager)
        manager->dragCard(cardId, QVector2D(event.delta));
}

// If nothing was hit the target is null; releaseCard then finds no match and lays a moved card
// back in the row.
void HandCardView::onEndDrag(engine::PointerEventData& event) {
    if (manager)
        manager->releaseCard(cardId, event.hit.get());
}

void HandCardView::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("manager", manager);
    fields.ref("face", face);
    fields.ref("jokerBadge", jokerBadge);
    fields.value("cardId", cardId);
    fields.value("raised", raised);
}

} // namespace rummy
