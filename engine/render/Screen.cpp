/*
 * Stores the new screen size before refitting the root canvases, and skips the refit while no
 * engine exists.
 */
#include "engine/render/Screen.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Screen::setSize(const QSize& size) {
    if (size.isEmpty())
        return;
    s_size = size;
    if (!Engine::exists())
        return;
    for (Canvas* canvas : Canvas::rootCanvases())
        canvas->fitToScreen();
}

} // namespace engine
