#pragma once

#include "engine/ContentCatalog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads one bundle into a partial file, checks its size and SHA-256 against the catalogue, and only
// then moves it to its place in the cache. A failed, broken or truncated download leaves nothing behind;
// a reply longer than the catalogue's size is cut off at once.
class BundleFetcher : public QObject {
    Q_OBJECT

public:
    BundleFetcher(QNetworkAccessManager* network, const QUrl& url, const ContentBundle& bundle,
                  const QString& partialPath, const QString& finalPath, QObject* parent = nullptr);
    ~BundleFetcher() override;

    void start();
    // Stops the download; it finishes with `reason` as its error.
    void cancel(const QString& reason) { fail(reason); }
    const ContentBundle& bundle() const { return m_bundle; }
    qint64 received() const { return m_received; }

signals:
    void progressed(qint64 received);
    // `error` is empty when the bundle now sits verified in the cache.
    void finished(const QString& error);

private:
    void readAvailable();
    void complete();
    QString verifyAndMove();
    void fail(const QString& error);

    QNetworkAccessManager* m_network;
    QUrl m_url;
    ContentBundle m_bundle;
    QString m_finalPath;
    QFile m_partial;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QPointer<QNetworkReply> m_reply;
    qint64 m_received{0};
    bool m_done{false};
};
