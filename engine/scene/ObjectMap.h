#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <unordered_map>

namespace engine {

// Originals to copies, for one instantiate() call. A copy's declared references (FieldList) are pointed
// through it at the copies; references to anything outside the copied subtree stay as they are.
class ObjectMap {
public:
    // The copy of original when it lies in the copied subtree, otherwise original itself.
    template <class T> T* map(T* original) const {
        if (!original)
            return nullptr;
        auto it = m_copies.find(static_cast<const Object*>(original));
        return it == m_copies.end() ? original : dynamic_cast<T*>(it->second);
    }
    template <class T> void remap(Ref<T>& ref) const { ref = map(ref.get()); }

    void add(const Object* original, Object* copy) { m_copies[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> m_copies;
};

} // namespace engine
