/*
 * Draws a machine's line as a row of UI images, either dots or solid bars, along the points of its
 * line. The base class finds the points, makes the pieces and keeps the burn state; the two
 * renderers build their pieces hidden in Create, which must run before flashing or burning has
 * anything to show. Flashing is a cycled tween on the alpha, while a burn is a chain of delayed
 * steps. Each step compares its burn id with m_burnId, so a newer burn or a stop silences the
 * older chain.
 */
#include "slotkit/SlotLineRenderer.h"

#include "engine/render/ProceduralArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/LineCreator.h"
#include "slotkit/LinesController.h"
#include "slotkit/RayCaster.h"
#include "slotkit/SimpleTween.h"
#include "slotkit/TweenExt.h"

#include <QtMath>

#include <cmath>

namespace slotkit {

namespace {

// The factor applies to the given colors, not to the current ones, so repeated calls do not
// compound. A piece beyond the end of colors falls back to its own color.
void setAlpha(const std::vector<engine::Ref<engine::GameObject>>& pieces, const std::vector<QColor>& colors,
              float factor) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i])
            if (auto* image = pieces[i]->getComponent<engine::Image>()) {
                QColor color = i < colors.size() ? colors[i] : image->color();
                color.setAlphaF(color.alphaF() * factor);
                image->setColor(color);
            }
}

void setVisible(const std::vector<engine::Ref<engine::GameObject>>& pieces, bool visible) {
    for (const engine::Ref<engine::GameObject>& object : pieces)
        if (object)
            object->setActive(visible);
}

// Alpha x (cos(value) + 1) / 2 over 0 .. 2 pi in 1 s, cycled.
void flash(engine::GameObject* owner, std::vector<engine::Ref<engine::GameObject>> pieces,
           std::vector<QColor> colors) {
    // The cosine is 1 at both ends, so the line starts at full alpha, fades out at pi and joins
    // the next cycle without a jump.
    SimpleTween::value(owner, 0.0f, 2.0f * SimpleTween::pi, 1.0f)
        .setCycled()
        .setOnUpdate(
            [pieces, colors](float value) { setAlpha(pieces, colors, (std::cos(value) + 1.0f) / 2.0f); });
}

bool lineSelected(const engine::Ref<LineBehavior>& line) {
    return line && line->IsSelected;
}

} // namespace

int SlotLineRenderer::GetNextAddSortingOrder() {
    // Runs through 0 to 10 and then starts over: after 10 comes 0.
    AddSortingOrder = AddSortingOrder + 1 <= 10 ? AddSortingOrder + 1 : 0;
    return AddSortingOrder;
}

void SlotLineRenderer::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("linesController", linesController);
    fields.ref("lineBehavior", lineBehavior);
    fields.ref("lineCreator", lineCreator);
    fields.refs("rayCasters", rayCasters);
}

// A null line clears the markers and the creator, so linePoints then returns nothing.
void SlotLineRenderer::Create(LinesController* controller, LineBehavior* line) {
    linesController = controller;
    lineBehavior = line;
    rayCasters = line ? line->rayCasters : std::vector<engine::Ref<RayCaster>>{};
    lineCreator = line ? line->gameObject()->getComponent<LineCreator>() : nullptr;
}

void SlotLineRenderer::LineFlashing(bool) {}

// Nothing burns here, but the callback still runs at once so that a caller waiting for the end can
// go on.
void SlotLineRenderer::LineBurn(bool, float, std::function<void()> completeCallBack) {
    if (completeCallBack)
        completeCallBack();
}

void SlotLineRenderer::SetLineVisible(bool) {}

std::vector<QPointF> SlotLineRenderer::linePoints() const {
    std::vector<QPointF> points;
    // An enabled LineCreator takes precedence, even if it has no handles; the markers serve
    // otherwise. Both are carried through world space into this object's local space, where the
    // pieces are placed.
    if (lineCreator && lineCreator->enabled()) {
        for (const QPointF& handle : lineCreator->handlesPositions()) {
            const QVector3D world =
                lineCreator->transform()->transformPoint(QVector3D(float(handle.x()), float(handle.y()), 0));
            const QVector3D local = transform()->inverseTransformPoint(world);
            points.emplace_back(local.x(), local.y());
        }
        return points;
    }
    for (const engine::Ref<RayCaster>& marker : rayCasters)
        if (marker) {
            const QVector3D local = transform()->inverseTransformPoint(marker->transform()->position());
            points.emplace_back(local.x(), local.y());
        }
    return points;
}

