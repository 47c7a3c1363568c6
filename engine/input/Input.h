#pragma once

#include <QPointF>
#include <QString>

namespace engine {

// Pointer and keyboard input of the running game. The window, the headless driver and tests feed events;
// they take effect at the start of the next frame (before update()), when the EventSystem also delivers
// them to the handlers of EventHandlers.h, so every update() of one frame reads the same state (which stays
// readable until the next frame starts). Without an
// EventSystem, fed events are dropped and the state reads empty.
//
// Positions are screen points (pixels from the bottom-left, y up). The mouse is pointer 0 and counts as a
// touch; fingers have their own ids. Keys are Qt::Key values; the Android back key also reads as
// Qt::Key_Escape.
class Input {
public:
    struct Touch {
        enum class Phase { Began, Moved, Stationary, Ended };
        int fingerId = 0;
        QPointF position;
        // Travel since the previous frame.
        QPointF deltaPosition;
        Phase phase = Phase::Began;
    };

    // Where pointer 0 was last seen.
    static QPointF mousePosition();
    // Pointer 0 went down in this frame / is down / went up in this frame (button 0 only).
    static bool getMouseButtonDown(int button = 0);
    static bool getMouseButton(int button = 0);
    static bool getMouseButtonUp(int button = 0);
    // Pointers down in this frame, including those released in it.
    static int touchCount();
    // Touches in the order they went down; index must be below touchCount().
    static Touch getTouch(int index);
    // With multi-touch off only pointer 0 is taken.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    static bool getKeyDown(int key);
    static bool getKey(int key);
    static bool getKeyUp(int key);
    // The text typed in this frame.
    static QString inputString();

    // Feeding.
    static void pointerDown(const QPointF& position, int pointerId = 0);
    static void pointerMove(const QPointF& position, int pointerId = 0);
    static void pointerUp(const QPointF& position, int pointerId = 0);
    // The mouse wheel turned over position by delta notches (PointerEventData::scrollDelta).
    static void pointerScroll(const QPointF& position, const QPointF& delta);
    // text: what the key types, if anything.
    static void keyDown(int key, const QString& text = {});
    static void keyUp(int key);
    // Text typed without key presses (an input method's committed text).
    static void typeText(const QString& text);
};

} // namespace engine
