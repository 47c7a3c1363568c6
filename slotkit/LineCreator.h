#pragma once

#include "engine/scene/Cloneable.h"

#include <QPointF>

#include <vector>

namespace slotkit {

// The points a line is drawn through, in the line's own space, read by the line renderers when the
// creator is enabled: one per marker, and with extendLine one more beyond each end.
class LineCreator : public engine::Cloneable<LineCreator> {
public:
    bool useLineInfoColor = true;
    bool extendLine = false;

    // Built from the line's markers the first time they are asked for.
    const std::vector<QPointF>& handlesPositions();
    bool curveCreated() const { return m_curveCreated; }

    // With at least two points, one before the first and one after the last, each half the x distance
    // of the first two points further out along x.
    static std::vector<QPointF> extended(std::vector<QPointF> points);

protected:
    void declareFields(engine::FieldList& fields) override;
    void onCopied(const engine::ObjectMap& copies) override;

private:
    std::vector<QPointF> m_handlesPositions;
    bool m_curveCreated = false;
};

} // namespace slotkit
