#pragma once

#include <QImage>
#include <QPoint>

class QPainter;

namespace core {

// Copies a large picture in bands of a few rows. Qt's raster engine hands a copy of more than about 96 rows
// to its thread pool and waits for it; a picture copied on every step of an animation costs less CPU in
// bands the painting thread does itself.
void drawBanded(QPainter& painter, const QPoint& at, const QImage& picture);

} // namespace core
