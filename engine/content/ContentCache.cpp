/*
 * Keeps downloaded bundles on disk in step with the host's catalogue and registers them with Qt's
 * resource system. Most requests wait for the catalogue, look up the bundles that serve a key or
 * label and answer through a ContentOperation. mount() instead answers at once from what is on
 * disk, so a download has to finish before it. m_fetchers holds the running downloads, m_verified
 * the hash last found for each file and m_mounted the bytes in use, all by bundle name. With
 * m_localContent set, these requests succeed without host or cache.
 */
#include "engine/content/ContentCache.h"

#include "engine/Log.h"
#include "engine/content/BundleFetcher.h"
#include "engine/content/BundleValidator.h"
#include "engine/platform/PrivateFiles.h"
#include "net/HttpClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QTimer>

namespace engine {

namespace {

// A catalogue lists bundles, not content; anything larger is not one.
constexpr qint64 maxCatalogBytes = 4 << 20;
constexpr int stallTimeoutMs = 30000;

// A missing, unreadable or empty file all give an empty array, so callers cannot tell them apart.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One download request: the bundles it waits for and what each has received.
struct ContentCache::Download {
    std::shared_ptr<ContentOperation> op;
    QHash<QString, qint64> received;
    qint64 total = 0;
    // Fetchers still running for this request; the one that brings it to 0 finishes op.
    int pending = 0;
    QString error;

