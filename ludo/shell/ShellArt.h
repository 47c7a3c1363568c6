#pragma once

#include "engine/render/Sprite.h"

#include <QColor>
#include <QString>

namespace ludo::ShellArt {

// The first letters of a name's first two words on a coloured disc: a picture still loading, or none.
engine::Sprite initials(const QString& name);
// Avatar number no: a face on a disc of its own colour.
engine::Sprite avatar(int no);
// A ring round an avatar: green for an owned or free one, yellow for one on sale.
engine::Sprite ring(const QColor& color);

} // namespace ludo::ShellArt
