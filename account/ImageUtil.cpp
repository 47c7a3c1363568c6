#include "account/ImageUtil.h"

#include "account/Log.h"
#include "account/SpriteManager.h"
#include "core/Configuration.h"
#include "core/SharedHttpClient.h"
#include "engine/Engine.h"
#include "engine/FieldList.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "net/HttpClient.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

void ImageUtil::awake() {
    claimInstance();
}

Task<Sprite> ImageUtil::GetSpriteFromURLAsync(const QString& url) {
    TaskSource<Sprite> source;
    if (url == Configuration::Url(Endpoints::ProfileImage)) {
        source.setResult(Sprite());
        return source.task();
    }
    HttpRequest request;
    request.url = url;
    SharedHttpClient::get().get(request, [source, url](const HttpResult& result) {
        if (!result.ok()) {
            qCWarning(lcAccount).noquote() << "Image download failed:" << url << "-" << result.error->message;
        } else if (result.response.body.isEmpty()) {
            qCWarning(lcAccount).noquote() << "Image download failed:" << url << "- no body";
        } else if (Sprite sprite = decode(result.response.body); !sprite.isNull()) {
            source.setResult(sprite);
            return;
        } else {
            qCWarning(lcAccount).noquote() << "Failed to load texture from image data." << url;
        }
        source.setResult(Sprite());
    });
    return source.task();
}

void ImageUtil::OpenGallery(const QString& target, Image* img, GameObject* logo_img) {
    Platform::instance().pickImage(
        [target, image = Ref<Image>(img), logo = Ref<GameObject>(logo_img)](std::optional<QString> path) {
            if (!path || !QFileInfo(*path).isFile())
                return;
            QFile file(*path);
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QByteArray bytes = file.readAll();
            const Sprite sprite = decode(bytes);
            const QString base64 = QString::fromLatin1(bytes.toBase64());
            if (!Engine::exists())
                return;
            Engine::instance().post([target, sprite, base64, image, logo] {
                HandleImage(target, sprite, base64, image.get(), logo.get());
            });
        });
}

void ImageUtil::OnImageSelected(const QString& data) {
    const QStringList parts = data.split(QLatin1Char('|'));
    if (parts.size() != 2) {
        qCWarning(lcAccount) << "Invalid data format received.";
        return;
    }
    const QString& base64 = parts[1];
    HandleImage(parts[0], decode(QByteArray::fromBase64(base64.toLatin1())), base64, pickerImage.get(),
                pickerLogo.get());
}

Sprite ImageUtil::decode(const QByteArray& bytes) {
    const QImage image = QImage::fromData(bytes);
    return image.isNull() ? Sprite() : Sprite::fromImage(image);
}

void ImageUtil::HandleImage(const QString& target, const Sprite& sprite, const QString& base64, Image* img,
                            GameObject* logo_img) {
    if (img && !sprite.isNull())
        img->setSprite(sprite);
    SpriteManager* cache = SpriteManager::Instance();
    QString* slot = cache ? cache->UploadSlot(target) : nullptr;
    if (!slot) {
        qCWarning(lcAccount).noquote() << "No upload slot for the picked picture:" << target;
        return;
    }
    *slot = base64;
    if (target == QLatin1String("profile")) {
        if (!sprite.isNull())
            cache->profile_image = sprite;
    } else if (target != QLatin1String("ticket") && logo_img) {
        logo_img->setActive(false);
    }
}

void ImageUtil::declareFields(FieldList& fields) {
    fields.ref("pickerImage", pickerImage);
    fields.ref("pickerLogo", pickerLogo);
}
