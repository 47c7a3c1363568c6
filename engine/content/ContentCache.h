#pragma once

#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentOperation.h"

#include <QHash>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
namespace net {
class HttpClient;
}

namespace engine {

class BundleFetcher;

// The downloadable content on this device: the content host's catalogue, the bundles downloaded into the
// cache folder, and their mounting. The host serves "<host>/catalog.json" and "<host>/<bundle>.rcc"; the
// cache folder holds "catalog.json", "bundles/" and "partial/" (unfinished downloads, cleared on start).
//
// A key ("HomePage") or label ("Login-Home") names the bundles that serve it. A bundle counts as cached
// only while its file matches the catalogue's size and SHA-256 and is a sound resource file
// (BundleValidator); one with the catalogue's hash that is not is deleted. Only a cached bundle is mounted,
// from the bytes just checked. The folders and files made here are the user's alone (PrivateFiles).
//
// With local content on, nothing is fetched or checked: every key reads as present (size 0), downloads
// succeed at once, and content is read from the resources packaged with the app under the same
// ":/content/<key>/" paths.
class ContentCache : public QObject {
    Q_OBJECT

public:
    ContentCache(const QUrl& contentHost, const QString& cacheFolder, QObject* parent = nullptr);
    ~ContentCache() override;

    bool localContent() const { return m_localContent; }
    void setLocalContent(bool on) { m_localContent = on; }

    // Makes the catalogue ready: the cached one when there is one, else the host's, which is then cached.
    std::shared_ptr<ContentOperation> loadCatalog();
    // Fetches the host's catalogue; one that differs from the cached one replaces it (result 1), and the
    // bundle files it no longer lists as they are are removed. A host catalogue that cannot be read
    // leaves everything as it was.
    std::shared_ptr<ContentOperation> checkForUpdates();
    // The bytes still to download for a key or label (result): 0 when all its bundles are cached.
    // Fails for a key that no bundle serves.
    std::shared_ptr<ContentOperation> downloadSize(const QString& keyOrLabel);
    // Downloads every bundle of a key or label that is not cached, with rising progress.
    std::shared_ptr<ContentOperation> download(const QString& keyOrLabel);

    // Mounts the bundles of a key or label so that their files read under ":/content/". Uses the cached
    // catalogue when none is loaded yet. False (logged) when there is no catalogue, or a bundle is
    // unknown, not cached, damaged or no sound resource file.
    bool mount(const QString& keyOrLabel);
    // Whether the bundle's file is in the cache, matches the catalogue and is a sound resource file.
    bool isCached(const ContentBundle& bundle);
    const std::optional<ContentCatalog>& catalog() const { return m_catalog; }

    // The resource path of a file of a key's content.
    static QString resourcePath(const QString& key, const QString& file);

private:
    struct Download;
    struct MountedBundle {
        QByteArray sha256;
        QByteArray bytes; // registered with the resource system while mounted
    };

    using CatalogWaiter = std::function<void(const QString& error)>;
    using BundlesTask =
        std::function<void(const std::shared_ptr<ContentOperation>& op, const QList<ContentBundle>& bundles)>;
    // An operation that runs the task with the bundles serving a key or label once the catalogue is
    // ready, or finishes with the reason it cannot; with local content it succeeds at once.
    std::shared_ptr<ContentOperation> withBundles(const QString& keyOrLabel, BundlesTask task);
    void loadCachedCatalog();
    void whenCatalogReady(CatalogWaiter waiter);
    using CatalogFetched = std::function<void(const QByteArray& body, const QString& error)>;
    void fetchCatalog(CatalogFetched done);
    bool adoptCatalog(const QByteArray& json, QString* error);
    void removeStaleBundles();
    void runDownload(const std::shared_ptr<ContentOperation>& op, const QList<ContentBundle>& bundles);
    BundleFetcher* fetcherFor(const ContentBundle& bundle);
    // The bundle's file when it is cached (see isCached), else empty with the reason.
    QByteArray readCachedBundle(const ContentBundle& bundle, QString* error);
    bool mountBundle(const ContentBundle& bundle);
    void unmount(const QString& name);
    QString bundlePath(const QString& name) const;
    QString catalogPath() const;
    std::shared_ptr<ContentOperation> finishedLater(const QString& error, qint64 result = 0);

    QUrl m_host;
    QString m_folder;
    net::HttpClient* m_http;
    bool m_localContent{false};
    std::optional<ContentCatalog> m_catalog;
    QList<CatalogWaiter> m_catalogWaiters;
    bool m_catalogFetching{false};
    QHash<QString, BundleFetcher*> m_fetchers; // by bundle name, while downloading
    QHash<QString, QByteArray> m_verified;     // bundle name to the SHA-256 its file was found to have
    QHash<QString, MountedBundle> m_mounted;   // by bundle name
};

} // namespace engine
