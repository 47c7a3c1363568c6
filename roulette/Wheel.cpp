#include "roulette/Wheel.h"

#include "engine/render/ScreenProjection.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "roulette/BetCodes.h"
#include "roulette/Log.h"

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>

namespace roulette {

namespace {

constexpr float PocketRadius = 2.1f, RimRadius = 2.6f;

float wrap(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

QColor pocketColor(int number) {
    const QString shown = number == 37 ? QStringLiteral("00") : QString::number(number);
    switch (BetCodes::colorOf(shown).value_or(NumberColor::Green)) {
    case NumberColor::Red:
        return QColor(0xC0, 0x1F, 0x1F);
    case NumberColor::Black:
        return QColor(0x1A, 0x1A, 0x1A);
    case NumberColor::Green:
        break;
    }
    return QColor(0x15, 0x7F, 0x32);
}

} // namespace

float Wheel::pocketWorldAngle(int index) const {
    return wrap(angle + float(index) * 360.0f / 38.0f);
}

QVector3D Wheel::pointAt(float degrees, float distance) const {
    const double radians = qDegreesToRadians(double(degrees));
    return transform()->position() +
           QVector3D(float(qSin(radians)) * distance, float(qCos(radians)) * distance, 0.0f);
}

void Wheel::fixedUpdate() {
    angle = wrap(angle + speed);
}

void Wheel::render(QPainter& painter, const engine::ScreenProjection& projection) {
    const auto& pockets = BetCodes::wheelPockets();
    const float half = 180.0f / 38.0f;
    const auto polygon = [&](float from, float to, float inner, float outer) {
        const int steps = std::max(2, int((to - from) / 5.0f));
        QPolygonF shape;
        for (int i = 0; i <= steps; ++i)
            shape << projection.toScreen(pointAt(from + (to - from) * float(i) / float(steps), outer));
        for (int i = steps; i >= 0 && inner > 0.0f; --i)
            shape << projection.toScreen(pointAt(from + (to - from) * float(i) / float(steps), inner));
        return shape;
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6B, 0x3E, 0x1E));
    painter.drawPolygon(polygon(0.0f, 359.9f, 0.0f, radius));
    QFont font = painter.font();
    font.setPixelSize(std::max(7, int(projection.pixelsPerUnit(transform()->position()) * 0.22f)));
    painter.setFont(font);
    for (std::size_t i = 0; i < pockets.size(); ++i) {
        const float centre = pocketWorldAngle(int(i));
        painter.setPen(Qt::NoPen);
        painter.setBrush(pocketColor(pockets[i]));
        painter.drawPolygon(polygon(centre - half, centre + half, PocketRadius - 0.35f, RimRadius));
        painter.setPen(Qt::white);
        const QPointF at = projection.toScreen(pointAt(centre, RimRadius - 0.2f));
        painter.drawText(QRectF(at.x() - 10, at.y() - 6, 20, 12), Qt::AlignCenter,
                         pockets[i] == 37 ? QStringLiteral("00") : QString::number(pockets[i]));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4A, 0x2A, 0x12));
    painter.drawPolygon(polygon(0.0f, 359.9f, 0.0f, PocketRadius - 0.35f));
}

void Wheel::declareFields(engine::FieldList& fields) {
    fields.value("angle", angle);
}

void BallManager::StartSpin() {
    spinning = true;
    stopping = false;
    target.reset();
    angularSpeed = StartSpeed;
    ballRadius = RimRadius;
    m_slowing = m_dropping = m_inPocket = -1.0f;
}

void BallManager::FindNumber(const QString& winning) {
    const std::optional<int> pocket = BetCodes::pocketIndexOf(winning);
    if (!pocket) {
        qCWarning(lcRoulette) << "no pocket for the winning value" << winning << "; the ball keeps running";
        return;
    }
    target = pocket;
    res = winning.toInt();
    qCDebug(lcRoulette) << "RES_Check + Result obj " << *pocket;
    m_slowing = 0.0f;
    stopping = true;
}

void BallManager::fixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    if (m_inPocket >= 0.0f) {
        // In its pocket the ball turns with the wheel until the result is handed over.
        if (wheel && target)
            ballAngle = wheel->pocketWorldAngle(*target);
        m_inPocket += step;
        if (m_inPocket >= 0.5f && landed) {
            m_inPocket = -1.0f;
            landed(res);
        }
        return;
    }
    if (!spinning)
        return;
    if (m_slowing >= 0.0f && m_slowing < SlowSeconds) {
        m_slowing += step;
        angularSpeed = StartSpeed + (SlowSpeed - StartSpeed) * std::min(1.0f, m_slowing / SlowSeconds);
    }
    ballAngle = wrap(ballAngle - 1.5f * angularSpeed);
    if (!stopping || !wheel || !target || m_slowing < SlowSeconds)
        return;
    // Degrees the ball still runs (against the wheel's turn) to reach the pocket.
    const float ahead = wrap(ballAngle - wheel->pocketWorldAngle(*target));
    if (m_dropping < 0.0f && ahead < 35.0f)
        m_dropping = 0.0f;
    if (m_dropping < 0.0f)
        return;
    m_dropping += step;
    angularSpeed = std::max(0.2f, 2.0f * ahead / 180.0f * SlowSpeed * 4.0f);
    ballRadius = RimRadius + (PocketRadius - RimRadius) * std::min(1.0f, m_dropping / DropSeconds);
    if (ahead <= 1.5f * angularSpeed + wheel->speed || ahead > 300.0f) {
        spinning = stopping = false;
        ballRadius = PocketRadius;
        ballAngle = wheel->pocketWorldAngle(*target);
        m_inPocket = 0.0f;
    }
}

void BallManager::render(QPainter& painter, const engine::ScreenProjection& projection) {
    if (!wheel)
        return;
    const QVector3D at = wheel->pointAt(ballAngle, ballRadius) - QVector3D(0.0f, 0.0f, 0.05f);
    bool visible = false;
    const QPointF centre = projection.toScreen(at, &visible);
    if (!visible)
        return;
    const double r = std::max(3.0, double(projection.pixelsPerUnit(at)) * 0.12);
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.0));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, r, r);
}

void BallManager::declareFields(engine::FieldList& fields) {
    fields.ref("wheel", wheel);
    fields.value("ballAngle", ballAngle);
    fields.value("angularSpeed", angularSpeed);
    fields.value("ballRadius", ballRadius);
    fields.value("spinning", spinning);
    fields.value("res", res);
}

} // namespace roulette
