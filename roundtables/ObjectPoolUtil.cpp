/*
 * Reuses chip copies in place of making new ones. Copies wait inactive in a queue, getObject()
 * takes from its front and returnObject() adds to its back, and makeCopy() fills in when nothing
 * usable is left.
 */
#include "roundtables/ObjectPoolUtil.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace roundtables {

void ObjectPoolUtil::initializePool(engine::GameObject* templateObject, int size) {
    prefab = templateObject;
    initialPoolSize = size;
    for (int i = 0; i < size; ++i)
        if (engine::GameObject* copy = makeCopy())
            m_pool.emplace_back(copy);
}

engine::GameObject* ObjectPoolUtil::getObject() {
    // An entry whose object has since been destroyed is dropped, and the next one is tried.
    while (!m_pool.empty()) {
        engine::Ref<engine::GameObject> oldest = m_pool.front();
        m_pool.pop_front();
        if (oldest) {
            oldest->setActive(true);
            return oldest.get();
        }
    }
    engine::GameObject* copy = makeCopy();
    if (copy)
        copy->setActive(true);
    return copy;
}

// The caller must return an object once per use; a second return would queue it twice and hand it
// to two users.
void ObjectPoolUtil::returnObject(engine::GameObject* object) {
    if (!object)
        return;
    object->setActive(false);
    m_pool.emplace_back(object);
}

// Reaches the waiting copies; those in use keep their scale.
void ObjectPoolUtil::setLocalScale(float scale) {
    for (const engine::Ref<engine::GameObject>& copy : m_pool)
        if (copy)
            copy->transform()->setLocalScale(QVector3D(scale, scale, scale));
}

void ObjectPoolUtil::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("prefab", prefab);
    fields.value("initialPoolSize", initialPoolSize);
}

engine::GameObject* ObjectPoolUtil::makeCopy() const {
    // With no template set, or once it is destroyed, getObject() returns null when the pool runs
    // out.
    if (!prefab)
        return nullptr;
    engine::GameObject* copy = engine::Object::instantiate(*prefab, prefab->parent());
    copy->setActive(false);
    return copy;
}

} // namespace roundtables
