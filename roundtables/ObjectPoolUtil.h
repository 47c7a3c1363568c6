#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <deque>

namespace engine {
class GameObject;
}

namespace roundtables {

// A pool of inactive copies of one chip template, oldest first; copies are made beside the template.
class ObjectPoolUtil : public engine::Cloneable<ObjectPoolUtil> {
public:
    ObjectPoolUtil() = default;
    // A copy keeps the template and size, not the pooled copies.
    ObjectPoolUtil(const ObjectPoolUtil& other)
        : Cloneable(other), prefab(other.prefab), initialPoolSize(other.initialPoolSize) {}

    engine::Ref<engine::GameObject> prefab;
    int initialPoolSize = 10;

    void initializePool(engine::GameObject* templateObject, int size);
    // The oldest pooled copy, activated, or a new copy when the pool is empty.
    engine::GameObject* getObject();
    void returnObject(engine::GameObject* object);
    void setLocalScale(float scale);
    int pooled() const { return int(m_pool.size()); }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::GameObject* makeCopy() const;

    std::deque<engine::Ref<engine::GameObject>> m_pool;
};

} // namespace roundtables
