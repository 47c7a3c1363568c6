/*
 * Makes sprites from painting code instead of image files. Each function hands
 * Sprite::fromDrawing() a nominal size, a lambda and a name. The lambdas capture what they need by
 * value, so they can run after the function has returned. They measure from the rectangle they are
 * given rather than from the nominal size, so a picture keeps its proportions when drawn larger or
 * smaller. Card codes are parsed before the lambda is made, and the face is then chosen from the
 * parsed result.
 */
#include "engine/render/ProceduralArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// The drawings divide the width they get by the same 140, so their measures are in units of this
// nominal card.
const QSize CardSize(140, 190);

// A parsed card code. For a joker, suit stays empty and rank holds "1" or "2". The suit and rank
// mean something only when valid is true.
struct CardCode {
    QString suit;
    QString rank;
    bool joker = false;
    bool valid = false;
};

CardCode parseCard(const QString& code) {
    // Case and outer spaces do not matter: " RP10 " becomes "rp10", which splits into suit "rp"
    // and rank "10".
    const QString lower = code.trimmed().toLower();
    CardCode card;
    // Jokers must be caught before the split, which would cut "jkr1" into "jk" and "r1" and reject
    // it.
    if (lower == "jkr1" || lower == "jkr2") {
        card.joker = card.valid = true;
        card.rank = lower.right(1);
        return card;
    }
    static const QStringList Suits{"rp", "bl", "rs", "bp"};
    static const QStringList Ranks{"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
    card.suit = lower.left(2);
    card.rank = lower.mid(2);
    // A rejected code still leaves its pieces in suit and rank, so callers have to test valid
    // before using them.
    card.valid = Suits.contains(card.suit) && Ranks.contains(card.rank);
    return card;
}

// Any suit other than the first three gets the last symbol, so this relies on a suit that
// parseCard() has accepted.
QString suitSymbol(const QString& suit) {
    if (suit == "rp")
        return QStringLiteral("\u2665");
    if (suit == "bl")
        return QStringLiteral("\u2660");
    if (suit == "rs")
        return QStringLiteral("\u2666");
    return QStringLiteral("\u2663");
}

QFont fontOfHeight(double pixels, bool bold = true) {
    QFont font;
    // Qt needs a pixel size above zero, so very small drawings fall back to 1.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

void roundedFrame(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
                  const QColor& edge) {
    painter.setPen(QPen(edge, std::max(1.0, rect.width() * 0.015)));
    painter.setBrush(fill);
    // The pen is centred on the outline, so the inset leaves room for its outer half inside the
    // rectangle.
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
}
} // namespace

Sprite ProceduralArt::panel(const QSize& size, const QColor& color, float cornerRadius) {
    // The radius is kept as a share of the shorter side: 12 on a 200 by 100 panel is 0.12, which
    // becomes 24 when drawn at 400 by 200. The lower bound avoids dividing by zero for an empty
    // size.
    const double relativeRadius = double(cornerRadius) / std::max(1, std::min(size.width(), size.height()));
    return Sprite::fromDrawing(
        size,
        [color, relativeRadius](QPainter& painter, const QRectF& rect) {
            const double radius = relativeRadius * std::min(rect.width(), rect.height());
            QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
            shade.setColorAt(0.0, color.lighter(112));
            shade.setColorAt(1.0, color.darker(112));
            const double edge = std::max(1.0, std::min(rect.width(), rect.height()) * 0.01);
            painter.setPen(QPen(color.lighter(150), edge));
            painter.setBrush(shade);
            // Moving in by half the pen width puts the outer edge of the border exactly on the
            // rectangle.
            painter.drawRoundedRect(rect.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), radius, radius);
        },
        QStringLiteral("panel"));
}

