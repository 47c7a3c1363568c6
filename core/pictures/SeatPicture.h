#pragma once

#include "engine/render/Sprite.h"

#include <QString>

namespace engine {
class Image;
class Object;
} // namespace engine

namespace core {

// The picture of one seat: the picture cache's picture at an address, cut to the seat's circle. The seat's
// image shows the placeholder until the picture has come and keeps it when the picture cannot come. Asking
// again for the address already asked for costs nothing, so a table may pass every seat row it gets; an
// address that failed is asked for again only once the cache allows it.
class SeatPicture {
public:
    SeatPicture() = default;
    // A copied seat (a cloned template) has asked for nothing yet.
    SeatPicture(const SeatPicture& other) : m_placeholder(other.m_placeholder) {}
    SeatPicture& operator=(const SeatPicture&) = delete;

    // What the image shows without a picture; an empty sprite shows nothing, leaving what lies below.
    void setPlaceholder(const engine::Sprite& placeholder) { m_placeholder = placeholder; }
    // The same, shown at once in image unless the picture is there.
    void setPlaceholder(engine::Image* image, const engine::Sprite& placeholder);
    // Shows the picture at url (empty: none) in image. A picture that comes after owner (the seat) has
    // gone, or after the seat moved on to another address, is dropped.
    void show(const engine::Object* owner, engine::Image* image, const QString& url);
    // A picture at hand (the user's own, cached), cut to the circle; no address.
    void showSprite(engine::Image* image, const engine::Sprite& sprite);
    // The placeholder, and no address.
    void clear(engine::Image* image);
    const QString& url() const { return m_url; }

    // picture cut to the circle inside its rectangle, filled edge to edge and centred.
    static engine::Sprite inCircle(const engine::Sprite& picture);

private:
    void showPlaceholder(engine::Image* image) const;

    engine::Sprite m_placeholder;
    QString m_url;
    bool m_asking{false};
    bool m_shown{false};
};

} // namespace core