void SlotLineRenderer::onDestroy() {
    SimpleTween::forceCancel(gameObject());
}

engine::GameObject* SlotLineRenderer::piece(const QString& name, const QPointF& at, const QSizeF& size,
                                            float degrees, const engine::Sprite& sprite,
                                            const QColor& color) {
    engine::GameObject* object =
        engine::GameObject::create(name, gameObject(), engine::GameObject::TransformKind::Rect);
    object->rectTransform()->setAnchoredPosition(QVector2D(float(at.x()), float(at.y())));
    object->rectTransform()->setSizeDelta(QVector2D(float(size.width()), float(size.height())));
    object->transform()->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 0, 1, degrees));
    auto* image = object->addComponent<engine::Image>();
    image->setSprite(sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    return object;
}

// Lays one bar centered between two points and turned along them. From (0,0) to (3,4) the length
// is 5, the center (1.5, 2) and the angle about 53 degrees. The overhang is split evenly over both
// ends.
engine::GameObject* SlotLineRenderer::segment(const QPointF& from, const QPointF& to, float width,
                                              float overhang, const engine::Sprite& sprite,
                                              const QColor& color) {
    const float length = float(std::hypot(to.x() - from.x(), to.y() - from.y()));
    const float degrees = float(qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x())));
    return piece(QStringLiteral("Segment"), (from + to) / 2.0, QSizeF(length + overhang, width), degrees,
                 sprite, color);
}

bool SlotLineRenderer::startBurn(bool burn, const std::function<void()>& completeCallBack) {
    m_burnCancel = !burn;
    // Raised for a stop as well as a start, so pending steps of an earlier burn find a different
    // id and quit without running their callback.
    ++m_burnId;
    // Each burn begins from a hidden line; the dots rely on this, since their steps toggle
    // visibility.
    SetLineVisible(false);
    if (!burn && completeCallBack)
        completeCallBack();
    return burn;
}

int DotLineRenderer::dotsOnSegment(float length, float dotDistance) {
    // Both ends get a dot at least. Create divides by count - 1, so a result below 2 would break
    // it. Otherwise a length of 10 at distance 3 gives 4.33, rounded to 4 dots.
    if (length < dotDistance || dotDistance <= 0.0f)
        return 2;
    return int(std::nearbyint(length / dotDistance + 1.0f));
}

void DotLineRenderer::Create(LinesController* controller, LineBehavior* line) {
    SlotLineRenderer::Create(controller, line);
    const std::vector<QPointF> points = linePoints();
    const engine::Sprite dot = engine::ProceduralArt::circle(32, Qt::white);
    for (std::size_t s = 0; points.size() >= 2 && s + 1 < points.size(); ++s) {
        const QPointF from = points[s];
        const QPointF to = points[s + 1];
        const float length = float(std::hypot(to.x() - from.x(), to.y() - from.y()));
        const int count = dotsOnSegment(length, dotDistance);
        const bool last = s + 2 == points.size();
        // Leaves out a segment's end dot unless it is the last segment, because the next one
        // starts on the same point. Two segments of 4 dots make 3 + 4 = 7.
        for (int i = 0; i < count - (last ? 0 : 1); ++i) {
            const double t = double(i) / double(count - 1);
            m_rend.emplace_back(piece(QStringLiteral("Dot"), from + (to - from) * t, QSizeF(dotSize, dotSize),
                                      0.0f, dot, color));
        }
    }
    // Kept in the same order as m_rend, as setAlpha pairs the two by index.
    for (const engine::Ref<engine::GameObject>& object : m_rend)
        m_colors.push_back(object->getComponent<engine::Image>()->color());
    SetLineVisible(false);
}

void DotLineRenderer::LineFlashing(bool flashing) {
    SimpleTween::forceCancel(gameObject());
    // A cancelled flash can stop at any alpha, so the stored colors are restored before a new one
    // begins.
    setAlpha(m_rend, m_colors, 1.0f);
    if (flashing)
        flash(gameObject(), m_rend, m_colors);
}

void DotLineRenderer::SetLineVisible(bool visible) {
    setVisible(m_rend, visible);
}

