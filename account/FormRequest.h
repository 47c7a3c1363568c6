#pragma once

#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace account {

// What the account screens share around their requests to the admin host.
namespace FormRequest {

// Told to the player when a request did not come back (no connection, a status outside 2xx).
QString failedText();
// Logs the failure under what and toasts failedText().
void reportFailure(const QString& what, const QString& reason);
// Holds the button while its request is in flight: one request per button at a time.
void hold(const engine::Ref<engine::Button>& button, bool held);
// The stored user id and session token, the first two fields of most requests.
QString userId();
QString token();
// The picture as PNG in Base64 text, 32-bit RGBA (empty for an empty sprite).
QString pngBase64(const engine::Sprite& picture);
// A downloaded picture of a form: image shows it, with its parent object, and its placeholder hides.
void showPicture(engine::Image* image, engine::GameObject* placeholder, const engine::Sprite& picture);

} // namespace FormRequest

} // namespace account
