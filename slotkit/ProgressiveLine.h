#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QVector3D>

#include <vector>

namespace slotkit {

// Draws a line through its points one segment after another: each new point travels from the one before
// it to its place over segmentDuration seconds, then the next segment starts.
class ProgressiveLine : public engine::Cloneable<ProgressiveLine> {
public:
    void draw(engine::LineRenderer* line, std::vector<QVector3D> points, float segmentDuration);
    bool finished() const { return m_next >= int(m_points.size()); }

protected:
    void update() override;

private:
    engine::Ref<engine::LineRenderer> m_line;
    std::vector<QVector3D> m_points;
    float m_segmentDuration{0.1f};
    int m_next{0};
    float m_t{0};
};

} // namespace slotkit
