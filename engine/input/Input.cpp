/*
 * Serves as the static front of the EventSystem: readers look at its frame state, feeders append
 * RawEvents to its queue. Nothing fed shows up in the readers until the EventSystem applies the
 * queue at the start of a frame. The current EventSystem is looked up on every call that needs it,
 * so none is held on to here.
 */
#include "engine/input/Input.h"

#include "engine/input/EventSystem.h"

#include <Qt>

namespace engine {

namespace {
// Kept outside the EventSystem, so the setting can be made before one exists and outlasts it.
bool s_multiTouch = true;
} // namespace

QPointF Input::mousePosition() {
    const EventSystem* events = EventSystem::current();
    return events ? events->m_mousePosition : QPointF();
}

// Stays true for the whole frame. A press and release fed together read true here and in
// getMouseButtonUp, but false in getMouseButton.
bool Input::getMouseButtonDown(int button) {
    const EventSystem* events = EventSystem::current();
    return button == 0 && events && events->m_downThisFrame.contains(0);
}

bool Input::getMouseButton(int button) {
    const EventSystem* events = EventSystem::current();
    if (button != 0 || !events)
        return false;
    // A mouse that merely hovers has an entry too, so pressed decides.
    const auto it = events->m_pointers.find(0);
    return it != events->m_pointers.end() && it->second.pressed;
}

bool Input::getMouseButtonUp(int button) {
    const EventSystem* events = EventSystem::current();
    return button == 0 && events && events->m_upThisFrame.contains(0);
}

int Input::touchCount() {
    const EventSystem* events = EventSystem::current();
    return events ? int(events->m_touches.size()) : 0;
}

// A bad index gives a default Touch, which looks like finger 0 in phase Began; check touchCount()
// rather than the result.
Input::Touch Input::getTouch(int index) {
    const EventSystem* events = EventSystem::current();
    if (!events || index < 0 || index >= int(events->m_touches.size()))
        return {};
    return events->m_touches[std::size_t(index)];
}

bool Input::multiTouchEnabled() {
    return s_multiTouch;
}

// Filters at feeding time only: events already queued are still applied.
void Input::setMultiTouchEnabled(bool enabled) {
    s_multiTouch = enabled;
}

bool Input::getKeyDown(int key) {
    const EventSystem* events = EventSystem::current();
    if (!events)
        return false;
    // The back key is stored under its own code and matched here, so it answers to both names,
    // while Escape doesn't read as Back.
    return events->m_keysDown.contains(key) ||
           (key == Qt::Key_Escape && events->m_keysDown.contains(Qt::Key_Back));
}

bool Input::getKey(int key) {
    const EventSystem* events = EventSystem::current();
    if (!events)
        return false;
    // Held keys carry over from frame to frame until their KeyUp is applied.
    return events->m_keysHeld.contains(key) ||
           (key == Qt::Key_Escape && events->m_keysHeld.contains(Qt::Key_Back));
}

bool Input::getKeyUp(int key) {
    const EventSystem* events = EventSystem::current();
    if (!events)
        return false;
    return events->m_keysUp.contains(key) ||
           (key == Qt::Key_Escape && events->m_keysUp.contains(Qt::Key_Back));
}

QString Input::inputString() {
    const EventSystem* events = EventSystem::current();
    return events ? events->m_inputString : QString();
}

// The braces fill RawEvent in member order: kind, pointer, position, key, text, scrollDelta.
// Reordering that struct breaks all the feeders below.
void Input::pointerDown(const QPointF& position, int pointerId) {
    if (EventSystem* events = EventSystem::current(); events && (s_multiTouch || pointerId == 0))
        events->m_queue.push_back({EventSystem::RawEvent::Kind::Down, pointerId, position, 0, {}, {}});
}

void Input::pointerMove(const QPointF& position, int pointerId) {
    if (EventSystem* events = EventSystem::current(); events && (s_multiTouch || pointerId == 0))
        events->m_queue.push_back({EventSystem::RawEvent::Kind::Move, pointerId, position, 0, {}, {}});
}

void Input::pointerUp(const QPointF& position, int pointerId) {
    if (EventSystem* events = EventSystem::current(); events && (s_multiTouch || pointerId == 0))
        events->m_queue.push_back({EventSystem::RawEvent::Kind::Up, pointerId, position, 0, {}, {}});
}

// A zero turn is dropped. Multi-touch isn't asked, as the wheel counts as pointer 0.
void Input::pointerScroll(const QPointF& position, const QPointF& delta) {
    if (EventSystem* events = EventSystem::current(); events && !delta.isNull())
        events->m_queue.push_back({EventSystem::RawEvent::Kind::Scroll, 0, position, 0, {}, delta});
}

// Repeats are queued as they come; EventSystem::apply decides whether the key is newly down.
void Input::keyDown(int key, const QString& text) {
    if (EventSystem* events = EventSystem::current())
        events->m_queue.push_back({EventSystem::RawEvent::Kind::KeyDown, 0, {}, key, text, {}});
}

void Input::keyUp(int key) {
    if (EventSystem* events = EventSystem::current())
        events->m_queue.push_back({EventSystem::RawEvent::Kind::KeyUp, 0, {}, key, {}, {}});
}

// Empty text is dropped here, unlike in keyDown, where the key alone carries meaning.
void Input::typeText(const QString& text) {
    if (EventSystem* events = EventSystem::current(); events && !text.isEmpty())
        events->m_queue.push_back({EventSystem::RawEvent::Kind::Text, 0, {}, 0, text, {}});
}

} // namespace engine
