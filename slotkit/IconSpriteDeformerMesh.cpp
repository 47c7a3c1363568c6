/*
 * Bends a tile's picture according to its distance from the reel's centre. Each update starts from
 * the mesh's rest vertices, not from those last shown, so the shrinking never builds up from frame
 * to frame.
 */
#include "slotkit/IconSpriteDeformerMesh.h"

#include "engine/render/SpriteMesh.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "slotkit/SlotGroupBehavior.h"

#include <algorithm>
#include <cmath>

namespace slotkit {

QPointF IconSpriteDeformerMesh::Deform(const QPointF& vertex, float centreY, float effect) {
    // With the centre at 0 and effect 350, the vertex (100, 175) has k 0.5 and is shown at (90,
    // 148.75). An effect of zero or less gives the full shrink everywhere and avoids the division.
    const double k =
        effect > 0.0f ? std::min(std::abs(double(centreY) - vertex.y()) / double(effect), 1.0) : 1.0;
    return {vertex.x() * (1.0 - 0.2 * k), vertex.y() * (1.0 - 0.3 * k)};
}

void IconSpriteDeformerMesh::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("mesh", mesh);
    fields.ref("reel", reel);
    fields.value("canUpdate", canUpdate);
}

void IconSpriteDeformerMesh::awake() {
    if (!mesh)
        mesh = gameObject()->getComponent<engine::SpriteMesh>();
    if (mesh)
        mesh->setGrid(width, height);
}

void IconSpriteDeformerMesh::start() {
    // Takes the nearest ancestor that has a SlotGroupBehavior; a reel already set is kept.
    for (engine::GameObject* parent = gameObject()->parent(); parent && !reel; parent = parent->parent())
        if (parent->getComponent<SlotGroupBehavior>())
            reel = parent;
}

void IconSpriteDeformerMesh::update() {
    engine::RectTransform* place = rectTransform();
    if (!canUpdate || !mesh || !reel || !place)
        return;
    const float centreY = transform()->inverseTransformPoint(reel->transform()->position()).y();
    // The fitted picture in local space (y up); mesh vertices run from its top-left.
    const QRectF picture = mesh->pictureRect(place->rect());
    // The conversion back to mesh coordinates divides by the picture's width and height.
    if (picture.isEmpty())
        return;
    std::vector<QPointF> shown;
    shown.reserve(mesh->vertices().size());
    for (int row = 0; row <= mesh->rows(); ++row) {
        for (int column = 0; column <= mesh->columns(); ++column) {
            const QPointF rest = mesh->restVertex(column, row);
            // Rest vertices are fractions with y running down, so y is flipped on the way into
            // local space and again on the way back.
            const QPointF local(picture.left() + rest.x() * picture.width(),
                                picture.top() + (1.0 - rest.y()) * picture.height());
            const QPointF moved = Deform(local, centreY, effect);
            shown.emplace_back((moved.x() - picture.left()) / picture.width(),
                               1.0 - (moved.y() - picture.top()) / picture.height());
        }
    }
    if (shown != mesh->vertices())
        mesh->setVertices(std::move(shown));
}

} // namespace slotkit
