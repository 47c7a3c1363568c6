#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

#include <QSizeF>

#include <vector>

namespace engine {

// Base of the layout groups: they place the active children of their object (those with a RectTransform)
// inside its rectangle, less the padding, as one block aligned by childAlignment. Children get top-left
// anchors; their pivots are respected. A group places its children when enabled, at the end of every frame
// in which a child came, went, changed size or active state, or the rectangle or a setting changed, and on
// rebuild(); in between, children can be moved freely (a tween on a laid-out tile keeps its effect). On an
// object without a RectTransform a group does nothing.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    const Padding& padding() const { return m_padding; }
    void setPadding(const Padding& padding);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void setChildAlignment(TextAnchor alignment);

    // Places the children now; a ContentSizeFitter on the same object resizes the rectangle first.
    void rebuild();
    // The size that holds every child with the padding.
    virtual QSizeF preferredSize() const = 0;

    // Rebuilds every layout group and content size fitter in root's subtree at once, innermost first.
    static void rebuildTree(GameObject* root);

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    void onEnable() override;
    void lateUpdate() override;

    // Places children (active, with RectTransforms, in order) by calling place().
    virtual void arrange(const std::vector<RectTransform*>& children) = 0;
    std::vector<RectTransform*> layoutChildren() const;
    // Puts child's rectangle at (left, top) from this rectangle's top-left corner (y down) with that size.
    void place(RectTransform* child, float left, float top, float width, float height) const;
    // The rectangle less the padding, as (left, top) offsets from the top-left corner, width and height.
    QRectF innerArea() const;
    // For setters of derived groups: the layout changed.
    void changed() { ++m_version; }

private:
    std::vector<double> signature() const;

    Padding m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    int m_version = 0;
    std::vector<double> m_signature;
};

} // namespace engine
