/*
 * Decodes picture bytes in two stages: the header's size is checked against the limits, then the
 * pixels are read at the size decodedSize gives. The cache calls decodedSize too, to judge whether
 * a kept picture is large enough, so both must go by the same rule.
 */
#include "core/pictures/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace core {

namespace {

// Places are rounded up to whole steps, so a picture shown at nearly the same size twice is read once.
constexpr int PlaceStep = 128;

// 1 and 128 give 128, 129 gives 256; zero counts as 1.
int roundedUp(int length) {
    return (qMax(length, 1) + PlaceStep - 1) / PlaceStep * PlaceStep;
}

} // namespace

QSize PictureDecoder::decodedSize(const QSize& sourceSize, const QSize& shown) {
    if (sourceSize.isEmpty())
        return {};
    QSize size = sourceSize;
    if (!shown.isEmpty()) {
        // A 1000 x 500 source shown at 100 x 100 must cover 128 x 128, so it is read at 256 x 128.
        const QSize cover = sourceSize.scaled(QSize(roundedUp(shown.width()), roundedUp(shown.height())),
                                              Qt::KeepAspectRatioByExpanding);
        if (cover.width() < sourceSize.width() && cover.height() < sourceSize.height())
            size = cover;
    }
    if (size.width() > MaxDecodedSide || size.height() > MaxDecodedSide)
        size = size.scaled(MaxDecodedSide, MaxDecodedSide, Qt::KeepAspectRatio);
    // Scaling a very thin picture can round a side to zero: 8192 x 1 becomes 2048 x 0, then 2048 x
    // 1 here.
    return size.expandedTo(QSize(1, 1));
}

PictureDecoder::Result PictureDecoder::decode(const QByteArray& bytes, const QSize& shown) {
    Result result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    result.sourceSize = reader.size();
    const QSize& source = result.sourceSize;
    if (source.isEmpty()) {
        result.error = QStringLiteral("Failed to load texture from image data.");
        return result;
    }
    if (source.width() > MaxSide || source.height() > MaxSide ||
        qint64(source.width()) * source.height() > MaxPixels) {
        result.error = QStringLiteral("Picture too large: %1 x %2").arg(source.width()).arg(source.height());
        return result;
    }
    const QSize size = decodedSize(source, shown);
    if (size != source)
        reader.setScaledSize(size);
    result.image = reader.read();
    if (result.image.isNull())
        result.error = QStringLiteral("Failed to load texture from image data.");
    return result;
}

} // namespace core
