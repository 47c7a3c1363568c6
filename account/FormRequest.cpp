/*
 * Stateless helpers that the account forms call around a request: they read the session, hold a
 * button, report a failure, and encode or show a picture.
 */
#include "account/FormRequest.h"

#include "account/Log.h"
#include "core/config/Configuration.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <QBuffer>

namespace account::FormRequest {

QString failedText() {
    return QStringLiteral("Could not reach the server, please try again");
}

void reportFailure(const QString& what, const QString& reason) {
    // The reason goes to the log alone; the player gets the fixed text.
    qCWarning(lcAccount).noquote() << what << "failed:" << reason;
    core::CommonUtil::showToast(failedText());
}

void hold(const engine::Ref<engine::Button>& button, bool held) {
    if (button)
        button->setInteractable(!held);
}

QString userId() {
    return core::Configuration::getId();
}

QString token() {
    return core::Configuration::getToken();
}

QString pngBase64(const engine::Sprite& picture) {
    if (picture.isNull())
        return {};
    const QImage pixels = picture.render(picture.size()).convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding gives the same empty text as an empty sprite, so a caller cannot tell the
    // two apart.
    if (!pixels.save(&buffer, "PNG"))
        return {};
    return QString::fromLatin1(bytes.toBase64());
}

void showPicture(engine::Image* image, engine::GameObject* placeholder, const engine::Sprite& picture) {
    if (!image)
        return;
    image->setSprite(picture);
    // This reaches one level up; an inactive object higher in the tree would still hide the
    // picture.
    if (engine::GameObject* parent = image->gameObject()->parent())
        parent->setActive(true);
    image->gameObject()->setActive(true);
    if (placeholder)
        placeholder->setActive(false);
}

} // namespace account::FormRequest
