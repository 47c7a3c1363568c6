#pragma once

#include "engine/render/Sprite.h"

#include <QImage>
#include <QString>

namespace wallet {

// QR codes drawn on the device, for addresses the player pays to.
namespace QRCodeHelper {

// The text as a QR code (error correction Q, the smallest version that holds it): n x n modules, each
// pixelsPerModule pixels square, black on opaque white, module row 0 along the top as a scanner reads it.
// A null picture for text too long for any version or a size of less than one pixel.
QImage render(const QString& qrCodeData, int pixelsPerModule);
engine::Sprite getQRCodeAsTexture2D(const QString& qrCodeData, int pixelsPerModule);

} // namespace QRCodeHelper

} // namespace wallet
