/*
 * Turns queued raw input into polled per-frame state and handler calls on scene objects. A frame
 * hook runs beginFrame, which resets the one-frame state and applies the queue in feeding order. A
 * pointer event updates its PointerEventData, looks up the object under it, settles hover and then
 * calls handlers; key events go to the selected object. Handlers can change the selection while an
 * event is being delivered, so the order of state changes and calls within each method matters.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/EventHandlers.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GuardedCall.h"
#include "engine/ui/Graphic.h"

#include <QLineF>

#include <algorithm>

namespace engine {

namespace {
// A disabled component doesn't count, so handlerOf walks past an object whose only handlers are
// disabled.
template <class Handler> bool handles(const GameObject* object) {
    for (Component* component : object->components())
        if (dynamic_cast<Handler*>(component) && component->isActiveAndEnabled())
            return true;
    return false;
}

// The first object from start upwards with an enabled component implementing Handler.
template <class Handler> GameObject* handlerOf(GameObject* start) {
    for (GameObject* at = start; at; at = at->parent())
        if (handles<Handler>(at))
            return at;
    return nullptr;
}

// Calls call(handler) on every enabled component of object implementing Handler; false when there is none.
template <class Handler, class Call> bool execute(GameObject* object, Call call) {
    // Null is accepted so callers can pass an empty Ref or a failed handlerOf lookup unchecked.
    if (!object)
        return false;
    bool any = false;
    for (Component* component : object->components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !component->isActiveAndEnabled())
            continue;
        // Set before the call: the result tells that an enabled handler was found, not how its
        // call went.
        any = true;
        guardedCall("input handler", object, [&] { call(*handler); });
    }
    return any;
}

// Only the nearest handling object gets the event, on all its enabled handlers; its parents don't.
// That object is returned so press can remember it, null when there was none.
template <class Handler, class Call> GameObject* executeHierarchy(GameObject* start, Call call) {
    GameObject* target = handlerOf<Handler>(start);
    execute<Handler>(target, call);
    return target;
}

// Ordered from the object itself up to its root, which hover relies on; empty for null.
std::vector<GameObject*> selfAndParents(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* at = object; at; at = at->parent())
        chain.push_back(at);
    return chain;
}
} // namespace

EventSystem::EventSystem() {
    if (s_current)
        qFatal("only one EventSystem may exist at a time");
    s_current = this;
    // The hook captures this, so it must be removed before the object goes away.
    m_frameHook = Engine::instance().addFrameHook(FramePhase::FrameStart, [this] { beginFrame(); });
}

EventSystem::~EventSystem() {
    // At shutdown the Engine may be gone already, and then there is nothing to unhook from.
    if (Engine::exists()) {
        Engine::instance().removeFrameHook(m_frameHook);
    }
    s_current = nullptr;
}

EventSystem* EventSystem::current() {
    return s_current;
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    GameObject* old = m_selected.get();
    if (old == object)
        return;
    // Stored before the handlers run, so they read the new selection and selecting the same object
    // again from inside one returns early.
    m_selected = object;
    execute<IDeselectHandler>(old, [](IDeselectHandler& handler) { handler.onDeselect(); });
    // onDeselect may have selected something else. If A's onDeselect selects C while B was asked
    // for, the nested call has already told C, and B gets no onSelect here.
    if (m_selected.get() == object)
        execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.onSelect(); });
}

GameObject* EventSystem::raycast(const QPointF& screenPoint) {
    const std::vector<Graphic*> hits = UiDrawList::raycast(screenPoint);
    if (!hits.empty())
        return hits.front()->gameObject();
    if (Camera* camera = Camera::main())
        if (const auto hit = Physics::raycast(camera->screenPointToRay(screenPoint)))
            return hit->gameObject();
    return nullptr;
}

// Colliders don't count here, unlike in raycast. A pointer with no entry, such as one already
// released, is tested at the last mouse position.
bool EventSystem::isPointerOverGameObject(int pointerId) const {
    const auto it = m_pointers.find(pointerId);
    const QPointF position = it != m_pointers.end() ? it->second.position : m_mousePosition;
    return !UiDrawList::raycast(position).empty();
}

// Ended touches go first, the others are reset to Stationary, and only then do the new events mark
// what changed. m_keysHeld and m_pointers span frames and are left alone.
void EventSystem::beginFrame() {
    // The previous frame's state stays readable between frames; it is replaced here.
    std::erase_if(m_touches,
                  [](const Input::Touch& touch) { return touch.phase == Input::Touch::Phase::Ended; });
    m_downThisFrame.clear();
    m_upThisFrame.clear();
    m_keysDown.clear();
    m_keysUp.clear();
    m_inputString.clear();
    for (Input::Touch& touch : m_touches) {
        touch.phase = Input::Touch::Phase::Stationary;
        touch.deltaPosition = QPointF();
    }
    // The queue is swapped out before it is applied, so events fed by a handler wait for the next
    // frame instead of growing the vector being walked.
    std::vector<RawEvent> queue;
    queue.swap(m_queue);
    for (const RawEvent& event : queue)
        apply(event);
}

// Ended entries are skipped because a pointer released and pressed again within one frame has two
// entries with the same id. The result points into m_touches and is good only until that vector
// changes.
Input::Touch* EventSystem::touch(int pointerId) {
    for (Input::Touch& touch : m_touches)
        if (touch.fingerId == pointerId && touch.phase != Input::Touch::Phase::Ended)
            return &touch;
    return nullptr;
}

void EventSystem::apply(const RawEvent& event) {
    switch (event.kind) {
    case RawEvent::Kind::Down:
        press(event.pointerId, event.position);
        return;
    case RawEvent::Kind::Move:
        move(event.pointerId, event.position);
        return;
    case RawEvent::Kind::Up:
        release(event.pointerId, event.position);
        return;
    case RawEvent::Kind::Scroll:
        scroll(event.position, event.scrollDelta);
        return;
    case RawEvent::Kind::KeyDown:
        // A repeated KeyDown of a held key is no new press, yet its text is still added and sent.
        // The check has to come before the insert below.
        if (!m_keysHeld.contains(event.key))
            m_keysDown.insert(event.key);
        m_keysHeld.insert(event.key);
        m_inputString += event.text;
        sendKey(event.key, event.text);
        return;
    case RawEvent::Kind::KeyUp:
        // erase gives 0 for a key that wasn't held, so a stray KeyUp reports nothing.
        if (m_keysHeld.erase(event.key))
            m_keysUp.insert(event.key);
        return;
    case RawEvent::Kind::Text:
        m_inputString += event.text;
        // Committed text belongs to no key: handlers get key 0 and the key sets stay as they are.
        sendKey(0, event.text);
        return;
    }
}

// Goes to the selected object itself, not up its parents; without a selection the text is only
// polled.
void EventSystem::sendKey(int key, const QString& text) {
    const KeyInput input{key, text};
    execute<IKeyInputHandler>(m_selected.get(),
                              [&](IKeyInputHandler& handler) { handler.onKeyInput(input); });
}

void EventSystem::press(int pointerId, const QPointF& position) {
    // A press of a pointer that is still down first ends the old one, so handlers get their up
    // before the next down and each id has at most one live touch.
    if (touch(pointerId))
        release(pointerId, position);
    if (pointerId == 0) {
        m_mousePosition = position;
        m_downThisFrame.insert(pointerId);
    }
    m_touches.push_back({pointerId, position, QPointF(), Input::Touch::Phase::Began});

    // A hovering mouse already has an entry. Its fields are reset one by one so pointerEnter
    // survives and hover reports only real changes.
    PointerEventData& pointer = m_pointers[pointerId];
    pointer.pointerId = pointerId;
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.delta = QPointF();
    pointer.pressed = true;
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    GameObject* hit = raycast(position);
    pointer.hit = hit;
    hover(pointer, hit);

    // Compares the nearest select handler, so pressing a child of the selected object keeps the
    // selection. It runs before the down handlers; otherwise it would undo a selection made in
    // onPointerDown.
    if (handlerOf<ISelectHandler>(hit) != m_selected.get())
        setSelectedGameObject(nullptr);
    GameObject* pressed = executeHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& handler) { handler.onPointerDown(pointer); });
    // An object that handles only clicks never takes the down event, so it is remembered here for
    // release to compare. The drag target is looked up separately and may be another object, such
    // as a list around a button.
    pointer.pointerPress = pressed ? pressed : handlerOf<IPointerClickHandler>(hit);
    pointer.pointerDrag = handlerOf<IDragHandler>(hit);
}

void EventSystem::move(int pointerId, const QPointF& position) {
    if (pointerId == 0)
        m_mousePosition = position;
    if (Input::Touch* touched = touch(pointerId)) {
        // Adds up over the frame: moves from x 10 to 14 to 15 leave a delta of 5. The old position
        // is needed, so it is overwritten afterwards.
        touched->deltaPosition += position - touched->position;
        touched->position = position;
        // Began holds for its whole frame, so polling code still sees the start of a touch that
        // moved at once.
        if (touched->phase != Input::Touch::Phase::Began)
            touched->phase = Input::Touch::Phase::Moved;
    }
    PointerEventData& pointer = m_pointers[pointerId];
    pointer.pointerId = pointerId;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    GameObject* hit = raycast(position);
    pointer.hit = hit;
    hover(pointer, hit);
    if (!pointer.pressed)
        return;

    GameObject* dragged = pointer.pointerDrag.get();
    // Measured straight from the press point, not along the path. With the default threshold of
    // 10, a press at (100, 100) starts dragging at (106, 108), exactly 10 pixels away.
    if (dragged && !pointer.dragging &&
        QLineF(pointer.pressPosition, position).length() >= double(m_dragThreshold)) {
        // The first drag event carries the travel since the press, so drag deltas add up to the whole travel.
        pointer.delta = position - pointer.pressPosition;
        execute<IBeginDragHandler>(dragged,
                                   [&](IBeginDragHandler& handler) { handler.onBeginDrag(pointer); });
        pointer.dragging = true;
        // The drag belongs to another object than the press, so the pressed one gets its up now
        // and can't be clicked. When both are the same object, the press is kept and the release
        // can still click.
        if (pointer.pointerPress.get() != dragged) {
            execute<IPointerUpHandler>(pointer.pointerPress.get(),
                                       [&](IPointerUpHandler& handler) { handler.onPointerUp(pointer); });
            pointer.eligibleForClick = false;
            pointer.pointerPress = nullptr;
        }
    }
    // The move that starts a drag sends the first drag event too. The target is read again because
    // begin-drag handlers have run since.
    if (pointer.dragging && pointer.pointerDrag)
        execute<IDragHandler>(pointer.pointerDrag.get(),
                              [&](IDragHandler& handler) { handler.onDrag(pointer); });
}

void EventSystem::release(int pointerId, const QPointF& position) {
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end() || !it->second.pressed)
        return;
    // Hover and drag catch up with the final position first, and this move may even start the
    // drag. The map iterator stays valid when other pointers are inserted meanwhile.
    if (it->second.position != position)
        move(pointerId, position);
    // Marked after the move, since touch() passes over ended entries. The entry stays readable
    // until the next beginFrame.
    if (Input::Touch* touched = touch(pointerId))
        touched->phase = Input::Touch::Phase::Ended;
    if (pointerId == 0)
        m_upThisFrame.insert(pointerId);

    PointerEventData& pointer = it->second;
    GameObject* hit = raycast(position);
    pointer.hit = hit;
    // Empty if a drag took over the press, so that object gets no second up.
    execute<IPointerUpHandler>(pointer.pointerPress.get(),
                               [&](IPointerUpHandler& handler) { handler.onPointerUp(pointer); });
    GameObject* clicked = handlerOf<IPointerClickHandler>(hit);
    if (pointer.eligibleForClick && clicked && pointer.pointerPress.get() == clicked)
        execute<IPointerClickHandler>(
            clicked, [&](IPointerClickHandler& handler) { handler.onPointerClick(pointer); });
    if (pointer.dragging) {
        // Drop comes before end-drag, and both run while dragging and pointerDrag are still set,
        // so the receiver can read what was dragged.
        executeHierarchy<IDropHandler>(hit, [&](IDropHandler& handler) { handler.onDrop(pointer); });
        execute<IEndDragHandler>(pointer.pointerDrag.get(),
                                 [&](IEndDragHandler& handler) { handler.onEndDrag(pointer); });
    }
    pointer.pressed = false;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.pointerDrag = nullptr;
    // Sends the exits before the entry is erased. The mouse is no exception: its next move makes a
    // new entry and enters again.
    hover(pointer, nullptr);
    m_pointers.erase(pointerId);
}

void EventSystem::scroll(const QPointF& position, const QPointF& delta) {
    // The wheel belongs to the mouse, pointer 0; it turns where the mouse is.
    m_mousePosition = position;
    PointerEventData& pointer = m_pointers[0];
    pointer.pointerId = 0;
    pointer.position = position;
    GameObject* hit = raycast(position);
    pointer.hit = hit;
    hover(pointer, hit);
    // Set only around the call, so other events of this pointer read a zero scrollDelta.
    pointer.scrollDelta = delta;
    executeHierarchy<IScrollHandler>(hit, [&](IScrollHandler& handler) { handler.onScroll(pointer); });
    pointer.scrollDelta = QPointF();
}

// Only the objects that differ between the two parent chains are told. Going from C to its sibling
// D under B, C exits and D enters, while B and its parents hear nothing.
void EventSystem::hover(PointerEventData& pointer, GameObject* target) {
    GameObject* old = pointer.pointerEnter.get();
    if (old == target)
        return;
    const std::vector<GameObject*> oldChain = selfAndParents(old);
    const std::vector<GameObject*> newChain = selfAndParents(target);
    // Stays null when the chains share no object; both loops below then run to the root.
    GameObject* common = nullptr;
    for (GameObject* object : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), object) != oldChain.end()) {
            common = object;
            break;
        }
    // Updated before the calls, so exit and enter handlers both read the new target.
    pointer.pointerEnter = target;
    for (GameObject* object : oldChain) {
        if (object == common)
            break;
        execute<IPointerExitHandler>(object,
                                     [&](IPointerExitHandler& handler) { handler.onPointerExit(pointer); });
    }
    for (GameObject* object : newChain) {
        if (object == common)
            break;
        execute<IPointerEnterHandler>(
            object, [&](IPointerEnterHandler& handler) { handler.onPointerEnter(pointer); });
    }
}

} // namespace engine
