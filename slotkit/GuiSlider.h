#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QVector2D>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace slotkit {

// A panel that slides between its hidden and shown places in time seconds.
class GuiSlide : public engine::Cloneable<GuiSlide> {
public:
    engine::Ref<engine::RectTransform> panel;
    QVector2D hiddenPosition;
    QVector2D shownPosition;
    float time = 0.3f;

    void SlideIn() { m_target = shownPosition; }
    void SlideOut() { m_target = hiddenPosition; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    QVector2D m_target;
};

// Pages side by side in content, one shown at a time: the page buttons slide content by pageWidth and go
// inert at the first and last page.
class GuiSlider : public engine::Cloneable<GuiSlider> {
public:
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    int pageCount = 1;
    float pageWidth = 0.0f;
    float time = 0.3f;

    int page() const { return m_page; }
    // Pages outside 0 .. pageCount - 1 go to the nearest one.
    void SetPage(int page);
    void NextPage() { SetPage(m_page + 1); }
    void PrevPage() { SetPage(m_page - 1); }

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void refreshButtons() const;
    int m_page = 0;
};

} // namespace slotkit
