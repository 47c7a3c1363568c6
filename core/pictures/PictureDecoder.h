#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace core {

// Turns downloaded bytes into a picture no larger than the place that shows it. The size is read from the
// header before anything is decoded, so a small file that claims a huge picture is refused unread.
class PictureDecoder {
public:
    // The largest picture read at all, in pixels per side and in total.
    static constexpr int MaxSide = 8192;
    static constexpr qint64 MaxPixels = qint64(4096) * 4096;
    // No side of a decoded picture is longer than this, whatever place it is shown in.
    static constexpr int MaxDecodedSide = 2048;

    struct Result {
        QImage image;
        // The picture's own size as its header gives it; invalid when the bytes are no picture.
        QSize sourceSize;
        // Why nothing was decoded; empty on success.
        QString error;
    };

    // Decodes bytes scaled on read to decodedSize(sourceSize, shown).
    static Result decode(const QByteArray& bytes, const QSize& shown);
    // The size a picture of sourceSize is read at to fill a place of shown pixels without loss: scaled,
    // keeping its shape, until it covers shown (rounded up to whole steps), never above its own size nor
    // MaxDecodedSide. An empty shown leaves the picture at its own size, within MaxDecodedSide.
    static QSize decodedSize(const QSize& sourceSize, const QSize& shown);
};

} // namespace core
