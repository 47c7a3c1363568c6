/*
 * Splits one fill amount over two images on each update and moves the right one to the end of the
 * left one's fill. References that are not set are skipped.
 */
#include "core/ProgressSlider.h"

#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace Torvik {

void ProgressSlider::update() {
    const float value = FillAmount();
    // With leftSize 0.1 and a value of 0.5, left fills to 0.05 and right to 0.45.
    if (Image* l = left.get())
        l->setFillAmount(value * leftSize);
    if (Image* r = right.get())
        r->setFillAmount(value * (1.0f - leftSize));
    // The right part starts where the left part's fill ends.
    if (RectTransform* l = rtL.get(); l && rtR && left) {
        // With a width of 200 and a fill of 0.05, right sits 10 past left's x; its y is kept.
        const float end = float(l->rect().width()) * left->fillAmount();
        rtR->setAnchoredPosition(QVector2D(l->anchoredPosition().x() + end, rtR->anchoredPosition().y()));
    }
    if (GameObject* p = pointer.get())
        p->setActive(value >= minPointerAmount && value <= maxPointerAmount);
}

void ProgressSlider::declareFields(FieldList& fields) {
    PSlider::declareFields(fields);
    fields.ref("left", left);
    fields.ref("right", right);
    fields.ref("pointer", pointer);
    fields.ref("rtL", rtL);
    fields.ref("rtR", rtR);
}

} // namespace Torvik
