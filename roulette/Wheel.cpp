/*
 * Turns and draws the roulette wheel, and runs the ball round it until it settles in the winning
 * pocket. Both move in fixedUpdate and are painted in render. Angles are degrees from +y towards
 * +x; the wheel's angle grows while the ball's shrinks, so they run against each other. A spin
 * needs StartSpin first and then FindNumber, since StartSpin clears the target. The ball then
 * slows, drops near its pocket, stays there for half a second and hands the result to landed.
 */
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

// Brings an angle into the range from 0 up to 360. fmod keeps the sign, so -10 stays -10 and needs
// the added turn to become 350.
float wrap(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

QColor pocketColor(int number) {
    const QString shown = number == 37 ? QStringLiteral("00") : QString::number(number);
    return BetCodes::paintColor(BetCodes::colorOf(shown).value_or(NumberColor::Green));
}

// A point of the plane at an angle (degrees, from +y towards +x) and a distance from the centre, as pointAt.
QPointF planePoint(float degrees, float distance) {
    const double radians = qDegreesToRadians(double(degrees));
    return QPointF(qSin(radians) * double(distance), qCos(radians) * double(distance));
}

// Walks the outer arc forwards and the inner arc back, so the points close into one ring segment.
// Steps are about 5 degrees, at least 2 of them: a 9.47 degree pocket gets 2. An inner radius of 0
// adds no inner arc.
QPolygonF sector(float from, float to, float inner, float outer) {
    const int steps = std::max(2, int((to - from) / 5.0f));
    QPolygonF shape;
    for (int i = 0; i <= steps; ++i)
        shape << planePoint(from + (to - from) * float(i) / float(steps), outer);
    for (int i = steps; i >= 0 && inner > 0.0f; --i)
        shape << planePoint(from + (to - from) * float(i) / float(steps), inner);
    return shape;
}

} // namespace

float Wheel::pocketWorldAngle(int index) const {
    return wrap(angle + float(index) * 360.0f / 38.0f);
}

// Rounds down to a whole step: an angle of 10 holds 11 steps, so it is drawn at 9.9.
float Wheel::shownAngle() const {
    return std::floor(angle / ShownStep) * ShownStep;
}

QVector3D Wheel::pointAt(float degrees, float distance) const {
    const double radians = qDegreesToRadians(double(degrees));
    return transform()->position() +
           QVector3D(float(qSin(radians)) * distance, float(qCos(radians)) * distance, 0.0f);
}

void Wheel::fixedUpdate() {
    angle = wrap(angle + speed);
}

const Wheel::Pockets& Wheel::pockets() {
    if (m_pockets.radius == radius)
        return m_pockets;
    // Half a pocket's width, about 4.74 degrees, so pocket i is centred on the angle
    // pocketWorldAngle gives it on an unturned wheel.
    const float half = 180.0f / 38.0f;
    m_pockets = {radius, {}, {}};
    const auto& numbers = BetCodes::wheelPockets();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const float centre = float(i) * 360.0f / 38.0f;
        m_pockets.shapes.push_back(sector(centre - half, centre + half, PocketRadius - 0.35f, RimRadius));
        m_pockets.colours.push_back(pocketColor(numbers[i]));
    }
    return m_pockets;
}

