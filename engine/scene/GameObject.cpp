/*
 * Keeps the scene tree: a parent owns its children, the Engine owns the roots, and m_parent is a
 * plain back pointer that has to change together with the owning list. Whether an object is active
 * in the hierarchy is worked out by walking up the parents, not stored, so setActive() and
 * setParent() compare the state before and after a change and then send activation or deactivation
 * down the subtree. Those walks run component code that may change the tree, so they go over
 * copied lists and check the state again before each call.
 */
#include "engine/scene/GameObject.h"

#include "engine/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(const QString& name, std::unique_ptr<Transform> transform)
    : m_name(name), m_transform(std::move(transform)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::create(const QString& name, GameObject* parent, TransformKind kind) {
    Engine& engine = Engine::instance();
    // The transform takes its owner's pointer, so the object is built first with a null transform
    // and gets the real one right after.
    auto object = std::unique_ptr<GameObject>(new GameObject(name, nullptr));
    if (kind == TransformKind::Rect)
        object->m_transform = std::make_unique<RectTransform>(object.get());
    else
        object->m_transform = std::make_unique<Transform>(object.get());
    GameObject* created = object.get();
    if (parent) {
        created->m_parent = parent;
        parent->m_children.push_back(std::move(object));
    } else {
        engine.m_roots.push_back(std::move(object));
    }
    return created;
}

QString GameObject::path() const {
    return m_parent ? m_parent->path() + QLatin1Char('/') + m_name : m_name;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object; object = object->m_parent)
        if (!object->m_activeSelf)
            return false;
    return true;
}

bool GameObject::destroyPending() const {
    for (const GameObject* object = this; object; object = object->m_parent)
        if (object->m_destroyPending)
            return true;
    return false;
}

bool GameObject::keptOnLoad() const {
    const GameObject* root = this;
    while (root->m_parent)
        root = root->m_parent;
    // Only the root's flag counts; one set on an object below it has no effect here.
    return root->m_keepOnLoad;
}

bool GameObject::isLive() const {
    for (const GameObject* object = this; object; object = object->m_parent)
        if (!object->m_activeSelf || object->m_destroyPending)
            return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (m_activeSelf == active)
        return;
    const bool wasActive = activeInHierarchy();
    m_activeSelf = active;
    // Under an inactive parent both readings are false, so only the flag changes; the parent's own
    // activation later reaches this object through its m_activeSelf.
    if (wasActive == activeInHierarchy())
        return;
    if (active)
        deliverActivation();
    else
        deliverDeactivation();
}

void GameObject::deliverActivation() {
    for (Component* component : components()) {
        // A callback earlier in the walk may have deactivated or destroyed this object or a
        // parent; the remaining components and children then get no activation.
        if (!isLive())
            return;
        if (component->m_gameObject == this)
            component->deliverActivation();
    }
    for (GameObject* childObject : children()) {
        if (!isLive())
            return;
        if (childObject->m_parent == this && childObject->m_activeSelf)
            childObject->deliverActivation();
    }
}

void GameObject::deliverDeactivation() {
    for (Component* component : components()) {
        // The mirror case: a callback switched the object back on, so the rest must not be told
        // that it is off.
        if (isLive())
            return;
        if (component->m_gameObject == this)
            component->deliverDeactivation();
    }
    for (GameObject* childObject : children()) {
        if (isLive())
            return;
        // A child that is itself switched off was already inactive in the hierarchy, so nothing
        // changes for its subtree.
        if (childObject->m_parent == this && childObject->m_activeSelf)
            childObject->deliverDeactivation();
    }
}

RectTransform* GameObject::rectTransform() const {
    return m_transform->asRect();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
    return m_parent ? m_parent->m_children : Engine::instance().m_roots;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == m_parent)
        return;
    // Meeting this object on the way up from the new parent would mean a loop of owners, cut off
    // from the roots, in which every walk along m_parent runs forever.
    for (const GameObject* up = parent; up; up = up->m_parent) {
        if (up == this) {
            qCWarning(lcEngine).noquote() << "cannot move" << path() << "under itself";
            return;
        }
    }
    // World values and the active state depend on the parents, so they are read before the move.
    const bool wasActive = activeInHierarchy();
    const QVector3D position = m_transform->position();
    const QQuaternion rotation = m_transform->rotation();
    const QVector3D scale = m_transform->lossyScale();

    // siblings() picks its list by m_parent, so the old list is fetched before m_parent changes
    // and the new one after.
    auto& from = siblings();
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    m_parent = parent;
    // An object moved under a parent and later back out to the roots is therefore no longer kept
    // across loads.
    m_keepOnLoad = false;
    siblings().push_back(std::move(self));

    if (keepWorldPosition) {
        m_transform->setPosition(position);
        m_transform->setRotation(rotation);
        const QVector3D parentScale = parent ? parent->m_transform->lossyScale() : QVector3D(1, 1, 1);
        QVector3D local = m_transform->localScale();
        // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent's scale
        // is 0 cannot be divided and keeps its local value.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0.0f)
                local[axis] = scale[axis] / parentScale[axis];
        m_transform->setLocalScale(local);
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive)
            deliverActivation();
        else
            deliverDeactivation();
    }
}

