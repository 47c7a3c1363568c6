/*
 * Draws the roulette wheel and its ball, and turns a pocket index into its angle. Both pocketAngle
 * and paint divide the circle by the size of BetCodes::wheelPockets(), so they agree on where a
 * pocket lies: index 0 at the top, later ones clockwise. paint works in coordinates centred on the
 * wheel, with sizes given as fractions of its radius.
 */
#include "roulette/WheelFace.h"

#include "engine/scene/FieldList.h"
#include "roulette/BetCodes.h"

#include <QPainter>
#include <QPainterPath>

namespace roulette {

namespace {

// 37 stands for the 00 pocket, which an int could not tell from 0. A number for which colorOf has
// no colour is painted green.
QColor pocketColor(int number) {
    const QString shown = number == 37 ? QStringLiteral("00") : QString::number(number);
    return BetCodes::paintColor(BetCodes::colorOf(shown).value_or(NumberColor::Green));
}

} // namespace

float WheelFace::pocketAngle(int index) {
    return float(index) * 360.0f / float(BetCodes::wheelPockets().size());
}

void WheelFace::paint(QPainter& painter, const QRectF& rect) {
    const double radius = std::min(rect.width(), rect.height()) / 2.0;
    if (radius <= 0.0)
        return;
    const QPointF centre = rect.center();
    const double sector = 360.0 / double(BetCodes::wheelPockets().size());
    painter.save();
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6B, 0x3E, 0x1E));
    painter.drawEllipse(QPointF(), radius, radius);
    painter.save();
    painter.rotate(wheelAngle);
    const QRectF ring(-radius * 0.92, -radius * 0.92, radius * 1.84, radius * 1.84);
    QFont font = painter.font();
    font.setPixelSize(std::max(6, int(radius * 0.07)));
    painter.setFont(font);
    const auto& pockets = BetCodes::wheelPockets();
    for (std::size_t i = 0; i < pockets.size(); ++i) {
        // Qt's angles run counter-clockwise from three o'clock; pocket angles clockwise from the top.
        const double start = 90.0 - (double(i) + 0.5) * sector;
        // With 38 pockets a sector is about 9.47 degrees: slice 0 starts at 85.26 and sweeps
        // counter-clockwise to 94.74, so its middle lies at the top, as pocketAngle(0) says.
        QPainterPath slice;
        slice.moveTo(0, 0);
        slice.arcTo(ring, start, sector);
        slice.closeSubpath();
        painter.setBrush(pocketColor(pockets[i]));
        painter.drawPath(slice);
        painter.save();
        painter.rotate(double(i) * sector);
        painter.setPen(Qt::white);
        const QString label = pockets[i] == 37 ? QStringLiteral("00") : QString::number(pockets[i]);
        painter.drawText(QRectF(-radius * 0.1, -radius * 0.9, radius * 0.2, radius * 0.14), Qt::AlignCenter,
                         label);
        painter.restore();
    }
    painter.setBrush(QColor(0x4A, 0x2A, 0x12));
    painter.drawEllipse(QPointF(), radius * 0.55, radius * 0.55);
    // Drops the wheelAngle rotation but keeps the move to the centre, so ballAngle counts from the
    // fixed top and not from the turned wheel.
    painter.restore();
    if (ballShown) {
        painter.rotate(ballAngle);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(0, -radius * 0.64), radius * 0.05, radius * 0.05);
    }
    painter.restore();
}

void WheelFace::declareFields(engine::FieldList& fields) {
    engine::Graphic::declareFields(fields);
    fields.value("wheelAngle", wheelAngle);
    fields.value("ballAngle", ballAngle);
}

} // namespace roulette
