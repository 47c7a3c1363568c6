#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"
#include "slotkit/FaderObjectsRec.h"
#include "slotkit/WindowOptions.h"

#include <QVector3D>

#include <functional>

namespace engine {
class RectTransform;
}

namespace slotkit {

// Animates a window in and out by its options: fades every picture and text by one factor, slides the
// panel from or to a place against the window's parent, or grows and shrinks it about a centre or an edge.
// Runs on the kit's tweens; a window destroyed meanwhile is left alone.
class GuiFader_v2 : public engine::Cloneable<GuiFader_v2> {
public:
    using Done = std::function<void()>;

    WindowOptions winOptions;
    engine::Ref<engine::RectTransform> backGround;
    engine::Ref<engine::RectTransform> guiPanel;
    engine::Ref<engine::RectTransform> guiMask;
    engine::Listeners<> completeCallback_in;
    engine::Listeners<> completeCallback_out;

    // The panel to place and animate: guiPanel, or the window's own rectangle.
    engine::RectTransform* panel() const;
    // The panel's resting world position, taken when the window was placed.
    QVector3D startPosition() const { return m_startPosition; }
    void setStartPosition(const QVector3D& position) { m_startPosition = position; }

    // Runs completeCallBack, then completeCallback_in, when the window has come in.
    void fadeIn(Done completeCallBack);
    // Runs completeCallBack, then completeCallback_out, when it has gone; the collected objects and the mask
    // end inactive.
    void fadeOut(Done completeCallBack);

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    void initialise();
    void animate(bool in, Done done);
    void fade(bool in, float time, EaseAnim ease, Done done);
    // Where a move starts (in) or ends (out): the toPosition against the parent, or against guiMask with
    // useMask, or the anchored customPosition.
    QVector3D awayPosition(const MoveAnim& anim);
    void move(bool in, const MoveAnim& anim, EaseAnim ease, Done done);
    void scale(bool in, const ScaleAnim& anim, EaseAnim ease, Done done);
    QRectF parentArea() const;

    bool m_initialised = false;
    FaderObjectsRec m_fObjectR;
    QVector3D m_startPosition;
    bool m_startKnown = false;
};

} // namespace slotkit
