#pragma once

#include "engine/render/Sprite.h"

#include <QColor>
#include <QSize>
#include <QString>

namespace engine {

// Pictures drawn in code for the interface and the tables until real art replaces them. Each is a drawing
// (see Sprite), sharp at any size it is shown; its natural size is given or stated below.
class ProceduralArt {
public:
    // A rounded panel with a soft top-to-bottom shade and a thin lighter border.
    static Sprite panel(const QSize& size, const QColor& color, float cornerRadius = 16.0f);
    // A rounded, raised button face.
    static Sprite button(const QSize& size, const QColor& color);
    // The face of a card by code: suit "rp" (hearts), "bl" (spades), "rs" (diamonds) or "bp" (clubs) followed
    // by the rank ("a", "2" to "10", "j", "q", "k"), or a joker "jkr1" / "jkr2"; any case. An unknown code
    // shows
    // "?". 140 x 190.
    static Sprite cardFace(const QString& code);
    // The back of a card, 140 x 190.
    static Sprite cardBack();
    // A casino chip showing value, 120 x 120.
    static Sprite chip(int value, const QColor& color);
    // A filled circle.
    static Sprite circle(int diameter, const QColor& color);
    // A soft round glow fading to transparent (particles), 64 x 64.
    static Sprite glow(const QColor& color = Qt::white);
};

} // namespace engine
