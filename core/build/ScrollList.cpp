/*
 * Turns an already placed viewport into a scrolling list. rows() and grid() share one path:
 * content() puts the image, the mask and the growing "Content" child in place, a layout group goes
 * on that child, and scroll() adds the scroll view last. Both measure the viewport while building,
 * so it must have its size before either is called.
 */
#include "core/build/ScrollList.h"

#include "core/build/SceneStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>

namespace core::ScrollList {

namespace {

using FitMode = engine::ContentSizeFitter::FitMode;

engine::GameObject* content(engine::GameObject* viewport, Axis axis) {
    // Clear, but a hit target: a drag or the wheel between rows reaches the list too.
    viewport->addComponent<engine::Image>()->setColor(Qt::transparent);
    viewport->addComponent<engine::RectMask2D>();
    engine::GameObject* content = engine::GameObject::create(QStringLiteral("Content"), viewport,
                                                             engine::GameObject::TransformKind::Rect);
    engine::RectTransform* area = content->rectTransform();
    const bool vertical = axis == Axis::Vertical;
    // The anchors lie on the viewport's start edge and span it crosswise, so a zero size delta
    // means full width for a column and full height for a row. The pivot sits on the same edge, so
    // the content grows away from it.
    area->setAnchorMin(vertical ? QVector2D(0.0f, 1.0f) : QVector2D(0.0f, 0.0f));
    area->setAnchorMax(vertical ? QVector2D(1.0f, 1.0f) : QVector2D(0.0f, 1.0f));
    area->setPivot(vertical ? QVector2D(0.5f, 1.0f) : QVector2D(0.0f, 0.5f));
    area->setAnchoredPosition({0.0f, 0.0f});
    area->setSizeDelta({0.0f, 0.0f});
    auto* fitter = content->addComponent<engine::ContentSizeFitter>();
    // Measured once, here: a viewport resized later leaves this minimum as it was.
    fitter->setMinimumSize(viewport->rectTransform()->rect().size());
    if (vertical)
        fitter->setVerticalFit(FitMode::PreferredSize);
    else
        fitter->setHorizontalFit(FitMode::PreferredSize);
    return content;
}

// Added after the content's layout, so that each frame it keeps the content as just laid out within its ends.
void scroll(engine::GameObject* viewport, engine::GameObject* content, Axis axis) {
    auto* view = viewport->addComponent<engine::ScrollRect>();
    view->setContent(content->rectTransform());
    view->setHorizontal(axis == Axis::Horizontal);
    view->setVertical(axis == Axis::Vertical);
}

} // namespace

engine::GameObject* rows(engine::GameObject* viewport, Axis axis) {
    engine::GameObject* list = content(viewport, axis);
    engine::HorizontalOrVerticalLayoutGroup* line = nullptr;
    if (axis == Axis::Vertical) {
        line = list->addComponent<engine::VerticalLayoutGroup>();
        line->setChildAlignment(engine::TextAnchor::UpperCenter);
    } else {
        line = list->addComponent<engine::HorizontalLayoutGroup>();
        line->setChildAlignment(engine::TextAnchor::MiddleCenter);
    }
    line->setSpacing(SceneStyle::RowSpacing);
    scroll(viewport, list, axis);
    return list;
}

engine::GridLayoutGroup* grid(engine::GameObject* viewport, Axis axis, const QSizeF& cell,
                              const QSizeF& spacing) {
    engine::GameObject* list = content(viewport, axis);
    auto* cells = list->addComponent<engine::GridLayoutGroup>();
    cells->setCellSize(cell);
    cells->setSpacing(spacing);
    cells->setChildAlignment(engine::TextAnchor::UpperCenter);
    if (axis == Axis::Horizontal) {
        // As many rows as the viewport's height holds; the columns follow from the cells.
        const double height = viewport->rectTransform()->rect().height();
        const double step = cell.height() + spacing.height();
        cells->setConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
        // n rows need n cells and n - 1 gaps, so one gap is added to the height before dividing.
        // With height 500, cells of 100 and gaps of 10, 510 / 110 gives 4 rows (430 used; a fifth
        // would need 540). A step of zero or less cannot be divided by and gives one row.
        cells->setConstraintCount(step > 0.0 ? int(std::floor((height + spacing.height()) / step)) : 1);
    }
    scroll(viewport, list, axis);
    return cells;
}

} // namespace core::ScrollList
