/*
 * Turns text into a QR picture on the device. render encodes the text and paints its modules into
 * an image; getQRCodeAsTexture2D wraps that image as a sprite and answers an empty sprite when
 * render gave no picture.
 */
#include "wallet/QRCodeHelper.h"

#include "wallet/Log.h"

#include <qrcodegen.hpp>

#include <stdexcept>

namespace wallet::QRCodeHelper {

QImage render(const QString& qrCodeData, int pixelsPerModule) {
    if (pixelsPerModule < 1)
        return {};
    try {
        const qrcodegen::QrCode code =
            qrcodegen::QrCode::encodeText(qrCodeData.toUtf8().constData(), qrcodegen::QrCode::Ecc::QUARTILE);
        const int n = code.getSize();
        // A code of 25 modules at 20 pixels each makes a picture 500 pixels square.
        QImage picture(n * pixelsPerModule, n * pixelsPerModule, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column)
                if (code.getModule(column, row))
                    for (int y = 0; y < pixelsPerModule; ++y) {
                        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row * pixelsPerModule + y));
                        std::fill_n(line + column * pixelsPerModule, pixelsPerModule, qRgb(0, 0, 0));
                    }
        return picture;
    } catch (const std::length_error&) {
        qCWarning(lcWallet) << "no QR code holds" << qrCodeData.size() << "characters";
        return {};
    }
}

engine::Sprite getQRCodeAsTexture2D(const QString& qrCodeData, int pixelsPerModule) {
    const QImage picture = render(qrCodeData, pixelsPerModule);
    return picture.isNull() ? engine::Sprite() : engine::Sprite::fromImage(picture, QStringLiteral("qr"));
}

} // namespace wallet::QRCodeHelper