GameObject* GameObject::child(int index) const {
    return index >= 0 && index < childCount() ? m_children[std::size_t(index)].get() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> list;
    list.reserve(m_children.size());
    for (const auto& childObject : m_children)
        list.push_back(childObject.get());
    return list;
}

int GameObject::siblingIndex() const {
    const auto& list = siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return int(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = siblings();
    const int from = siblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    const int to = std::clamp(index, 0, int(list.size()) - 1);
    if (from == to)
        return;
    std::unique_ptr<GameObject> self = std::move(list[std::size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

void GameObject::setAsLastSibling() {
    setSiblingIndex(int(siblings().size()) - 1);
}

GameObject* GameObject::find(const QString& name) const {
    for (const auto& childObject : m_children) {
        if (childObject->m_name == name)
            return childObject.get();
        // A child's whole subtree is searched before the next sibling, so a deep match under the
        // first child wins over a second child with that name.
        if (GameObject* found = childObject->find(name))
            return found;
    }
    return nullptr;
}

GameObject* GameObject::findPath(const QString& path) const {
    const GameObject* at = this;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Only the first child with a matching name is followed: if two are called Panel and just
        // the second has a Button, "Panel/Button" gives null.
        auto it = std::find_if(at->m_children.begin(), at->m_children.end(),
                               [&part](const auto& childObject) { return childObject->m_name == part; });
        if (it == at->m_children.end())
            return nullptr;
        at = it->get();
    }
    // An empty path, or one of slashes only, never leaves this object and gives null.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> list;
    list.reserve(m_components.size());
    for (const auto& component : m_components)
        list.push_back(component.get());
    return list;
}

Component* GameObject::attachComponent(std::unique_ptr<Component> component) {
    Component* attached = component.get();
    attached->m_gameObject = this;
    m_components.push_back(std::move(component));
    // Owner, list entry and registration are in place before activation, so the component's first
    // callbacks can already use its object. On an object that is not live, activation is left to a
    // later deliverActivation().
    Engine::instance().registerComponent(attached);
    if (isLive())
        attached->deliverActivation();
    return attached;
}

std::vector<GameObject*> GameObject::selfAndDescendants(bool includeInactive) const {
    std::vector<GameObject*> list;
    if (!includeInactive && !activeInHierarchy())
        return list;
    std::vector<GameObject*> pending{const_cast<GameObject*>(this)};
    while (!pending.empty()) {
        GameObject* at = pending.back();
        pending.pop_back();
        list.push_back(at);
        // Children go on the stack in reverse so that the first is popped first: with children A
        // (holding A1) and B, the order is A, A1, B.
        for (auto it = at->m_children.rbegin(); it != at->m_children.rend(); ++it)
            if (includeInactive || (*it)->m_activeSelf)
                pending.push_back(it->get());
    }
    return list;
}

// Builds a detached copy: no parent for the top object, no registration with the Engine and no
// lifecycle calls. The keep and destroy flags start out false instead of being copied.
std::unique_ptr<GameObject> GameObject::cloneTree(ObjectMap& copies) const {
    auto copy = std::unique_ptr<GameObject>(new GameObject(m_name, nullptr));
    copy->m_transform = m_transform->cloneFor(copy.get());
    copy->m_activeSelf = m_activeSelf;
    copies.add(this, copy.get());
    // Each original is paired with its copy, transforms included, so that references into the
    // subtree can be remapped once the whole tree exists.
    copies.add(m_transform.get(), copy->m_transform.get());
    for (const auto& component : m_components) {
        std::unique_ptr<Component> clone = component->clone();
        if (!clone) {
            qCWarning(lcEngine).noquote() << "a component of" << path() << "gave no clone; left out";
            continue;
        }
        clone->m_gameObject = copy.get();
        copies.add(component.get(), clone.get());
        copy->m_components.push_back(std::move(clone));
    }
    for (const auto& childObject : m_children) {
        std::unique_ptr<GameObject> childCopy = childObject->cloneTree(copies);
        childCopy->m_parent = copy.get();
        copy->m_children.push_back(std::move(childCopy));
    }
    return copy;
}

} // namespace engine
