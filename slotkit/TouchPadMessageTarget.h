#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "slotkit/TouchPadEventArgs.h"

namespace slotkit {

// What a touch pad's finger reaches: each call raises its own event with the touch.
class TouchPadMessageTarget : public engine::Cloneable<TouchPadMessageTarget> {
public:
    engine::Listeners<TouchPadEventArgs> PointerDownEvent;
    engine::Listeners<TouchPadEventArgs> DragBeginEvent;
    engine::Listeners<TouchPadEventArgs> DragEnterEvent;
    engine::Listeners<TouchPadEventArgs> DragExitEvent;
    engine::Listeners<TouchPadEventArgs> DragDropEvent;
    engine::Listeners<TouchPadEventArgs> PointerUpEvent;
    engine::Listeners<TouchPadEventArgs> DragEvent;

    virtual void PointerDown(const TouchPadEventArgs& touch) { PointerDownEvent.invoke(touch); }
    virtual void DragBegin(const TouchPadEventArgs& touch) { DragBeginEvent.invoke(touch); }
    virtual void DragEnter(const TouchPadEventArgs& touch) { DragEnterEvent.invoke(touch); }
    virtual void DragExit(const TouchPadEventArgs& touch) { DragExitEvent.invoke(touch); }
    virtual void DragDrop(const TouchPadEventArgs& touch) { DragDropEvent.invoke(touch); }
    virtual void PointerUp(const TouchPadEventArgs& touch) { PointerUpEvent.invoke(touch); }
    virtual void Drag(const TouchPadEventArgs& touch) { DragEvent.invoke(touch); }

    // The picture the target carries (its object's image), for what is dragged.
    engine::Sprite GetDataIcon() const;
    engine::GameObject* GetGameObject() const { return gameObject(); }

    // The target of an object hit: on it or on its nearest parent with one.
    static TouchPadMessageTarget* Of(engine::GameObject* hit);
};

} // namespace slotkit
