/*
 * Slides panels by moving an anchored position a little each frame towards a target. The public
 * calls only change the target or the page number; update does the moving, so a new request in
 * mid-slide simply turns the motion from where it is.
 */
#include "slotkit/GuiSlider.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace slotkit {

namespace {

// One frame's step of a slide that covers distance in time seconds, never past the target.
QVector2D stepTowards(const QVector2D& from, const QVector2D& to, float distance, float time) {
    const QVector2D rest = to - from;
    // A distance of 300 in 0.3 seconds is 1000 per second, or 16 in a frame of 0.016 seconds. A
    // time of zero or less covers the whole remainder in one step.
    const float step = time > 0.0f ? distance / time * engine::Time::deltaTime() : rest.length();
    if (rest.length() <= step)
        return to;
    return from + rest.normalized() * step;
}

} // namespace

void GuiSlide::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("panel", panel);
}

void GuiSlide::start() {
    // The panel stays where the scene put it until SlideIn or SlideOut is called after this point.
    m_target = panel ? panel->anchoredPosition() : hiddenPosition;
}

void GuiSlide::update() {
    if (!panel || panel->anchoredPosition() == m_target)
        return;
    const float distance = (shownPosition - hiddenPosition).length();
    panel->setAnchoredPosition(stepTowards(panel->anchoredPosition(), m_target, distance, time));
}

void GuiSlider::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("content", content);
    fields.ref("prevButton", prevButton);
    fields.ref("nextButton", nextButton);
    fields.value("page", m_page);
}

void GuiSlider::start() {
    const engine::Ref<GuiSlider> self(this);
    if (prevButton)
        prevButton->onClick.addListener([self] {
            if (self)
                self->PrevPage();
        });
    if (nextButton)
        nextButton->onClick.addListener([self] {
            if (self)
                self->NextPage();
        });
    refreshButtons();
}

void GuiSlider::SetPage(int page) {
    // The inner max keeps the upper bound from falling below 0 when there are no pages, as
    // std::clamp requires.
    m_page = std::clamp(page, 0, std::max(pageCount - 1, 0));
    refreshButtons();
}

void GuiSlider::update() {
    if (!content)
        return;
    // Page 2 at width 400 puts content at x -800. The y is content's own, so only x slides.
    const QVector2D target(-pageWidth * float(m_page), content->anchoredPosition().y());
    if (content->anchoredPosition() != target)
        content->setAnchoredPosition(stepTowards(content->anchoredPosition(), target, pageWidth, time));
}

void GuiSlider::refreshButtons() const {
    if (prevButton)
        prevButton->setInteractable(m_page > 0);
    if (nextButton)
        nextButton->setInteractable(m_page < pageCount - 1);
}

} // namespace slotkit