// Groups of 3 dots switch to the opposite visibility one group per frame along the line: the first pass
// lights the line, the second takes it away, 1.5 s apart.
void DotLineRenderer::LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack) {
    if (!startBurn(burn, completeCallBack))
        return;
    const int id = m_burnId;
    const engine::Ref<DotLineRenderer> self(this);
    TweenExt::delayAction(gameObject(), burnDelay, [self, id, completeCallBack] {
        if (self && self->m_burnId == id)
            self->burnStep(0, 0, completeCallBack);
    });
}

// One step of the burn, which schedules the next. With 7 dots a pass toggles 0 to 2, 3 to 5 and
// then 6. The 1.5 s pause follows the second pass too, so done runs after it; with no dots at all
// just the two pauses remain.
void DotLineRenderer::burnStep(int pass, int index, std::function<void()> done) {
    const int id = m_burnId;
    // Checked at each step, so deselecting the line or a null lineBehavior ends the burn early,
    // with the callback.
    if (pass >= 2 || m_burnCancel || !lineSelected(lineBehavior)) {
        if (done)
            done();
        return;
    }
    for (int i = index; i < index + 3 && i < int(m_rend.size()); ++i)
        if (m_rend[i])
            m_rend[i]->setActive(!m_rend[i]->activeSelf());
    const bool passEnds = index + 3 >= int(m_rend.size());
    const engine::Ref<DotLineRenderer> self(this);
    TweenExt::delayAction(gameObject(), passEnds ? 1.5f : 0.0f, [self, id, pass, index, passEnds, done] {
        if (!self || self->m_burnId != id)
            return;
        if (passEnds)
            self->burnStep(pass + 1, 0, done);
        else
            self->burnStep(pass, index + 3, done);
    });
}

void SolidLineRenderer::Create(LinesController* controller, LineBehavior* line) {
    SlotLineRenderer::Create(controller, line);
    const std::vector<QPointF> points = linePoints();
    const QColor stroke = lineBehavior ? lineBehavior->lineInfoColor : color;
    const engine::Sprite bar = engine::ProceduralArt::panel(QSize(64, 16), Qt::white, 6.0f);
    // The width doubles as overhang: each bar reaches half a width past its points, so neighboring
    // bars overlap at the corners.
    for (std::size_t s = 0; s + 1 < points.size(); ++s)
        m_rend.emplace_back(segment(points[s], points[s + 1], width, width, bar, stroke));
    SetLineVisible(false);
}

void SolidLineRenderer::LineFlashing(bool flashing) {
    SimpleTween::forceCancel(gameObject());
    std::vector<QColor> colors;
    for (const engine::Ref<engine::GameObject>& object : m_rend) {
        // Takes the current color but forces alpha to 1, since an interrupted flash may have left
        // it faded. The result is both the restored state and the base of the next flash.
        QColor full = object->getComponent<engine::Image>()->color();
        full.setAlphaF(1.0);
        colors.push_back(full);
    }
    setAlpha(m_rend, colors, 1.0f);
    if (flashing)
        flash(gameObject(), m_rend, colors);
}

void SolidLineRenderer::SetLineVisible(bool visible) {
    setVisible(m_rend, visible);
}

// Shown after burnDelay for up to 15 steps of 0.07 s while the line stays selected, then hidden.
void SolidLineRenderer::LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack) {
    if (!startBurn(burn, completeCallBack))
        return;
    const int id = m_burnId;
    const engine::Ref<SolidLineRenderer> self(this);
    // The function needs itself to schedule the next step. It holds itself weakly, as a strong
    // pointer would form a cycle and never be freed; the pending delay holds the strong pointer
    // that keeps it alive.
    auto steps = std::make_shared<std::function<void(int)>>();
    *steps = [self, id, completeCallBack, weak = std::weak_ptr(steps)](int step) {
        if (!self || self->m_burnId != id)
            return;
        // Steps 0 to 14 show the line and step 15 hides it, so an undisturbed burn lasts 15 * 0.07
        // = 1.05 s after the delay.
        if (step >= 15 || self->m_burnCancel || !lineSelected(self->lineBehavior)) {
            self->SetLineVisible(false);
            if (completeCallBack)
                completeCallBack();
            return;
        }
        self->SetLineVisible(true);
        if (auto next = weak.lock())
            TweenExt::delayAction(self->gameObject(), 0.07f, [next, step] { (*next)(step + 1); });
    };
    TweenExt::delayAction(gameObject(), burnDelay, [steps] { (*steps)(0); });
}

} // namespace slotkit
