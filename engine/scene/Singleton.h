#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// The kept-singleton rule for process-wide service components (the REST client, the scene loader, the
// audio manager...): the first instance to wake is the instance and survives scene loads; any later one
// destroys its own game object.
//
//     class AudioManager : public Cloneable<AudioManager>, public Singleton<AudioManager> {
//         void awake() override {
//             if (!claimInstance())
//                 return;
//             ...
//         }
//     };
template <class T> class Singleton {
public:
    // The live instance, or null.
    static T* instance() { return s_instance.get(); }

protected:
    // Call first in awake(). Makes this the instance and keeps its object across scene loads, or, when
    // another instance lives (and is not being destroyed), destroys this object and returns false.
    bool claimInstance() {
        T* self = static_cast<T*>(this);
        T* existing = s_instance.get();
        if (existing && existing != self && !existing->gameObject()->destroyPending()) {
            Object::destroy(self->gameObject());
            return false;
        }
        s_instance = self;
        Object::dontDestroyOnLoad(self->gameObject());
        return true;
    }

private:
    static inline Ref<T> s_instance;
};

} // namespace engine