const Wheel::StillParts& Wheel::stillParts(const QTransform& plane, const QPolygonF& corners,
                                           const QSize& screen, QPainter::RenderHints hints) {
    if (!m_still.under.isNull() && m_still.corners == corners && m_still.screen == screen)
        return m_still;
    const QRect bounds(QPoint(0, 0), screen);
    m_still.corners = corners;
    m_still.screen = screen;
    // Each picture only as large as its disc's place on screen: the hub's is a third of the wheel's, and
    // both are copied on every step of the turn.
    const auto draw = [&](const QColor& colour, float outer, QPoint& at) {
        const QRectF disc(-outer, -outer, 2.0f * outer, 2.0f * outer);
        const QRect area = plane.mapRect(disc).toAlignedRect().adjusted(-1, -1, 1, 1) & bounds;
        at = area.topLeft();
        // At least 1 by 1 pixel, because a disc off the screen leaves an empty area, and a null
        // image could not be painted on and would defeat the reuse check above.
        QImage picture(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(hints);
        painter.translate(-QPointF(at));
        // Combined with the translation, so points go through the plane first and are then shifted
        // to the picture's corner.
        painter.setTransform(plane, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(sector(0.0f, 359.9f, 0.0f, outer));
        return picture;
    };
    m_still.under = draw(QColor(0x6B, 0x3E, 0x1E), radius, m_still.at);
    m_still.over = draw(QColor(0x4A, 0x2A, 0x12), PocketRadius - 0.35f, m_still.overAt);
    return m_still;
}

void Wheel::render(QPainter& painter, const engine::ScreenProjection& projection) {
    // The disc's plane reaches the screen through one projective map, fixed by where its corners land.
    const QVector3D centre = transform()->position();
    const QPolygonF square{QPointF(-radius, -radius), QPointF(radius, -radius), QPointF(radius, radius),
                           QPointF(-radius, radius)};
    QPolygonF corners;
    for (const QPointF& corner : square)
        corners << projection.toScreen(centre + QVector3D(float(corner.x()), float(corner.y()), 0.0f));
    QTransform plane;
    // No projective map exists when the corners collapse, for example onto a line, and then
    // nothing is drawn.
    if (!QTransform::quadToQuad(square, corners, plane))
        return;
    // Turning takes the plane point at a to the one at a + shown.
    const float shown = shownAngle();
    const double radians = qDegreesToRadians(double(shown));
    // The turn comes first in the product, then the projection. With shown at 90 the turn takes
    // plane point (0, 1) to (1, 0), in line with pointAt.
    const QTransform turned =
        QTransform(qCos(radians), -qSin(radians), qSin(radians), qCos(radians), 0, 0) * plane;
    const StillParts& still =
        stillParts(plane, corners, projection.screenSize().toSize(), painter.renderHints());
    const Pockets& ring = pockets();
    QFont font = painter.font();
    font.setPixelSize(std::max(7, int(projection.pixelsPerUnit(centre) * 0.22f)));
    painter.drawImage(still.at, still.under);
    painter.setPen(Qt::NoPen);
    // Each number before the next pocket, which may cover its overhang.
    for (std::size_t i = 0; i < ring.shapes.size(); ++i) {
        painter.setTransform(turned);
        painter.setBrush(ring.colours[i]);
        painter.drawPolygon(ring.shapes[i]);
        // Labels are placed in screen pixels, so the projection must be off before their pictures
        // are drawn.
        painter.resetTransform();
        const QPointF at =
            projection.toScreen(pointAt(wrap(shown + float(i) * 360.0f / 38.0f), RimRadius - 0.2f));
        painter.drawImage(at - QPointF(PocketLabels::Box.width(), PocketLabels::Box.height()) / 2,
                          m_labels.picture(i, font));
    }
    painter.drawImage(still.overAt, still.over);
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
    // Below zero means the phase is not running; each timer counts seconds from 0 once its phase
    // begins.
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
            // Cleared before the call, so landed runs once per landing and may itself start the
            // next spin.
            m_inPocket = -1.0f;
            landed(res);
        }
        return;
    }
    if (!spinning)
        return;
    if (m_slowing >= 0.0f && m_slowing < SlowSeconds) {
        m_slowing += step;
        // Falls evenly from 5 to 1.5 over five seconds, passing 3.25 after 2.5 seconds.
        angularSpeed = StartSpeed + (SlowSpeed - StartSpeed) * std::min(1.0f, m_slowing / SlowSeconds);
    }
    ballAngle = wrap(ballAngle - 1.5f * angularSpeed);
    if (!stopping || !wheel || !target || m_slowing < SlowSeconds)
        return;
    // Degrees the ball still runs (against the wheel's turn) to reach the pocket.
    const float ahead = wrap(ballAngle - wheel->pocketWorldAngle(*target));
    // The drop begins within 35 degrees of the pocket; a ball further off keeps circling at its
    // slowed speed.
    if (m_dropping < 0.0f && ahead < 35.0f)
        m_dropping = 0.0f;
    if (m_dropping < 0.0f)
        return;
    m_dropping += step;
    // Works out to ahead / 15, so the ball eases in: 2 at 30 degrees, 1 at 15, and from 3 degrees
    // on the floor of 0.2 keeps it moving.
    angularSpeed = std::max(0.2f, 2.0f * ahead / 180.0f * SlowSpeed * 4.0f);
    ballRadius = RimRadius + (PocketRadius - RimRadius) * std::min(1.0f, m_dropping / DropSeconds);
    // Settles when one more step would close the gap, which ball and wheel shrink together: 0.6
    // degrees at the floor speed and the wheel's default 0.3. The drop starts below 35 degrees, so
    // a gap above 300 means the ball has just passed the pocket.
    if (ahead <= 1.5f * angularSpeed + wheel->speed || ahead > 300.0f) {
        spinning = stopping = false;
        // Set outright, as the pocket can be reached before DropSeconds have passed.
        ballRadius = PocketRadius;
        ballAngle = wheel->pocketWorldAngle(*target);
        m_inPocket = 0.0f;
    }
}

void BallManager::render(QPainter& painter, const engine::ScreenProjection& projection) {
    if (!wheel)
        return;
    // In its pocket the ball keeps to the pocket as drawn.
    const float drawnAngle = m_inPocket >= 0.0f ? ballAngle - wheel->angle + wheel->shownAngle() : ballAngle;
    const QVector3D at = wheel->pointAt(drawnAngle, ballRadius) - QVector3D(0.0f, 0.0f, 0.05f);
    bool visible = false;
    const QPointF centre = projection.toScreen(at, &visible);
    if (!visible)
        return;
    // At least 3 pixels, so the ball does not shrink away when the table is small on screen.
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
