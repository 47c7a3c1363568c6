#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Task.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QPointer>
#include <QSize>
#include <QString>

#include <optional>

namespace engine {
class Graphic;
}

namespace net {
class HttpClient;
struct HttpResult;
} // namespace net

namespace core {

// The client's one cache of pictures downloaded by address (avatars, seats, banners, tiles): plain GETs
// without headers, decoded at the size of the place that shows them and kept for every screen across scene
// loads. Asks for an address already asked for share its download; a failed address is asked again only
// after a pause; the decoded pictures together stay under a memory bound, the least recently asked for
// going first.
class PictureCache {
public:
    struct Limits {
        // Decoded pixels kept, in bytes, and addresses remembered.
        qint64 maxBytes{64 * 1024 * 1024};
        int maxEntries{512};
        // A failed address is downloaded again only this long after its failure.
        int retryAfterMs{30000};
        // A body longer than this is no picture of ours.
        qint64 maxBodyBytes{16 * 1024 * 1024};
    };

    explicit PictureCache(const Limits& limits);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The running client's cache, made on first use.
    static PictureCache& instance();

    // The picture at url for a place of shown pixels (empty: the whole screen). Never fails: an empty
    // sprite stands for an address that gave no picture (logged once per download). A kept picture read
    // for a smaller place is downloaded again, once, for a larger one.
    engine::Task<engine::Sprite> get(const QString& url, const QSize& shown = {});
    // One download of url that is neither taken from the cache nor kept: for pictures whose address keeps
    // while their content changes.
    engine::Task<engine::Sprite> fetch(const QString& url, const QSize& shown = {});

    // The pixels graphic covers on the screen: the place to ask for its picture.
    static QSize placeOf(const engine::Graphic& graphic);

    // Bytes of decoded pixels held.
    qint64 heldBytes() const { return m_heldBytes; }

private:
    struct Entry {
        engine::Sprite sprite;
        QSize sourceSize;
        // While a download runs: its task and the largest place asked for meanwhile.
        std::optional<engine::Task<engine::Sprite>> pending;
        QSize place;
        // Set by a failed download: no new one before it expires.
        std::optional<QDeadlineTimer> retryAt;
        quint64 lastAsked{0};
    };

    static engine::Task<engine::Sprite> ready(const engine::Sprite& sprite);
    static bool running(const Entry& entry) { return entry.pending && !entry.pending->isDone(); }
    // Whether the entry's picture is read large enough for place.
    bool covers(const Entry& entry, const QSize& place) const;
    // Takes a finished download into its entry and returns what the entry now shows.
    engine::Sprite finish(const QString& url, const net::HttpResult& result);
    // Drops the least recently asked for pictures until the limits hold; running downloads stay.
    void trim();
    net::HttpClient& http();

    Limits m_limits;
    QHash<QString, Entry> m_entries;
    qint64 m_heldBytes{0};
    quint64 m_asks{0};
    QPointer<net::HttpClient> m_http;
};

} // namespace core
