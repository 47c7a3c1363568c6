#pragma once

#include "engine/input/Ray.h"
#include "engine/scene/Cloneable.h"

#include <QVector3D>

#include <optional>
#include <vector>

namespace engine {

// A box in the object's local space (centre and size, turned and scaled with the object) that Physics ray
// casts hit. A box of size 0 along z is a flat area (a card on a table).
class BoxCollider : public Cloneable<BoxCollider> {
public:
    QVector3D center() const { return m_center; }
    void setCenter(const QVector3D& center) { m_center = center; }
    QVector3D size() const { return m_size; }
    void setSize(const QVector3D& size) { m_size = size; }

    // The distance along ray to where it enters the box (0 when it starts inside), or nothing.
    std::optional<float> intersect(const Ray& ray) const;

    // Enabled colliders of active objects, in the order they were enabled.
    static const std::vector<BoxCollider*>& enabledColliders() { return s_enabled; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    QVector3D m_center;
    QVector3D m_size{1.0f, 1.0f, 1.0f};
    static inline std::vector<BoxCollider*> s_enabled;
};

} // namespace engine
