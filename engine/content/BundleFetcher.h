#pragma once

#include "engine/content/ContentCatalog.h"
#include "net/HttpClient.h"

#include <QObject>
#include <QPointer>

namespace engine {

// Downloads one bundle, checks its size and SHA-256 against the catalogue and its structure
// (BundleValidator), writes it into a partial file and only then moves it to its place in the cache. A
// failed, broken, truncated or malformed download leaves nothing behind; a reply longer than the
// catalogue's size is cut off as soon as it shows.
class BundleFetcher : public QObject {
    Q_OBJECT

public:
    BundleFetcher(net::HttpClient* http, const QString& url, const ContentBundle& bundle,
                  const QString& partialPath, const QString& finalPath, QObject* parent = nullptr);
    ~BundleFetcher() override;

    void start();
    // Stops the download; it finishes with `reason` as its error.
    void cancel(const QString& reason) { fail(reason); }
    const ContentBundle& bundle() const { return m_bundle; }
    qint64 received() const { return m_received; }

Q_SIGNALS:
    void progressed(qint64 received);
    // `error` is empty when the bundle now sits verified in the cache.
    void finished(const QString& error);

private:
    void onProgress(qint64 received);
    void complete(const net::HttpResult& result);
    QString verifyAndMove(const QByteArray& body);
    void fail(const QString& error);
    void cancelCall();

    QPointer<net::HttpClient> m_http;
    QString m_url;
    ContentBundle m_bundle;
    QString m_partialPath;
    QString m_finalPath;
    net::HttpClient::CallId m_call{0};
    qint64 m_received{0};
    bool m_done{false};
};

} // namespace engine
