/*
 * Arranges children one after another along a line and works out the size that line needs. Rows
 * and columns share the same arithmetic: m_vertical picks which of width and height counts as
 * along the line and which as across it. The setters place nothing themselves; they call
 * changed(), and the end-of-frame check in the base class then rebuilds.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
    m_spacing = spacing;
    changed();
}

void HorizontalOrVerticalLayoutGroup::setStretchChildren(bool stretch) {
    m_stretchChildren = stretch;
    changed();
}

// A row of children 30x20 and 50x40 with spacing 10 and padding 5 on every side needs 30 + 50 + 10
// + 10 = 100 by 40 + 10 = 50. With no children only the padding remains.
QSizeF HorizontalOrVerticalLayoutGroup::preferredSize() const {
    const std::vector<RectTransform*> children = layoutChildren();
    double along = 0.0;
    double across = 0.0;
    for (const RectTransform* child : children) {
        const QSizeF size = child->rect().size();
        along += m_vertical ? size.height() : size.width();
        across = std::max(across, m_vertical ? size.width() : size.height());
    }
    // size() is unsigned, so without this check an empty list would wrap 0 - 1 to a huge gap
    // count.
    if (!children.empty())
        along += double(m_spacing) * double(children.size() - 1);
    const Padding& pad = padding();
    const double horizontalPadding = pad.left + pad.right;
    const double verticalPadding = pad.top + pad.bottom;
    return m_vertical ? QSizeF(across + horizontalPadding, along + verticalPadding)
                      : QSizeF(along + horizontalPadding, across + verticalPadding);
}

void HorizontalOrVerticalLayoutGroup::arrange(const std::vector<RectTransform*>& children) {
    const QRectF inner = innerArea();
    double total = 0.0;
    for (const RectTransform* child : children)
        total += m_vertical ? child->rect().height() : child->rect().width();
    if (!children.empty())
        total += double(m_spacing) * double(children.size() - 1);

    const double alongRoom = m_vertical ? inner.height() : inner.width();
    const double acrossRoom = m_vertical ? inner.width() : inner.height();
    const double alongFraction =
        m_vertical ? verticalFraction(childAlignment()) : horizontalFraction(childAlignment());
    const double acrossFraction =
        m_vertical ? horizontalFraction(childAlignment()) : verticalFraction(childAlignment());
    // The free room is shared out by the alignment: with 200 of room, a total of 100 and a
    // fraction of 0.5, the line starts at 50. A line longer than the room makes this zero or
    // negative, and the children overflow.
    double cursor = (alongRoom - total) * alongFraction;
    for (RectTransform* child : children) {
        const QSizeF own = child->rect().size();
        const double along = m_vertical ? own.height() : own.width();
        // A stretched child fills the room across, which makes its offset 0 whatever the
        // alignment.
        const double across = m_stretchChildren ? acrossRoom : (m_vertical ? own.width() : own.height());
        const double offset = (acrossRoom - across) * acrossFraction;
        if (m_vertical)
            place(child, float(inner.x() + offset), float(inner.y() + cursor), float(across), float(along));
        else
            place(child, float(inner.x() + cursor), float(inner.y() + offset), float(along), float(across));
        cursor += along + double(m_spacing);
    }
}

} // namespace engine
