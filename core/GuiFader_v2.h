#pragma once

#include "core/FaderObjectsRec.h"
#include "core/WindowOptions.h"
#include "engine/Cloneable.h"
#include "engine/Listeners.h"
#include "engine/Ref.h"

#include <QVector3D>

#include <functional>

class RectTransform;

namespace Torvik {

// Animates a window in and out by its options: fades every picture and text by one factor, slides the
// panel from or to a place against the window's parent, or grows and shrinks it about a centre or an edge.
// Runs on the kit's tweens; a window destroyed meanwhile is left alone.
class GuiFader_v2 : public Cloneable<GuiFader_v2> {
public:
    using Done = std::function<void()>;

    WindowOpions winOptions;
    Ref<RectTransform> backGround;
    Ref<RectTransform> guiPanel;
    Ref<RectTransform> guiMask;
    Listeners<> completeCallback_in;
    Listeners<> completeCallback_out;

    // The panel to place and animate: guiPanel, or the window's own rectangle.
    RectTransform* panel() const;
    // The panel's resting world position, taken when the window was placed.
    QVector3D startPosition() const { return m_startPosition; }
    void setStartPosition(const QVector3D& position) { m_startPosition = position; }

    // Runs completeCallBack, then completeCallback_in, when the window has come in.
    void FadeIn(Done completeCallBack);
    // Runs completeCallBack, then completeCallback_out, when it has gone; the collected objects and the mask
    // end inactive.
    void FadeOut(Done completeCallBack);

protected:
    void declareFields(FieldList& fields) override;

private:
    void initialise();
    void animate(bool in, Done done);
    void fade(bool in, float time, EaseAnim ease, Done done);
    void move(bool in, const MoveAnim& anim, EaseAnim ease, Done done);
    void scale(bool in, const ScaleAnim& anim, EaseAnim ease, Done done);
    QRectF parentArea() const;

    bool m_initialised = false;
    FaderObjectsRec m_fObjectR;
    QVector3D m_startPosition;
    bool m_startKnown = false;
};

} // namespace Torvik
