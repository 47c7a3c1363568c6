/*
 * Spreads one fill amount over two pictures at each update, moves the right one and shows or hides
 * the pointer; an unset reference skips just the part that needs it.
 */
#include "slotkit/ProgressSlider.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace slotkit {

void ProgressSlider::update() {
    const float value = fillAmount();
    // With leftSize 0.1 and a value of 0.5, the left picture is given 0.05 and the right one 0.45.
    if (engine::Image* l = left.get())
        l->setFillAmount(value * leftSize);
    if (engine::Image* r = right.get())
        r->setFillAmount(value * (1.0f - leftSize));
    // The right part starts where the left part's fill ends.
    if (engine::RectTransform* l = rtL.get(); l && rtR && left) {
        // Reads the fill set above, so it must come after it: a left part 200 wide and filled to
        // 0.05 ends 10 units from its anchored x. The right part keeps its own y.
        const float end = float(l->rect().width()) * left->fillAmount();
        rtR->setAnchoredPosition(QVector2D(l->anchoredPosition().x() + end, rtR->anchoredPosition().y()));
    }
    if (engine::GameObject* p = pointer.get())
        p->setActive(value >= minPointerAmount && value <= maxPointerAmount);
}

void ProgressSlider::declareFields(engine::FieldList& fields) {
    PSlider::declareFields(fields);
    fields.ref("left", left);
    fields.ref("right", right);
    fields.ref("pointer", pointer);
    fields.ref("rtL", rtL);
    fields.ref("rtR", rtR);
}

} // namespace slotkit
