#pragma once

#include <QSize>
#include <QStringList>

class QPainter;

namespace app {

// The boot screen as the game draws it on its first frame, rendered at build time, for the launcher's
// window until the game is loaded.
namespace BootStill {
// The size it was rendered at: the game's screen size.
QSize size();
// Paints the still over the painter's whole window (scaled where the window has another size), with the
// notices along the top as the game shows them.
void paint(QPainter& painter, const QStringList& notices);
} // namespace BootStill

} // namespace app
