/*
 * Colours the four corners from one colour index shared by all instances. CheckColor() turns a
 * name into that index, stores it and repaints; start() repaints from the stored index, so a newly
 * opened board shows an earlier choice. ChangeBordColor() does the painting and does not store its
 * argument.
 */
#include "ludo/screen/BoardManagerOffline.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Image.h"
#include "ludo/screen/LudoArt.h"

namespace ludo {

namespace {
// The order is the colour index, and it has to agree with LudoArt::cornerColor(), which takes the
// same index.
const QString names[] = {QStringLiteral("green"), QStringLiteral("blue"), QStringLiteral("yellow"),
                         QStringLiteral("red")};
} // namespace

int BoardManagerOffline::colorIndex(const QString& name) {
    for (int i = 0; i < 4; ++i)
        if (name == names[i])
            return i;
    return -1;
}

QString BoardManagerOffline::cornerColorName(int corner) {
    // With yellow chosen (2), corner 1 gives index 3, red, and corner 2 wraps from 4 to 0, green.
    return names[((s_playerColor + corner) % 4 + 4) % 4];
}

void BoardManagerOffline::start() {
    ChangeBordColor(s_playerColor);
}

void BoardManagerOffline::CheckColor(const QString& color) {
    const int index = colorIndex(color);
    if (index < 0)
        return;
    s_playerColor = index;
    ChangeBordColor(index);
}

void BoardManagerOffline::ChangeBordColor(int colorIndex) {
    for (int corner = 0; corner < 4; ++corner) {
        // The sum is passed on unwrapped and reaches 6 for index 3 at corner 3.
        const QColor color = LudoArt::cornerColor(colorIndex + corner);
        for (const auto& image : cornerImages[corner])
            if (image)
                image->setColor(color);
        const engine::Sprite token = LudoArt::token(color);
        for (const auto& image : tokenImages[corner])
            if (image)
                image->setSprite(token);
    }
}

void BoardManagerOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("playerColor", s_playerColor);
}

} // namespace ludo
