/*
 * Runs the flat wheel through growing, spinning, resting and shrinking, with the elapsed time
 * reset at the timed phases' starts. Growing ends by starting the ball, whose 6 s outlast the 5 s
 * spin, so the wheel normally rests when the ball calls scaleAndMoveBack(). Shrinking ends by
 * disabling the component, so that enabling it again starts the next spin through onEnable().
 */
#include "roulette/RotateRoulette.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "roulette/BetCodes.h"
#include "roulette/Log.h"
#include "roulette/RotateBall.h"

#include <QtMath>

#include <algorithm>

namespace roulette {

namespace {

// Fast at first and slow at the end: t = 0.5 gives about 0.71, so the growing wheel is then near
// scale 8 + 7 * 0.71 = 13.
float sineOut(float t) {
    return float(qSin(double(std::clamp(t, 0.0f, 1.0f)) * M_PI / 2.0));
}

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

} // namespace

std::optional<float> RotateRoulette::positionOf(const QString& winning) {
    const std::optional<int> index = BetCodes::pocketIndexOf(winning);
    if (!index)
        return std::nullopt;
    return WheelFace::pocketAngle(*index);
}

// The scale and height are remembered even without a face to apply them to. Scale 8 gives an edge
// of 240 units and 15 gives 450; the horizontal position is kept.
void RotateRoulette::setScale(float scale, float height) {
    m_scale = scale;
    m_height = height;
    if (!targetObject)
        return;
    auto* rect = targetObject->rectTransform();
    if (!rect)
        return;
    rect->setSizeDelta(QVector2D(UnitSize * scale, UnitSize * scale));
    rect->setAnchoredPosition(QVector2D(rect->anchoredPosition().x(), height));
}

void RotateRoulette::scaleAndMoveBack() {
    m_phase = Phase::Shrinking;
    m_elapsed = 0.0f;
    if (ball)
        ball->setEnabled(false);
    if (diamondAnim)
        diamondAnim->setEnabled(false);
}

void RotateRoulette::onEnable() {
    m_phase = Phase::Growing;
    m_elapsed = 0.0f;
    if (targetObject)
        targetObject->wheelAngle = 0.0f;
}

void RotateRoulette::update() {
    m_elapsed += engine::Time::deltaTime();
    switch (m_phase) {
    case Phase::Growing: {
        const float t = sineOut(m_elapsed / GrowSeconds);
        setScale(lerp(RestScale, SpinScale, t), lerp(RestHeight, SpinHeight, t));
        if (m_elapsed < GrowSeconds)
            return;
        qCDebug(lcRoulette) << "start spin";
        if (diamondAnim)
            diamondAnim->setEnabled(true);
        if (ball) {
            // The ball goes to the top before it is enabled.
            ball->setAngle(0.0f);
            ball->setEnabled(true);
        }
        m_phase = Phase::Spinning;
        m_elapsed = 0.0f;
        return;
    }
    case Phase::Spinning:
        // Four full turns end at the angle they began with, so the wheel's final position does not
        // depend on the winning number.
        if (targetObject)
            targetObject->wheelAngle = SpinDegrees * std::clamp(m_elapsed / SpinSeconds, 0.0f, 1.0f);
        if (m_elapsed >= SpinSeconds)
            m_phase = Phase::Resting;
        return;
    // Waits here until scaleAndMoveBack() is called.
    case Phase::Resting:
        return;
    case Phase::Shrinking: {
        const float t = sineOut(m_elapsed / GrowSeconds);
        setScale(lerp(SpinScale, RestScale, t), lerp(SpinHeight, RestHeight, t));
        if (m_elapsed >= GrowSeconds)
            setEnabled(false);
        return;
    }
    }
}

void RotateRoulette::declareFields(engine::FieldList& fields) {
    fields.ref("targetObject", targetObject);
    fields.ref("ball", ball);
    fields.ref("diamondAnim", diamondAnim);
    fields.value("scale", m_scale);
}

} // namespace roulette
