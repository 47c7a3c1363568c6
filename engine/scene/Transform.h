#pragma once

#include "engine/scene/Object.h"

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

#include <memory>

namespace engine {

class RectTransform;

// Position, rotation and scale of a game object relative to its parent. Every game object has exactly one
// transform (a Transform or a RectTransform), owned by it; the hierarchy itself lives on GameObject.
// World values are computed from the chain of parents on each call.
class Transform : public Object {
public:
    explicit Transform(GameObject* owner) : m_owner(owner) {}

    GameObject* gameObject() const { return m_owner; }
    // The parent object's transform, or null for a scene root.
    Transform* parent() const;

    // This transform as a RectTransform, or null: cheaper than a dynamic_cast, which layout asks for up
    // the whole parent chain.
    virtual RectTransform* asRect() { return nullptr; }
    virtual const RectTransform* asRect() const { return nullptr; }

    virtual QVector3D localPosition() const { return m_localPosition; }
    virtual void setLocalPosition(const QVector3D& position) { m_localPosition = position; }
    QQuaternion localRotation() const { return m_localRotation; }
    void setLocalRotation(const QQuaternion& rotation) { m_localRotation = rotation; }
    QVector3D localScale() const { return m_localScale; }
    void setLocalScale(const QVector3D& scale) { m_localScale = scale; }

    // Translation, then rotation, then scale.
    QMatrix4x4 localMatrix() const;
    // localMatrix() with the local position given (RectTransform::localPositionIn).
    QMatrix4x4 localMatrixAt(const QVector3D& position) const;
    // Local to world: the parents' matrices applied after this one's.
    QMatrix4x4 worldMatrix() const;

    QVector3D position() const;
    void setPosition(const QVector3D& position);
    QQuaternion rotation() const;
    void setRotation(const QQuaternion& rotation);
    // The product of the scales up the chain (exact without rotated non-uniform parents).
    QVector3D lossyScale() const;

    QVector3D transformPoint(const QVector3D& local) const;
    QVector3D inverseTransformPoint(const QVector3D& world) const;

protected:
    Transform(const Transform& other, GameObject* owner);
    // A copy of this transform for the copy of its game object.
    virtual std::unique_ptr<Transform> cloneFor(GameObject* owner) const;

private:
    friend class GameObject;

    GameObject* m_owner = nullptr;
    QVector3D m_localPosition;
    QQuaternion m_localRotation;
    QVector3D m_localScale{1.0f, 1.0f, 1.0f};
};

} // namespace engine
