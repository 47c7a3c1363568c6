#pragma once

#include "engine/render/Sprite.h"

#include <QSize>

namespace roundtables {

// The wooden tray the jhandi munda dice rest in between rolls: a rim with a highlight, a felt bed and a soft
// shadow under it. One drawing, rendered once per size.
engine::Sprite diceTray(const QSize& size);

} // namespace roundtables
