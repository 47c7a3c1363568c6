#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QPointF>

#include <vector>

namespace engine {
class SpriteMesh;
}

namespace slotkit {

// A tile's picture on a grid mesh that narrows away from its reel's centre: every frame while it may
// update, each vertex v (in the mesh's local space, y up) with k = min(|centre y - v.y| / effect, 1) is
// shown at (v.x (1 - 0.2 k), v.y (1 - 0.3 k)), so tiles far from the centre row shrink and the reel looks
// deep. A tile at rest keeps its vertices, and the mesh draws its cells from its cache.
class IconSpriteDeformerMesh : public engine::Cloneable<IconSpriteDeformerMesh> {
public:
    // Cells across and down.
    int width = 10;
    int height = 3;
    // Pixels from the centre where the shrinking is whole: ten scene units of the kit's tiles.
    float effect = 350.0f;
    bool canUpdate = true;
    engine::Ref<engine::SpriteMesh> mesh;
    // Its centre is the reel's; found among the parents when not set.
    engine::Ref<engine::GameObject> reel;

    // Where a vertex at rest is shown for a centre at centreY.
    static QPointF Deform(const QPointF& vertex, float centreY, float effect);

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void start() override;
    void update() override;
};

} // namespace slotkit
