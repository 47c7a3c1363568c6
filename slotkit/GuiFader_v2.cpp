/*
 * Plays a window's entrance and exit. Both directions pass through one dispatcher, which notes
 * where the panel rests and then picks an alpha, slide or scale tween from the window's options.
 * When the tween ends, the caller's callback runs first and the matching listeners after it. An
 * exit that fades or scales puts its values back for the next entrance. The callbacks look the
 * fader up through a reference, because the window can be destroyed while a tween runs.
 */
#include "slotkit/GuiFader_v2.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectMask2D.h"
#include "slotkit/SimpleTween.h"
#include "slotkit/WindowPlacement.h"

namespace slotkit {

engine::RectTransform* GuiFader_v2::panel() const {
    return guiPanel ? guiPanel.get() : rectTransform();
}

void GuiFader_v2::initialise() {
    // The objects are collected on the first fade only; later fades reuse the same record.
    if (m_initialised)
        return;
    m_initialised = true;
    m_fObjectR.collect(gameObject());
}

QRectF GuiFader_v2::parentArea() const {
    engine::GameObject* parent = gameObject()->parent();
    // A window without a parent, or whose parent has no rectangle, is measured against its own
    // rectangle.
    const auto* area = parent ? parent->rectTransform() : nullptr;
    return WindowPlacement::worldRect(area ? area : rectTransform());
}

void GuiFader_v2::fadeIn(Done completeCallBack) {
    initialise();
    // A finished fadeOut leaves the mask and the collected objects inactive, so both must be
    // switched on again before the tween starts.
    for (const engine::Ref<engine::RectTransform>& part : {backGround, guiPanel, guiMask})
        if (engine::RectTransform* transform = part.get())
            transform->gameObject()->setActive(true);
    m_fObjectR.restoreActivity();
    const engine::Ref<GuiFader_v2> self(this);
    animate(true, [self, completeCallBack] {
        if (completeCallBack)
            completeCallBack();
        if (GuiFader_v2* fader = self.get())
            fader->completeCallback_in.invoke();
    });
}

void GuiFader_v2::fadeOut(Done completeCallBack) {
    initialise();
    const engine::Ref<GuiFader_v2> self(this);
    animate(false, [self, completeCallBack] {
        // The objects go inactive before the caller's callback runs, so the caller finds the
        // window already hidden.
        if (GuiFader_v2* fader = self.get()) {
            fader->m_fObjectR.deactivate();
            if (engine::RectTransform* mask = fader->guiMask.get())
                mask->gameObject()->setActive(false);
        }
        // This callback may destroy the window, so the reference is looked up again afterwards
        // instead of reusing the pointer from above.
        if (completeCallBack)
            completeCallBack();
        if (GuiFader_v2* fader = self.get())
            fader->completeCallback_out.invoke();
    });
}

void GuiFader_v2::animate(bool in, Done done) {
    // Recorded once, before the first tween moves the panel, so that later slides still know the
    // resting place. A value given afterwards through setStartPosition is kept.
    if (engine::RectTransform* p = panel(); p && !m_startKnown) {
        m_startPosition = p->position();
        m_startKnown = true;
    }
    const WindowOptions& o = winOptions;
    switch (in ? o.inAnim : o.outAnim) {
    case WinAnimType::AlphaFade:
        fade(in, in ? o.inFadeAnim.time : o.outFadeAnim.time, in ? o.inEase : o.outEase, std::move(done));
        return;
    case WinAnimType::Move:
        move(in, in ? o.inMoveAnim : o.outMoveAnim, in ? o.inEase : o.outEase, std::move(done));
        return;
    case WinAnimType::Scale:
        scale(in, in ? o.inScaleAnim : o.outScaleAnim, in ? o.inEase : o.outEase, std::move(done));
        return;
    }
}

void GuiFader_v2::fade(bool in, float time, EaseAnim ease, Done done) {
    const engine::Ref<GuiFader_v2> self(this);
    // Set at once, so an entering window does not stand at full alpha until the tween's first
    // update.
    m_fObjectR.setFactor(in ? 0.0f : 1.0f);
    SimpleTween::value(gameObject(), in ? 0.0f : 1.0f, in ? 1.0f : 0.0f, time)
        .setEase(ease)
        .setOnUpdate([self](float factor) {
            if (GuiFader_v2* fader = self.get())
                fader->m_fObjectR.setFactor(factor);
        })
        .addCompleteCallBack([self, in, done] {
            // A faded-out window keeps its alphas for the next time it comes in.
            if (GuiFader_v2* fader = self.get(); fader && !in)
                fader->m_fObjectR.setFactor(1.0f);
            done();
        });
}

QVector3D GuiFader_v2::awayPosition(const MoveAnim& anim) {
    engine::RectTransform* p = panel();
    const QVector3D rest = m_startPosition;
    if (anim.toPosition == Position::CustomPosition) {
        // Where the panel's pivot would be at that anchored position.
        const QVector3D now = p->position();
        const QVector2D anchored = p->anchoredPosition();
        // The world position is found by trying it out: the panel is moved to the anchored
        // position, read, and put back before the method returns.
        p->setAnchoredPosition(anim.customPosition);
        const QVector3D custom = p->position();
        p->setAnchoredPosition(anchored);
        p->setPosition(now);
        return custom;
    }
    engine::RectTransform* mask = anim.useMask ? guiMask.get() : nullptr;
    // Added only where it is lacking, so repeated slides through the same mask do not stack
    // clipping components.
    if (mask && !mask->gameObject()->getComponent<engine::RectMask2D>())
        mask->gameObject()->addComponent<engine::RectMask2D>();
    // Against the mask, the panel slides in from (out past) the mask's edge and shows only inside it.
    const QRectF area = mask ? WindowPlacement::worldRect(mask) : parentArea();
    // The shift from the panel's current position to the target is added to the resting position.
    // For a panel at rest the last two terms cancel: target x 900 with panel and rest at 100 gives
    // 900 - 100 + 100 = 900.
    return WindowPlacement::pivotPositionFor(p, area, anim.toPosition) - p->position() + rest;
}

void GuiFader_v2::move(bool in, const MoveAnim& anim, EaseAnim ease, Done done) {
    engine::RectTransform* p = panel();
    const QVector3D rest = m_startPosition;
    // Must come before setPosition, since the result depends on where the panel stands now.
    const QVector3D away = awayPosition(anim);
    p->setPosition(in ? away : rest);
    SimpleTween::move(p->gameObject(), in ? away : rest, in ? rest : away, anim.time)
        .setEase(ease)
        .addCompleteCallBack(std::move(done));
}

void GuiFader_v2::scale(bool in, const ScaleAnim& anim, EaseAnim ease, Done done) {
    engine::RectTransform* p = panel();
    const engine::Ref<engine::RectTransform> target(p);
    // Scale, position and area are read from the panel as it stands, so it has to be at its full
    // resting size here.
    const QVector3D restScale = p->localScale();
    const QVector3D restPosition = p->position();
    const QRectF area = WindowPlacement::worldRect(p);
    // The point that stays in place while the panel grows, and the axes that grow.
    QPointF fixed = area.center();
    bool x = true, y = true;
    switch (anim.scaleType) {
    case ScaleType::CenterXY:
        break;
    case ScaleType::CenterX:
        y = false;
        break;
    case ScaleType::CenterY:
        x = false;
        break;
    case ScaleType::Top:
        // QRectF calls the larger y bottom(), which is the upper edge when y points up; the Bottom
        // case uses top() for the same reason.
        fixed = QPointF(area.center().x(), area.bottom());
        x = false;
        break;
    case ScaleType::Bottom:
        fixed = QPointF(area.center().x(), area.top());
        x = false;
        break;
    case ScaleType::Left:
        fixed = QPointF(area.left(), area.center().y());
        y = false;
        break;
    case ScaleType::Right:
        fixed = QPointF(area.right(), area.center().y());
        y = false;
        break;
    }
    const QVector3D anchor(float(fixed.x()), float(fixed.y()), restPosition.z());
    auto apply = [target, restScale, restPosition, anchor, x, y](float f) {
        engine::RectTransform* t = target.get();
        if (!t)
            return;
        const float sx = x ? f : 1.0f, sy = y ? f : 1.0f;
        t->setLocalScale(QVector3D(restScale.x() * sx, restScale.y() * sy, restScale.z()));
        const QVector3D offset = restPosition - anchor;
        // The pivot's distance from the fixed point shrinks with the scale, which holds that point
        // still. With the pivot at x 100, the fixed point at 60 and f 0.5, the pivot goes to 60 +
        // 40 * 0.5 = 80; at f 1 it is back at 100.
        t->setPosition(anchor + QVector3D(offset.x() * sx, offset.y() * sy, 0.0f));
    };
    apply(in ? 0.0f : 1.0f);
    SimpleTween::value(p->gameObject(), in ? 0.0f : 1.0f, in ? 1.0f : 0.0f, anim.time)
        .setEase(ease)
        .setOnUpdate(apply)
        .addCompleteCallBack([apply, in, done] {
            // Out, the panel is gone; it rests at its own scale for the next time.
            if (!in)
                apply(1.0f);
            done();
        });
}

void GuiFader_v2::declareFields(engine::FieldList& fields) {
    fields.ref("backGround", backGround);
    fields.ref("guiPanel", guiPanel);
    fields.ref("guiMask", guiMask);
}

} // namespace slotkit
