/*
 * Downloads pictures by address and keeps the decoded sprites in m_entries. A get is answered from
 * its entry, joins the download already running for it, or starts one whose reply goes through
 * finish, which stores the sprite and then trims. m_heldBytes has to follow each sprite stored or
 * dropped, because trim compares it with the byte limit. fetch shares the client and the decoding
 * but leaves the entries alone.
 */
#include "core/pictures/PictureCache.h"

#include "core/Log.h"
#include "core/config/DeploymentSettings.h"
#include "core/pictures/PictureDecoder.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "net/HttpClient.h"

#include <QCoreApplication>
#include <QtMath>

namespace core {

namespace {

// Decoded pictures are held as 32-bit pixels.
qint64 bytesOf(const engine::Sprite& sprite) {
    // Widening before the multiplication keeps the product in 64 bits. A 2048 x 2048 picture
    // counts 16 MiB, so four of them exactly fill the default 64 MiB.
    return sprite.isNull() ? 0 : qint64(sprite.size().width()) * sprite.size().height() * 4;
}

// Where a place is not known, the picture is read for the whole screen.
QSize orScreen(const QSize& shown) {
    return shown.isEmpty() ? engine::Screen::size() : shown;
}

// The picture in a reply, read for place; an empty sprite, logged with the address, when there is none.
engine::Sprite spriteFrom(const net::HttpResult& result, const QString& url, const QSize& place,
                          QSize* sourceSize) {
    // The loggable form of the address serves the log lines and also becomes the sprite's name.
    const QString shownUrl = net::loggableUrl(url);
    if (!result.ok()) {
        qCWarning(lcCore).noquote() << "Image download failed:" << shownUrl << "-" << result.error->message;
        return {};
    }
    if (result.response.body.isEmpty()) {
        qCWarning(lcCore).noquote() << "Image download failed:" << shownUrl << "- no body";
        return {};
    }
    const PictureDecoder::Result decoded = PictureDecoder::decode(result.response.body, place);
    if (!decoded.error.isEmpty()) {
        qCWarning(lcCore).noquote() << decoded.error << shownUrl;
        return {};
    }
    *sourceSize = decoded.sourceSize;
    return engine::Sprite::fromImage(decoded.image, shownUrl);
}

} // namespace

PictureCache::PictureCache(const Limits& limits) : m_limits(limits) {}

// The client is also a child of the application object, which may delete it first; m_http is then
// null and the delete does nothing.
PictureCache::~PictureCache() {
    // Its calls end with it, so none lands in a cache that is gone.
    delete m_http;
}

PictureCache& PictureCache::instance() {
    static PictureCache cache{Limits{}};
    return cache;
}

engine::Task<engine::Sprite> PictureCache::get(const QString& url, const QSize& shown) {
    if (url.isEmpty())
        return ready({});
    const QSize place = orScreen(shown);
    Entry& entry = m_entries[url];
    // A running count rather than a clock, so two asks never tie when trim looks for the oldest.
    entry.lastAsked = ++m_asks;
    // A task left behind by a client that went away first has failed: that one is downloaded again.
    if (running(entry)) {
        // finish decodes for the place as it stands when the reply comes: asks for 100 x 200 and
        // then 300 x 50 are both served by one decode for 300 x 200.
        entry.place = entry.place.expandedTo(place);
        return *entry.pending;
    }
    if (!entry.sprite.isNull() && covers(entry, place))
        return ready(entry.sprite);
    // During the pause after a failure the caller gets what the entry has, either an earlier,
    // smaller picture or an empty sprite.
    if (entry.retryAt && !entry.retryAt->hasExpired())
        return ready(entry.sprite);

    entry.place = place;
    const engine::TaskSource<engine::Sprite> source;
    entry.pending = source.task();
    net::HttpRequest request;
    request.url = url;
    http().get(request,
               [this, url, source](const net::HttpResult& result) { source.setResult(finish(url, result)); });
    const engine::Task<engine::Sprite> task = source.task();
    // A new address can push the count past maxEntries. The entry reference must not be used after
    // this, since erasing changes the hash.
    trim();
    return task;
}

engine::Task<engine::Sprite> PictureCache::fetch(const QString& url, const QSize& shown) {
    const engine::TaskSource<engine::Sprite> source;
    if (url.isEmpty()) {
        source.setResult({});
        return source.task();
    }
    net::HttpRequest request;
    request.url = url;
    // The place is worked out now, not when the reply comes. Nothing of the cache is captured, and
    // two calls for one address make two downloads.
    http().get(request, [url, place = orScreen(shown), source](const net::HttpResult& result) {
        QSize sourceSize;
        source.setResult(spriteFrom(result, url, place, &sourceSize));
    });
    return source.task();
}

engine::Sprite PictureCache::finish(const QString& url, const net::HttpResult& result) {
    // Entries with a download running are never trimmed, so this one is there.
    Entry& entry = m_entries[url];
    entry.pending.reset();
    QSize sourceSize;
    const engine::Sprite sprite = spriteFrom(result, url, entry.place, &sourceSize);
    if (sprite.isNull()) {
        // An earlier picture read for a smaller place stays shown.
        entry.retryAt = QDeadlineTimer(m_limits.retryAfterMs);
    } else {
        // Only the difference is added: a 256 x 256 picture replaced by one of 512 x 512 raises
        // the total by 786432 bytes.
        m_heldBytes += bytesOf(sprite) - bytesOf(entry.sprite);
        entry.sprite = sprite;
        entry.sourceSize = sourceSize;
        entry.retryAt.reset();
    }
    // Copied before trimming, because with pending cleared trim may drop this very entry.
    const engine::Sprite shown = entry.sprite;
    trim();
    return shown;
}

QSize PictureCache::placeOf(const engine::Graphic& graphic) {
    const engine::RectTransform* area = graphic.rectTransform();
    if (!area)
        return {};
    const engine::Canvas* canvas = engine::Canvas::of(graphic.gameObject());
    // Layout units become pixels through the canvas scale, rounded up: a width of 33.4 at scale 2
    // gives 67.
    const QSizeF size = area->rect().size() * (canvas ? canvas->scaleFactor() : 1.0f);
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

engine::Task<engine::Sprite> PictureCache::ready(const engine::Sprite& sprite) {
    const engine::TaskSource<engine::Sprite> source;
    source.setResult(sprite);
    return source.task();
}

bool PictureCache::covers(const Entry& entry, const QSize& place) const {
    // Compared with what a new decode would yield, not with the place itself. A 100 x 100 source
    // covers a 500 x 500 place, so it isn't downloaded again in vain.
    const QSize needed = PictureDecoder::decodedSize(entry.sourceSize, place);
    return entry.sprite.size().width() >= needed.width() && entry.sprite.size().height() >= needed.height();
}

void PictureCache::trim() {
    while (m_heldBytes > m_limits.maxBytes || m_entries.size() > m_limits.maxEntries) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (!running(*it) && (oldest == m_entries.end() || it->lastAsked < oldest->lastAsked))
                oldest = it;
        // With only running downloads left nothing can go, so the limits may stay exceeded until
        // one finishes and trims again.
        if (oldest == m_entries.end())
            return;
        m_heldBytes -= bytesOf(oldest->sprite);
        m_entries.erase(oldest);
    }
}

net::HttpClient& PictureCache::http() {
    if (!m_http) {
        const DeploymentSettings& deployment = DeploymentSettings::current();
        net::HttpClient::Options options;
        options.connectTimeoutMs = deployment.httpConnectTimeout * 1000;
        options.totalTimeoutMs = deployment.httpTimeout * 1000;
        options.maxBodyBytes = m_limits.maxBodyBytes;
        m_http = new net::HttpClient(options, QCoreApplication::instance());
    }
    return *m_http;
}

} // namespace core
