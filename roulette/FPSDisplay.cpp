/*
 * Averages the unscaled frame time over many frames and writes it to a text line at a fixed
 * interval.
 */
#include "roulette/FPSDisplay.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"

namespace roulette {

QString FPSDisplay::line(float frameSeconds) {
    // A frame time of zero gives 0 fps instead of a division by zero.
    const double fps = frameSeconds > 0.0f ? 1.0 / double(frameSeconds) : 0.0;
    return QStringLiteral("%1 ms (%2 fps)").arg(double(frameSeconds) * 1000.0, 0, 'f', 1).arg(fps, 0, 'f', 0);
}

void FPSDisplay::update() {
    // Each frame moves the average a tenth of the way to the newest time.
    m_deltaTime += (engine::Time::unscaledDeltaTime() - m_deltaTime) * 0.1f;
    m_sinceShown += engine::Time::unscaledDeltaTime();
    if (!text || m_sinceShown < RefreshSeconds)
        return;
    m_sinceShown = 0.0f;
    text->setText(line(m_deltaTime));
}

void FPSDisplay::declareFields(engine::FieldList& fields) {
    fields.ref("text", text);
}

} // namespace roulette
