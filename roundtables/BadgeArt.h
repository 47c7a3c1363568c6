#pragma once

#include "engine/render/Sprite.h"

#include <QColor>
#include <QString>

namespace roundtables {

// A round history entry: a short text on a disc of its option's colour.
engine::Sprite textBadge(const QString& text, const QColor& colour);

} // namespace roundtables
