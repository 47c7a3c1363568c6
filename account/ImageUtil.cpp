/*
 * Supplies sprites for picture addresses and turns pictures the user picks into Base64 text ready
 * for upload. Downloads go straight through core::PictureCache. The gallery callback and the
 * browser's text entry both decode the picked bytes and meet in handleImage, which shows the
 * sprite and then fills the SpriteManager slot named by the target. The forms later read that
 * slot, so a pick by itself sends nothing.
 */
#include "account/ImageUtil.h"

#include "account/Log.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/pictures/PictureCache.h"
#include "core/pictures/PictureDecoder.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Image.h"

#include <QFile>
#include <QFileInfo>

namespace account {

void ImageUtil::awake() {
    claimInstance();
}

engine::Task<engine::Sprite> ImageUtil::getSpriteFromURLAsync(const QString& url, const QSize& shown) {
    // The address is compared whole, so a folder address with a file name after it still goes to
    // the cache. The task is finished before it is returned, and an awaiting caller gets the empty
    // sprite without a request.
    if (url == core::Configuration::url(core::Endpoints::ProfileImage)) {
        const engine::TaskSource<engine::Sprite> none;
        none.setResult(engine::Sprite());
        return none.task();
    }
    return core::PictureCache::instance().get(url, shown);
}

engine::Task<engine::Sprite> ImageUtil::getFreshSpriteFromURLAsync(const QString& url) {
    return core::PictureCache::instance().fetch(url);
}

void ImageUtil::openGallery(const QString& target, engine::Image* img, engine::GameObject* logo_img) {
    // The answer comes through a callback, so the image and logo are held as Ref rather than as
    // bare pointers and are resolved in the posted call; handleImage accepts null for either.
    engine::Platform::instance().pickImage(
        [target, image = engine::Ref<engine::Image>(img),
         logo = engine::Ref<engine::GameObject>(logo_img)](std::optional<QString> path) {
            // A cancelled pick becomes an empty path here, and isFile also turns away folders and
            // files that no longer exist.
            const QFileInfo info(path.value_or(QString()));
            if (!path || !info.isFile())
                return;
            // Refused unread: a picked file is held whole in memory and sent whole.
            if (info.size() > MaxPickBytes) {
                core::CommonUtil::showToast(QString::fromLatin1(TooLarge));
                return;
            }
            QFile file(*path);
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QByteArray bytes = file.readAll();
            const engine::Sprite sprite = decode(bytes);
            // Encoded from the file's bytes, not from the sprite, so the upload keeps the original
            // format. Base64 makes 4 characters of 3 bytes: a 3 MB file becomes about 4 MB of
            // text.
            const QString base64 = QString::fromLatin1(bytes.toBase64());
            // The picker can answer after the engine has gone, and then there is nothing to post
            // to.
            if (!engine::Engine::exists())
                return;
            engine::Engine::instance().post([target, sprite, base64, image, logo] {
                handleImage(target, sprite, base64, image.get(), logo.get());
            });
        });
}

void ImageUtil::onImageSelected(const QString& data) {
    const QStringList parts = data.split(QLatin1Char('|'));
    // "|" is not in the Base64 alphabet, so a well-formed message splits in two; "profile" alone
    // gives one part and "a|b|c" three, and both are refused.
    if (parts.size() != 2) {
        qCWarning(lcAccount) << "Invalid data format received.";
        return;
    }
    const QString& base64 = parts[1];
    handleImage(parts[0], decode(QByteArray::fromBase64(base64.toLatin1())), base64, pickerImage.get(),
                pickerLogo.get());
}

engine::Sprite ImageUtil::decode(const QByteArray& bytes) {
    const core::PictureDecoder::Result picture = core::PictureDecoder::decode(bytes, QSize());
    if (!picture.error.isEmpty())
        qCWarning(lcAccount).noquote() << "Picked picture not shown:" << picture.error;
    return engine::Sprite::fromImage(picture.image);
}

void ImageUtil::handleImage(const QString& target, const engine::Sprite& sprite, const QString& base64,
                            engine::Image* img, engine::GameObject* logo_img) {
    // What the server is sent is only ever a picture this client could read.
    if (sprite.isNull()) {
        core::CommonUtil::showToast(QString::fromLatin1(NotAPicture));
        return;
    }
    if (img)
        img->setSprite(sprite);
    // The image already shows the picture at this point, so a target without a slot leaves it on
    // screen but stores nothing for upload.
    SpriteManager* cache = SpriteManager::instance();
    QString* slot = cache ? cache->uploadSlot(target) : nullptr;
    if (!slot) {
        qCWarning(lcAccount).noquote() << "No upload slot for the picked picture:" << target;
        return;
    }
    *slot = base64;
    // "profile" replaces the cached sprite and leaves logo_img as it is; "ticket" leaves it too,
    // while another target with a slot, such as "passbook", hides it.
    if (target == QLatin1String("profile")) {
        cache->profile_image = sprite;
    } else if (target != QLatin1String("ticket") && logo_img) {
        logo_img->setActive(false);
    }
}

void ImageUtil::declareFields(engine::FieldList& fields) {
    fields.ref("pickerImage", pickerImage);
    fields.ref("pickerLogo", pickerLogo);
}

} // namespace account