    // With bundles of 300 and 100 bytes of which 150 and 50 have arrived, progress is 200 / 400 =
    // 0.5. A total of 0 reports nothing rather than divide by it.
    void report() {
        qint64 sum = 0;
        for (const qint64 bytes : std::as_const(received))
            sum += bytes;
        if (total > 0)
            op->setProgress(double(sum) / double(total));
    }
};

// The host loses its trailing slash because "/catalog.json" and "/" plus a bundle's name are
// appended to it later.
ContentCache::ContentCache(const QUrl& contentHost, const QString& cacheFolder, QObject* parent)
    : QObject(parent), m_host(contentHost.adjusted(QUrl::StripTrailingSlash)), m_folder(cacheFolder),
      m_http(new net::HttpClient(this)) {
    // Whatever a killed process left half-downloaded.
    QDir(m_folder + QStringLiteral("/partial")).removeRecursively();
    // Folders an older client made under an open umask are closed again.
    PrivateFiles::narrowFolder(m_folder);
    PrivateFiles::narrowFolder(m_folder + QStringLiteral("/bundles"));
}

ContentCache::~ContentCache() {
    // A copy, because cancel() emits finished() and its handler removes the fetcher from
    // m_fetchers. Cancelling here, while the members still exist, also lets waiting operations end
    // with an error instead of hanging.
    const QList<BundleFetcher*> fetchers = m_fetchers.values();
    for (BundleFetcher* fetcher : fetchers)
        fetcher->cancel(QStringLiteral("content cache closed"));
    const QList<CatalogWaiter> waiters = std::exchange(m_catalogWaiters, {});
    for (const CatalogWaiter& waiter : waiters)
        waiter(QStringLiteral("content cache closed"));
    // The registered data lives in m_mounted, so it must be unregistered before that member is
    // destroyed.
    for (const MountedBundle& mounted : std::as_const(m_mounted))
        QResource::unregisterResource(reinterpret_cast<const uchar*>(mounted.bytes.constData()));
}

std::shared_ptr<ContentOperation> ContentCache::loadCatalog() {
    if (m_localContent)
        return finishedLater({});
    auto op = std::make_shared<ContentOperation>();
    whenCatalogReady([op](const QString& error) { op->finish(error); });
    return op;
}

// Fetches the catalogue even when one is already loaded. The operation's result is 1 if it differs
// from the cached file and 0 if not; the comparison is byte for byte, so a mere change of layout
// counts as an update.
std::shared_ptr<ContentOperation> ContentCache::checkForUpdates() {
    if (m_localContent)
        return finishedLater({});
    auto op = std::make_shared<ContentOperation>();
    fetchCatalog([this, op](const QByteArray& body, const QString& error) {
        if (!error.isEmpty()) {
            op->finish(error);
            return;
        }
        QString parseError;
        auto parsed = ContentCatalog::parse(body, &parseError);
        if (!parsed) {
            op->finish(QStringLiteral("host catalogue cannot be read: ") + parseError);
            return;
        }
        const bool updated = body != readFile(catalogPath());
        // Written before it is adopted: if the write fails, the catalogue in memory stays as it
        // was.
        if (updated && !PrivateFiles::replaceFile(catalogPath(), body).isEmpty()) {
            op->finish(QStringLiteral("catalogue cannot be written to the cache"));
            return;
        }
        m_catalog = std::move(parsed);
        // Has to follow the assignment above, since staleness is judged against m_catalog.
        if (updated)
            removeStaleBundles();
        op->finish({}, updated ? 1 : 0);
    });
    return op;
}

// The result is the bytes still to fetch: of two bundles with 300 and 100 bytes, the first one
// cached, it is 100. A bundle whose download is running counts in full until it is in the cache.
std::shared_ptr<ContentOperation> ContentCache::downloadSize(const QString& keyOrLabel) {
    return withBundles(
        keyOrLabel, [this](const std::shared_ptr<ContentOperation>& op, const QList<ContentBundle>& bundles) {
            qint64 size = 0;
            for (const ContentBundle& bundle : bundles) {
                if (!isCached(bundle))
                    size += bundle.size;
            }
            op->finish({}, size);
        });
}

std::shared_ptr<ContentOperation> ContentCache::download(const QString& keyOrLabel) {
    return withBundles(keyOrLabel, [this](const std::shared_ptr<ContentOperation>& op,
                                          const QList<ContentBundle>& bundles) { runDownload(op, bundles); });
}

// Stops at the first bundle that fails and leaves the earlier ones mounted; a later call skips
// those by their hash and goes on from there.
bool ContentCache::mount(const QString& keyOrLabel) {
    if (m_localContent)
        return true;
    loadCachedCatalog();
    if (!m_catalog) {
        qCWarning(lcEngine) << "Content not mounted, no catalogue:" << keyOrLabel;
        return false;
    }
    const QList<ContentBundle> bundles = m_catalog->bundlesFor(keyOrLabel);
    if (bundles.isEmpty()) {
        qCWarning(lcEngine) << "Content not mounted, no bundle serves" << keyOrLabel;
        return false;
    }
    for (const ContentBundle& bundle : bundles) {
        // The hash is compared, not just the name, so a bundle mounted from an older version is
        // replaced.
        if (m_mounted.value(bundle.name).sha256 == bundle.sha256)
            continue;
        if (!mountBundle(bundle))
            return false;
    }
    return true;
}

// The size is tested first because it is cheap; the file is read and hashed only when m_verified
// has no entry for it. A changed size drops the entry, so a later file of that name is hashed
// anew.
bool ContentCache::isCached(const ContentBundle& bundle) {
    const QFileInfo info(bundlePath(bundle.name));
    if (!info.isFile() || info.size() != bundle.size) {
        m_verified.remove(bundle.name);
        return false;
    }
    const auto it = m_verified.constFind(bundle.name);
    // An entry may hold the hash of a damaged or outdated file, so its presence alone proves
    // nothing.
    if (it != m_verified.cend())
        return *it == bundle.sha256;
    QString error;
    return !readCachedBundle(bundle, &error).isEmpty();
}

QString ContentCache::resourcePath(const QString& key, const QString& file) {
    return QStringLiteral(":/content/%1/%2").arg(key, file);
}

// Shared start of downloadSize() and download(). A failed catalogue or a key that no bundle serves
// ends the operation here; otherwise task gets at least one bundle and must finish op itself.
std::shared_ptr<ContentOperation> ContentCache::withBundles(const QString& keyOrLabel, BundlesTask task) {
    if (m_localContent)
        return finishedLater({});
    auto op = std::make_shared<ContentOperation>();
    whenCatalogReady([this, op, keyOrLabel, task = std::move(task)](const QString& error) {
        if (!error.isEmpty()) {
            op->finish(error);
            return;
        }
        const QList<ContentBundle> bundles = m_catalog->bundlesFor(keyOrLabel);
        if (bundles.isEmpty()) {
            op->finish(QStringLiteral("no content for ") + keyOrLabel);
            return;
        }
        task(op, bundles);
    });
    return op;
}

// Reads the disk until a catalogue is held, then does nothing. A file that cannot be parsed is
// logged and treated as absent, so whenCatalogReady() goes on to the host.
void ContentCache::loadCachedCatalog() {
    if (m_catalog)
        return;
    const QByteArray cached = readFile(catalogPath());
    QString error;
    if (!cached.isEmpty() && !adoptCatalog(cached, &error))
        qCWarning(lcEngine).noquote() << "Cached content catalogue ignored:" << error;
}

void ContentCache::whenCatalogReady(CatalogWaiter waiter) {
    loadCachedCatalog();
    if (m_catalog) {
        // Called from the event loop even though the catalogue is there, so the caller gets its
        // operation before that can finish.
        QTimer::singleShot(0, this, [waiter = std::move(waiter)] { waiter({}); });
        return;
    }
    m_catalogWaiters.append(std::move(waiter));
    // One fetch answers all waiters; those who come while it runs only join the list.
    if (m_catalogFetching)
        return;
    m_catalogFetching = true;
    fetchCatalog([this](const QByteArray& body, const QString& fetchError) {
        // Cleared before the waiters run, so one that asks again after a failure can start a new
        // fetch.
        m_catalogFetching = false;
        QString error = fetchError;
        // A failed write is only logged, because the catalogue in memory serves this run; the
        // waiters still get an empty error.
        if (error.isEmpty() && adoptCatalog(body, &error) &&
            !PrivateFiles::replaceFile(catalogPath(), body).isEmpty())
            qCWarning(lcEngine) << "Content catalogue cannot be written to the cache";
        // The list is emptied first: a waiter may append another, which must not change the list
        // being walked.
        const QList<CatalogWaiter> waiters = std::exchange(m_catalogWaiters, {});
        for (const CatalogWaiter& w : waiters)
            w(error);
    });
}

// Calls done at most once, with either the body or an error. Progress reports stop an oversized
// reply early, and the finished body is measured again; a reply of exactly maxCatalogBytes is
// accepted.
void ContentCache::fetchCatalog(CatalogFetched done) {
    // Ended by the reply or by the size check, whichever comes first.
    struct Fetch {
        net::HttpClient::CallId call{0};
        CatalogFetched done;
        void finish(const QByteArray& body, const QString& error) {
            // done is emptied before it is called, so a later finish() has no effect, for instance
            // when several progress reports have each queued a cut-off.
            if (done)
                std::exchange(done, {})(body, error);
        }
    };
    auto fetch = std::make_shared<Fetch>();
    fetch->done = std::move(done);
    net::HttpRequest request;
    request.url = m_host.toString() + QStringLiteral("/catalog.json");
    request.idleTimeoutMs = stallTimeoutMs;
    request.onProgress = [this, fetch](qint64 received, qint64) {
        if (received <= maxCatalogBytes)
            return;
        // Cut off from the event loop: the client is still inside this call and its request.
        QTimer::singleShot(0, this, [this, fetch] {
            m_http->cancel(fetch->call);
            fetch->finish({}, QStringLiteral("catalogue too large"));
        });
    };
    fetch->call = m_http->get(request, [fetch](const net::HttpResult& result) {
        const int status = result.response.status;
        // Errors of kind Status pass on to the next test, whose message gives the status number.
        if (result.error && result.error->kind != net::HttpError::Kind::Status)
            fetch->finish({}, QStringLiteral("catalogue download failed: ") + result.error->message);
        else if (status != 200)
            fetch->finish({}, QStringLiteral("catalogue download failed with HTTP status %1").arg(status));
        else if (result.response.body.size() > maxCatalogBytes)
            fetch->finish({}, QStringLiteral("catalogue too large"));
        else
            fetch->finish(result.response.body, {});
    });
}

// On a parse error the current catalogue is kept and *error is left to the parser.
bool ContentCache::adoptCatalog(const QByteArray& json, QString* error) {
    auto parsed = ContentCatalog::parse(json, error);
    if (!parsed)
        return false;
    m_catalog = std::move(parsed);
    return true;
}

void ContentCache::removeStaleBundles() {
    const QDir dir(m_folder + QStringLiteral("/bundles"));
    const QStringList files = dir.entryList({QStringLiteral("*.rcc")}, QDir::Files);
    for (const QString& file : files) {
        // Drops ".rcc": "music.rcc" belongs to the bundle "music".
        const QString name = file.chopped(4);
        const ContentBundle* bundle = m_catalog->bundle(name);
        const QFileInfo info(dir.filePath(file));
        // Files are not hashed here. One of the right size with no known hash stays, and
        // isCached() checks it when it is next asked for.
        const bool known = m_verified.contains(name);
        const bool stale =
            !bundle || info.size() != bundle->size || (known && m_verified[name] != bundle->sha256);
        // A bundle being fetched is left alone, as its fetcher replaces the file when it succeeds.
        if (stale && !m_fetchers.contains(name)) {
            QFile::remove(info.filePath());
            m_verified.remove(name);
        }
    }
}

void ContentCache::runDownload(const std::shared_ptr<ContentOperation>& op,
                               const QList<ContentBundle>& bundles) {
    // The connections below hold the job and the job holds op, so both live until the fetchers are
    // deleted, even if the caller lets go of the operation.
    auto job = std::make_shared<Download>();
    job->op = op;
    QList<ContentBundle> missing;
    for (const ContentBundle& bundle : bundles) {
        if (!isCached(bundle))
            missing.append(bundle);
    }
    // With nothing to fetch no signal would ever come, so the operation ends here.
    if (missing.isEmpty()) {
        op->finish({});
        return;
    }
    // Set in full before any fetcher is connected, so that an early finish cannot bring it to 0
    // too soon.
    job->pending = int(missing.size());
    for (const ContentBundle& bundle : missing) {
        job->total += bundle.size;
        BundleFetcher* fetcher = fetcherFor(bundle);
        // The fetcher may be one that another request started, so progress begins with what it
        // already has.
        job->received.insert(bundle.name, fetcher->received());
        const QString name = bundle.name;
        connect(fetcher, &BundleFetcher::progressed, op.get(), [job, name](qint64 received) {
            job->received[name] = received;
            job->report();
        });
        connect(fetcher, &BundleFetcher::finished, op.get(),
                [job, name, size = bundle.size](const QString& error) {
                    if (error.isEmpty())
                        job->received[name] = size;
                    else if (job->error.isEmpty())
                        job->error = error;
                    // A failure does not end the operation at once: it waits for the other
                    // bundles, then reports the first error met.
                    if (--job->pending == 0)
                        job->op->finish(job->error);
                    else
                        job->report();
                });
    }
    job->report();
}

// Requests for a bundle already on its way share its fetcher, so two never write the same partial
// file.
BundleFetcher* ContentCache::fetcherFor(const ContentBundle& bundle) {
    if (BundleFetcher* running = m_fetchers.value(bundle.name))
        return running;
    const QString url = m_host.toString() + QLatin1Char('/') + bundle.name + QStringLiteral(".rcc");
    auto* fetcher = new BundleFetcher(
        m_http, url, bundle, m_folder + QStringLiteral("/partial/") + bundle.name + QStringLiteral(".rcc"),
        bundlePath(bundle.name), this);
    m_fetchers.insert(bundle.name, fetcher);
    // Connected before any request's own handler, so the cache knows the bundle when they hear of it.
    connect(fetcher, &BundleFetcher::finished, this, [this, fetcher, bundle](const QString& error) {
        // Removed before anything else, so a request made from now on gets a new fetcher, not this
        // finished one.
        m_fetchers.remove(bundle.name);
        if (error.isEmpty()) {
            m_verified.insert(bundle.name, bundle.sha256);
            // A bundle in use is remounted, so its new version takes effect without another
            // mount().
            if (m_mounted.contains(bundle.name))
                mountBundle(bundle);
        }
        // Not deleted directly, because the fetcher is still emitting the signal being handled.
        fetcher->deleteLater();
    });
    // Started from the event loop, so that every request hears even of a failure to begin.
    QMetaObject::invokeMethod(fetcher, &BundleFetcher::start, Qt::QueuedConnection);
    return fetcher;
}

// Returns the bytes only if size, hash and structure all hold; an empty array means failure, with
// the reason in *error. Either way m_verified is brought up to date.
QByteArray ContentCache::readCachedBundle(const ContentBundle& bundle, QString* error) {
    const QString path = bundlePath(bundle.name);
    QFile file(path);
    // A file of the wrong size is not read at all.
    const QByteArray bytes = QFileInfo(path).size() == bundle.size && file.open(QIODevice::ReadOnly)
                                 ? file.readAll()
                                 : QByteArray();
    const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    if (bytes.size() != bundle.size || sha != bundle.sha256) {
        // The hash found is remembered although it is wrong, so isCached() can say no without
        // reading the file again.
        m_verified.insert(bundle.name, sha);
        *error = QStringLiteral("bundle missing or damaged: ") + bundle.name;
        return {};
    }
    if (const QString problem = BundleValidator::validate(bytes); !problem.isEmpty()) {
        // It has the catalogue's hash, so no download makes it any better.
        QFile::remove(path);
        m_verified.remove(bundle.name);
        *error = QStringLiteral("bundle %1 is no sound resource file (%2) and was deleted")
                     .arg(bundle.name, problem);
        qCWarning(lcEngine).noquote() << "Content:" << *error;
        return {};
    }
    m_verified.insert(bundle.name, sha);
    return bytes;
}

bool ContentCache::mountBundle(const ContentBundle& bundle) {
    // Checked afresh: the file is about to be used.
    QString error;
    const QByteArray bytes = readCachedBundle(bundle, &error);
    if (bytes.isEmpty()) {
        qCWarning(lcEngine).noquote() << "Content not mounted," << error;
        return false;
    }
    // Done only once the new bytes have passed, so a damaged file leaves the mounted version in
    // place. Without it the insert below would free the old bytes while they are still registered.
    unmount(bundle.name);
    // Registered from the very bytes that were checked: the resource system reads nothing else.
    if (!QResource::registerResource(reinterpret_cast<const uchar*>(bytes.constData()))) {
        qCWarning(lcEngine) << "Content not mounted, not a resource file:" << bundle.name;
        return false;
    }
    // Qt does not copy registered data; keeping this QByteArray keeps the buffer alive at the same
    // address.
    m_mounted.insert(bundle.name, {bundle.sha256, bytes});
    return true;
}

void ContentCache::unmount(const QString& name) {
    const auto it = m_mounted.constFind(name);
    if (it == m_mounted.cend())
        return;
    // Must get the pointer that was registered, and before erase() lets go of the bytes behind it.
    QResource::unregisterResource(reinterpret_cast<const uchar*>(it->bytes.constData()));
    m_mounted.erase(it);
}

QString ContentCache::bundlePath(const QString& name) const {
    return m_folder + QStringLiteral("/bundles/") + name + QStringLiteral(".rcc");
}

QString ContentCache::catalogPath() const {
    return m_folder + QStringLiteral("/catalog.json");
}

std::shared_ptr<ContentOperation> ContentCache::finishedLater(const QString& error, qint64 result) {
    auto op = std::make_shared<ContentOperation>();
    // Deferred so the caller can connect to the operation first; the captured op keeps it alive
    // until then.
    QTimer::singleShot(0, op.get(), [op, error, result] { op->finish(error, result); });
    return op;
}

} // namespace engine
