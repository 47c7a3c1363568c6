/*
 * Stores a new screen size and refits the root canvases if an engine exists; an empty size changes
 * nothing.
 */
#include "engine/Screen.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

void Screen::setSize(const QSize& size) {
    if (size.isEmpty())
        return;
    s_size = size;
    if (!Engine::exists())
        return;
    for (Canvas* canvas : Canvas::rootCanvases())
        canvas->fitToScreen();
}
