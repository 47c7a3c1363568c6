#include "wallet/PaymentProof.h"

#include "core/pictures/PictureDecoder.h"

#include <QByteArray>

namespace wallet::PaymentProof {

Check check(const QString& base64) {
    if (base64.isEmpty())
        return Check::Missing;
    // Base64 holds three bytes in four characters: a text this long cannot be under the limit.
    if (base64.size() / 4 * 3 > MaxBytes + 3)
        return Check::TooLarge;
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return Check::NotAPicture;
    if (decoded.decoded.size() > MaxBytes)
        return Check::TooLarge;
    // Read small and size-checked first: a few megabytes can claim a picture of gigabytes.
    const core::PictureDecoder::Result picture = core::PictureDecoder::decode(decoded.decoded, QSize(64, 64));
    return picture.image.isNull() ? Check::NotAPicture : Check::Ok;
}

QString refusal(Check result) {
    switch (result) {
    case Check::Missing:
        return QStringLiteral("Please upload the Screen Shot of your payment");
    case Check::NotAPicture:
        return QStringLiteral("The Screen Shot must be a PNG or JPEG picture");
    case Check::TooLarge:
        return QStringLiteral("The Screen Shot must be at most 5 MB");
    case Check::Ok:
        break;
    }
    return {};
}

} // namespace wallet::PaymentProof
