/*
 * Paints through the given painter, then, once the QPainter has ended, reports the first frame a
 * single time.
 */
#include "app/host/HostWindow.h"

#include <QPaintEvent>
#include <QPainter>

namespace app {

void HostWindow::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        if (m_painter)
            m_painter(painter, event->region());
    }
    if (m_painted)
        return;
    m_painted = true;
    if (m_firstFrame)
        m_firstFrame();
}

} // namespace app