Sprite ProceduralArt::button(const QSize& size, const QColor& color) {
    return Sprite::fromDrawing(
        size,
        [color](QPainter& painter, const QRectF& rect) {
            // Taken from the height alone, so wide and narrow buttons of one height have the same
            // corners: a height of 60 gives 21.
            const double radius = rect.height() * 0.35;
            QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
            shade.setColorAt(0.0, color.lighter(135));
            shade.setColorAt(0.5, color);
            shade.setColorAt(1.0, color.darker(135));
            painter.setPen(QPen(color.darker(160), std::max(1.0, rect.height() * 0.04)));
            painter.setBrush(shade);
            painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
            // A translucent white band over the upper part, from 8% to 46% of the height. It is
            // painted after the body because it lightens what is already there.
            QColor shine(255, 255, 255, 60);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shine);
            const QRectF top(rect.left() + rect.width() * 0.06, rect.top() + rect.height() * 0.08,
                             rect.width() * 0.88, rect.height() * 0.38);
            painter.drawRoundedRect(top, radius * 0.8, radius * 0.8);
        },
        QStringLiteral("button"));
}

Sprite ProceduralArt::cardFace(const QString& code) {
    const CardCode card = parseCard(code);
    return Sprite::fromDrawing(
        CardSize,
        [card](QPainter& painter, const QRectF& rect) {
            // Pixels per unit of the nominal card: drawn 280 wide, unit is 2 and the corner radius
            // of 10 becomes 20.
            const double unit = rect.width() / 140.0;
            roundedFrame(painter, rect, 10 * unit, QColor(250, 250, 246), QColor(120, 120, 120));
            // The frame is already painted, so an unknown code still gives a card, marked with a
            // question mark.
            if (!card.valid) {
                painter.setPen(QColor(90, 90, 90));
                painter.setFont(fontOfHeight(70 * unit));
                painter.drawText(rect, Qt::AlignCenter, QStringLiteral("?"));
                return;
            }
            if (card.joker) {
                const QColor ink = card.rank == "1" ? QColor(190, 30, 45) : QColor(30, 30, 30);
                painter.setPen(ink);
                painter.setFont(fontOfHeight(22 * unit));
                painter.drawText(rect.adjusted(0, 12 * unit, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                                 QStringLiteral("JOKER"));
                painter.setFont(fontOfHeight(80 * unit, false));
                painter.drawText(rect.adjusted(0, 20 * unit, 0, 0), Qt::AlignCenter,
                                 QStringLiteral("\u2605"));
                return;
            }
            const bool red = card.suit == "rp" || card.suit == "rs";
            const QColor ink = red ? QColor(200, 30, 40) : QColor(25, 25, 30);
            const QString symbol = suitSymbol(card.suit);
            const QString rank = card.rank.toUpper();
            painter.setPen(ink);
            painter.setFont(fontOfHeight(34 * unit));
            // The box for the rank. The suit symbol reuses it 34 units lower; the two boxes
            // overlap by 6 units, and top alignment sets the symbol below the rank.
            const QRectF corner(rect.left() + 8 * unit, rect.top() + 6 * unit, 44 * unit, 40 * unit);
            painter.drawText(corner, Qt::AlignHCenter | Qt::AlignTop, rank);
            painter.setFont(fontOfHeight(28 * unit, false));
            painter.drawText(corner.translated(0, 34 * unit), Qt::AlignHCenter | Qt::AlignTop, symbol);
            painter.setFont(fontOfHeight(90 * unit, false));
            // Lowering only the top edge by 36 units moves the centre down by 18, which keeps the
            // large symbol clear of the corner.
            painter.drawText(rect.adjusted(0, 36 * unit, 0, 0), Qt::AlignCenter, symbol);
        },
        QStringLiteral("card ") + code.toLower());
}

Sprite ProceduralArt::cardBack() {
    return Sprite::fromDrawing(
        CardSize,
        [](QPainter& painter, const QRectF& rect) {
            const double unit = rect.width() / 140.0;
            roundedFrame(painter, rect, 10 * unit, QColor(250, 250, 246), QColor(120, 120, 120));
            // Leaves a light border 9 units wide around the pattern.
            const QRectF inner = rect.adjusted(9 * unit, 9 * unit, -9 * unit, -9 * unit);
            QLinearGradient shade(inner.topLeft(), inner.bottomRight());
            shade.setColorAt(0.0, QColor(150, 25, 40));
            shade.setColorAt(1.0, QColor(90, 10, 25));
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawRoundedRect(inner, 6 * unit, 6 * unit);
            // Saving here and restoring after the loop confines the clip and the pen to the
            // lattice.
            painter.save();
            painter.setClipRect(inner);
            painter.setPen(QPen(QColor(230, 190, 90, 150), 2 * unit));
            // Each line runs as far sideways as it does down, so the loop starts one inner height
            // to the left; otherwise the lower left corner would stay bare. The second line of
            // each pair mirrors the first, which makes the crossing pattern.
            for (double x = inner.left() - inner.height(); x < inner.right(); x += 14 * unit) {
                painter.drawLine(QPointF(x, inner.top()), QPointF(x + inner.height(), inner.bottom()));
                painter.drawLine(QPointF(x + inner.height(), inner.top()), QPointF(x, inner.bottom()));
            }
            painter.restore();
        },
        QStringLiteral("card back"));
}

Sprite ProceduralArt::chip(int value, const QColor& color) {
    return Sprite::fromDrawing(
        QSize(120, 120),
        [value, color](QPainter& painter, const QRectF& rect) {
            const QPointF centre = rect.center();
            // The pixel taken off leaves room for the outline.
            const double radius = std::min(rect.width(), rect.height()) / 2 - 1;
            // A light chip takes dark stripes and figures, so its value never sits white on white.
            const QColor ink = color.lightness() > 160 ? QColor(0x1A, 0x1A, 0x1A) : QColor(Qt::white);
            painter.setPen(QPen(color.darker(170), radius * 0.04));
            painter.setBrush(color);
            painter.drawEllipse(centre, radius, radius);
            // Edge stripes.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 220));
            // Eight dots, 45 degrees apart. With centres at 0.84 of the radius and a size of 0.1
            // they reach from 0.74 to 0.94, between the inner disc and the rim.
            for (int i = 0; i < 8; ++i) {
                const double angle = i * std::numbers::pi / 4;
                const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.84;
                painter.drawEllipse(at, radius * 0.1, radius * 0.1);
            }
            painter.setPen(
                QPen(QColor(ink.red(), ink.green(), ink.blue(), 200), radius * 0.05, Qt::DashLine));
            painter.setBrush(color.lighter(115));
            painter.drawEllipse(centre, radius * 0.62, radius * 0.62);
            painter.setPen(ink);
            // Only whole thousands are shortened: 5000 shows as "5K", while 1500 stays "1500" and,
            // with more than three characters, takes the smaller font.
            const QString label = value >= 1000 && value % 1000 == 0 ? QString::number(value / 1000) + "K"
                                                                     : QString::number(value);
            painter.setFont(fontOfHeight(radius * (label.size() > 3 ? 0.42 : 0.55)));
            painter.drawText(rect, Qt::AlignCenter, label);
        },
        QStringLiteral("chip %1").arg(value));
}

Sprite ProceduralArt::circle(int diameter, const QColor& color) {
    return Sprite::fromDrawing(
        QSize(diameter, diameter),
        [color](QPainter& painter, const QRectF& rect) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            // The half pixel inset keeps the smoothed edge from being cut off at the picture's
            // border.
            painter.drawEllipse(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        },
        QStringLiteral("circle"));
}

Sprite ProceduralArt::glow(const QColor& color) {
    return Sprite::fromDrawing(
        QSize(64, 64),
        [color](QPainter& painter, const QRectF& rect) {
            QRadialGradient fade(rect.center(), rect.width() / 2);
            // The outer stop keeps the colour and drops only its alpha, so the glow fades without
            // changing hue.
            QColor clear = color;
            clear.setAlpha(0);
            fade.setColorAt(0.0, color);
            // Half the alpha is gone at 40% of the radius, and the other half fades over the
            // remaining 60%, giving a bright core with a longer, softer rim.
            fade.setColorAt(0.4, QColor(color.red(), color.green(), color.blue(), color.alpha() / 2));
            fade.setColorAt(1.0, clear);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fade);
            painter.drawEllipse(rect);
        },
        QStringLiteral("glow"));
}

} // namespace engine
