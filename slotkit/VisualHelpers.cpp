/*
 * Small scene components that adjust or report on the object they sit on. Two of them compare the
 * screen with a reference size: one shifts its object at start, the other rescales it at start and
 * again whenever the screen size changes. The rest ease a scale frame by frame, log whether a
 * canvas is present, switch the object on or off, or keep it across scene loads.
 */
#include "slotkit/VisualHelpers.h"

#include "engine/render/Screen.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "slotkit/Log.h"

#include <algorithm>

namespace slotkit {

// With a reference of 1280x720, a screen of 1480x720 and a factor of (0.5, 0), the offset is (100,
// 0, 0).
QVector3D AutoOffset::offsetFor(const QSizeF& screen) const {
    return {float(screen.width() - referenceSize.width()) * factor.x(),
            float(screen.height() - referenceSize.height()) * factor.y(), 0.0f};
}

// Adds to the current position, so running it twice would shift the object twice.
void AutoOffset::start() {
    transform()->setLocalPosition(transform()->localPosition() + offsetFor(QSizeF(engine::Screen::size())));
}

// A 1280x720 reference has aspect 1.78; a 960x720 screen has 1.33, giving 0.75, while a 1440x720
// screen is capped at 1. An empty size gives 1, which also avoids dividing by zero.
float SceneScaler::scaleFor(const QSizeF& reference, const QSizeF& screen) {
    if (reference.isEmpty() || screen.isEmpty())
        return 1.0f;
    const double referenceAspect = reference.width() / reference.height();
    const double aspect = screen.width() / screen.height();
    return float(std::min(1.0, aspect / referenceAspect));
}

void SceneScaler::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("scale", [this] { return transform()->localScale().x(); });
}

void SceneScaler::start() {
    // The starting scale is kept because apply() multiplies from it; using the current scale would
    // compound at each resize.
    m_baseScale = transform()->localScale();
    apply();
}

void SceneScaler::update() {
    if (QSizeF(engine::Screen::size()) != m_applied)
        apply();
}

void SceneScaler::apply() {
    m_applied = QSizeF(engine::Screen::size());
    const float scale = scaleFor(referenceSize, m_applied);
    qCInfo(lcSlotKit).noquote() << QStringLiteral("base size: %1x%2, current size: %3x%4")
                                       .arg(referenceSize.width())
                                       .arg(referenceSize.height())
                                       .arg(m_applied.width())
                                       .arg(m_applied.height());
    transform()->setLocalScale(QVector3D(m_baseScale.x() * scale, m_baseScale.y() * scale, m_baseScale.z()));
}

void LerpScale::update() {
    const QVector3D current = transform()->localScale();
    if (current == targetScale)
        return;
    // At speed 5 a frame of 0.1 s covers half the remaining way. A frame of 0.5 s would give 2.5
    // and overshoot the target without the clamp.
    const float share = std::clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f);
    QVector3D next = current + (targetScale - current) * share;
    // Snap the last thousandth so the ease ends instead of creeping on.
    if ((targetScale - next).length() < 0.001f)
        next = targetScale;
    transform()->setLocalScale(next);
}

void CanvasSetCam::start() {
    if (gameObject()->getComponent<engine::Canvas>())
        qCInfo(lcSlotKit) << "Camera set complete";
    else
        qCWarning(lcSlotKit) << "Camera not set to canvas, canvas component not found";
}

void ActiveToggle::SetActiveTrue() {
    gameObject()->setActive(true);
}

void ActiveToggle::SetActiveFalse() {
    gameObject()->setActive(false);
}

void DontDestroyObj::awake() {
    engine::Object::dontDestroyOnLoad(gameObject());
}

} // namespace slotkit
