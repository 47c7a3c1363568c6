/*
 * Computes local and world placement of a game object. Only local values are stored; world getters
 * recurse through parent() up to the root, and world setters convert their input into the parent's
 * space first. Nothing is cached, so a moved parent shows at once, at a cost that grows with
 * depth.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

// The copy takes the local values but the new owner, so its parent is found through that owner's
// place in the hierarchy.
Transform::Transform(const Transform& other, GameObject* owner)
    : Object(other), m_owner(owner), m_localPosition(other.m_localPosition),
      m_localRotation(other.m_localRotation), m_localScale(other.m_localScale) {}

std::unique_ptr<Transform> Transform::cloneFor(GameObject* owner) const {
    return std::unique_ptr<Transform>(new Transform(*this, owner));
}

Transform* Transform::parent() const {
    GameObject* parentObject = m_owner->parent();
    return parentObject ? parentObject->transform() : nullptr;
}

QMatrix4x4 Transform::localMatrix() const {
    return localMatrixAt(localPosition());
}

QMatrix4x4 Transform::localMatrixAt(const QVector3D& position) const {
    // Most objects only move: leaving out a rotation or scale that changes nothing keeps the matrix a
    // plain translation, which Qt multiplies much faster.
    QMatrix4x4 matrix;
    // Each call multiplies on the right, so a mapped point is scaled first, then rotated, then
    // moved.
    matrix.translate(position);
    if (!m_localRotation.isIdentity())
        matrix.rotate(m_localRotation);
    if (m_localScale != QVector3D(1.0f, 1.0f, 1.0f))
        matrix.scale(m_localScale);
    return matrix;
}

QMatrix4x4 Transform::worldMatrix() const {
    const Transform* up = parent();
    return up ? up->worldMatrix() * localMatrix() : localMatrix();
}

QVector3D Transform::position() const {
    // The object's own origin mapped to world space.
    return worldMatrix().map(QVector3D());
}

void Transform::setPosition(const QVector3D& position) {
    const Transform* up = parent();
    // Goes through the virtual setter so that a subclass's own way of storing positions applies.
    setLocalPosition(up ? up->worldMatrix().inverted().map(position) : position);
}

QQuaternion Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * m_localRotation : m_localRotation;
}

void Transform::setRotation(const QQuaternion& rotation) {
    const Transform* up = parent();
    // Removes the parent's share: under a parent turned 30 degrees about z, a world turn of 90
    // about z is stored as 60.
    m_localRotation = up ? up->rotation().inverted() * rotation : rotation;
}

QVector3D Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? up->lossyScale() * m_localScale : m_localScale;
}

QVector3D Transform::transformPoint(const QVector3D& local) const {
    return worldMatrix().map(local);
}

QVector3D Transform::inverseTransformPoint(const QVector3D& world) const {
    return worldMatrix().inverted().map(world);
}

} // namespace engine
