#pragma once

#include "engine/input/PointerEventData.h"

#include <QString>

namespace engine {

// What components implement to receive pointer and keyboard events (a component derives from Cloneable<...>
// and from the handlers it needs). An event goes to the first object, from the hit target upwards, that has
// an enabled component implementing the handler; every such component on that object receives it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};

// A press and release on the same object, without a drag of another object in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& event) = 0;
};

// Sent once the pressed pointer has travelled the event system's drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};

// Sent to what lies under the pointer where a drag ends.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void onDrop(PointerEventData& event) = 0;
};

// The mouse wheel turned over the object (PointerEventData::scrollDelta).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void onScroll(PointerEventData& event) = 0;
};

// The selected object (EventSystem::currentSelectedGameObject) changes.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void onSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect() = 0;
};

// A key press while the object is selected; text is what it types (empty for keys that type nothing).
struct KeyInput {
    int key = 0; // Qt::Key
    QString text;
};

class IKeyInputHandler {
public:
    virtual ~IKeyInputHandler() = default;
    virtual void onKeyInput(const KeyInput& input) = 0;
};

} // namespace engine
