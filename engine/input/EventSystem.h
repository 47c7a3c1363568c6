#pragma once

#include "engine/Forward.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

#include <QPointF>
#include <QString>

#include <map>
#include <set>
#include <vector>

namespace engine {

// Routes the fed input of Input to the objects under the pointers and to the selected object. One exists at
// a time, made after the Engine (EventSystem events;) and destroyed before it; it hooks into the frame loop.
//
// A pointer reaches the topmost hit target of the canvases under it (UiDrawList: hierarchy and sorting
// order, active objects, enabled graphics with raycastTarget, CanvasGroups that block raycasts, masks), or
// when no canvas graphic is there, the nearest box collider on the main camera's ray. From that object
// upwards, the first object handling an event gets it (EventHandlers.h): down, up and click (press and
// release on the same handler), enter and exit as the pointer moves, begin-drag, drag and end-drag once the
// pressed pointer has moved dragThreshold pixels, drop where a drag ends, and scroll where the wheel turns. A
// press selects nothing by itself; it clears the selection unless it lands on the selected object
// (selectables select themselves).
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Null when none exists.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    // Sends onDeselect to the old selection's handlers, then onSelect to the new one's.
    void setSelectedGameObject(GameObject* object);
    // Pixels a pressed pointer travels before a drag begins.
    float dragThreshold() const { return m_dragThreshold; }
    void setDragThreshold(float pixels) { m_dragThreshold = pixels; }

    // The object a pointer at screenPoint reaches (see above), or null.
    static GameObject* raycast(const QPointF& screenPoint);
    // Whether the pointer is over a canvas hit target.
    bool isPointerOverGameObject(int pointerId = 0) const;

private:
    friend class Input;

    struct RawEvent {
        enum class Kind { Down, Move, Up, Scroll, KeyDown, KeyUp, Text };
        Kind kind = Kind::Move;
        int pointerId = 0;
        QPointF position;
        int key = 0;
        QString text;
        QPointF scrollDelta;
    };

    void beginFrame();
    void apply(const RawEvent& event);
    void press(int pointerId, const QPointF& position);
    void move(int pointerId, const QPointF& position);
    void release(int pointerId, const QPointF& position);
    void scroll(const QPointF& position, const QPointF& delta);
    void hover(PointerEventData& pointer, GameObject* target);
    void sendKey(int key, const QString& text);
    Input::Touch* touch(int pointerId);

    static inline EventSystem* s_current = nullptr;

    int m_frameHook = 0;
    float m_dragThreshold = 10.0f;
    Ref<GameObject> m_selected;
    std::vector<RawEvent> m_queue;
    std::map<int, PointerEventData> m_pointers;

    // Polled state of the current (or, between frames, the last) frame.
    QPointF m_mousePosition;
    std::set<int> m_downThisFrame;
    std::set<int> m_upThisFrame;
    std::vector<Input::Touch> m_touches;
    std::set<int> m_keysHeld;
    std::set<int> m_keysDown;
    std::set<int> m_keysUp;
    QString m_inputString;
};

} // namespace engine
