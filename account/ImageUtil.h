#pragma once

#include "engine/platform/ImageChooser.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Task.h"

#include <QSize>
#include <QString>

namespace engine {
class Image;
}

namespace account {

// The image service: pictures downloaded by address, and pictures the user picks from the gallery for a
// named upload slot of the picture cache (SpriteManager), kept as the Base64 text of the file's own bytes.
// One process-wide instance, kept across scene loads; a second one destroys its own object. The
// download and the gallery pick need no instance.
class ImageUtil : public engine::Cloneable<ImageUtil>, public engine::Singleton<ImageUtil> {
public:
    // The picture at url from the client's picture cache (core::PictureCache), read for a place of shown
    // pixels (empty: the whole screen): one GET without headers for all who ask, decoded (PNG or JPEG)
    // into a sprite of the whole picture. Yields an empty sprite, at once and without a request, for the
    // bare "/data/post/" folder (an empty picture field), and, with the address logged, for a failed
    // request or a body that is no picture. Never fails.
    static engine::Task<engine::Sprite> getSpriteFromURLAsync(const QString& url, const QSize& shown = {});
    // The same download, neither taken from the cache nor kept: for a picture whose content changes at one
    // address (the operator's payment QR).
    static engine::Task<engine::Sprite> getFreshSpriteFromURLAsync(const QString& url);

    // Lets the user pick one picture for target ("profile", "passbook", "ticket", ...). On the frame after
    // the pick, img shows it, target's upload slot takes the file's Base64 text and logo_img (may be
    // null) is hidden; "profile" also replaces the cached profile picture, and "ticket" leaves the logo
    // shown. A cancelled pick or a missing file changes nothing; a file that is no picture this client
    // reads (PNG or JPEG, within the decoder's size limits) is refused with the NotAPicture toast, and one
    // larger than MaxPickBytes with the TooLarge toast, unread; neither changes anything. A key that names
    // no slot fills nothing (logged).
    static void openGallery(const QString& target, engine::Image* img, engine::GameObject* logo_img);
    static constexpr const char* NotAPicture = "Please choose a PNG or JPEG picture";
    // The desktop chooser offers no larger file; other pickers may.
    static constexpr qint64 MaxPickBytes = engine::ImageChooser::maxBytes;
    static constexpr const char* TooLarge = "Please choose a picture of at most 8 MB";

    // The browser picker's entry: the target key and the picture's Base64 text joined by "|", handled as
    // a gallery pick with pickerImage and pickerLogo. Anything but exactly two parts is refused (logged).
    void onImageSelected(const QString& data);

    // The welcome banner was shown in this process.
    bool bannerloaded{false};
    // Set by the guest login.
    bool isGuest{false};
    // The browser picker's own image and placeholder.
    engine::Ref<engine::Image> pickerImage;
    engine::Ref<engine::GameObject> pickerLogo;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;

private:
    static engine::Sprite decode(const QByteArray& bytes);
    static void handleImage(const QString& target, const engine::Sprite& sprite, const QString& base64,
                            engine::Image* img, engine::GameObject* logo_img);
};

} // namespace account
