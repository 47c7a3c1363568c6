/*
 * Decides when a layout has to be redone and supplies the geometry that derived groups arrange
 * with. After each rebuild a signature of everything the layout depends on is kept, and
 * lateUpdate() rebuilds only when a fresh one differs. Setters take part by raising m_version,
 * which is the first value in it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"

#include <cstdint>

namespace engine {

// The version and signature are not copied. The copy's empty signature can't match a real one,
// which has at least three values, so the copy lays itself out by its first lateUpdate().
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other), m_padding(other.m_padding), m_childAlignment(other.m_childAlignment) {}

void LayoutGroup::setPadding(const Padding& padding) {
    m_padding = padding;
    changed();
}

void LayoutGroup::setChildAlignment(TextAnchor alignment) {
    m_childAlignment = alignment;
    changed();
}

void LayoutGroup::rebuild() {
    if (!rectTransform())
        return;
    // The fitter goes first because innerArea() reads the rectangle it resizes.
    if (auto* fitter = getComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->fit();
    arrange(layoutChildren());
    // Taken after arranging, since place() may resize children; an earlier one would cause another
    // rebuild at the end of the frame.
    m_signature = signature();
}

void LayoutGroup::rebuildTree(GameObject* root) {
    if (!root || !root->activeSelf())
        return;
    // Children go first, as a parent's layout is computed from their finished sizes.
    for (GameObject* child : root->children())
        rebuildTree(child);
    // A group's rebuild() runs the fitter itself, so the fitter is called directly only where no
    // enabled group exists.
    if (auto* group = root->getComponent<LayoutGroup>(); group && group->enabled())
        group->rebuild();
    else if (auto* fitter = root->getComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->fit();
}

void LayoutGroup::onEnable() {
    rebuild();
}

void LayoutGroup::lateUpdate() {
    if (rectTransform() && signature() != m_signature)
        rebuild();
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : gameObject()->children())
        if (child->activeSelf() && !child->destroyPending())
            if (RectTransform* area = child->rectTransform())
                children.push_back(area);
    return children;
}

void LayoutGroup::place(RectTransform* child, float left, float top, float width, float height) const {
    const QVector2D pivot = child->pivot();
    child->setAnchorMin(QVector2D(0.0f, 1.0f));
    child->setAnchorMax(QVector2D(0.0f, 1.0f));
    child->setSizeDelta(QVector2D(width, height));
    // Anchored y points up, hence the minus. A 100x40 child at left 10, top 20 with pivot (0.5,
    // 0.5) gets (10 + 50, -(20 + 20)) = (60, -40).
    child->setAnchoredPosition(QVector2D(left + pivot.x() * width, -(top + (1.0f - pivot.y()) * height)));
}

QRectF LayoutGroup::innerArea() const {
    const QRectF rect = rectTransform()->rect();
    return QRectF(m_padding.left, m_padding.top, rect.width() - m_padding.left - m_padding.right,
                  rect.height() - m_padding.top - m_padding.bottom);
}

std::vector<double> LayoutGroup::signature() const {
    std::vector<double> values;
    const QRectF rect = rectTransform()->rect();
    values.push_back(m_version);
    values.push_back(rect.width());
    values.push_back(rect.height());
    for (GameObject* child : gameObject()->children()) {
        // A double holds whole numbers exactly only up to 53 bits, so a 64-bit address is stored
        // in halves. Listing the addresses in child order also reveals a reordering.
        const auto id = reinterpret_cast<std::uintptr_t>(child);
        values.push_back(double(id & 0xffffffffu));
        values.push_back(double(id >> 32));
        values.push_back(child->activeSelf() ? 1.0 : 0.0);
        if (const RectTransform* area = child->rectTransform()) {
            const QRectF childRect = area->rect();
            values.push_back(childRect.width());
            values.push_back(childRect.height());
        }
    }
    return values;
}

} // namespace engine
