/*
 * Streams a network reply into a partial file while hashing it, then verifies and renames the
 * file. start() opens the file and connects the reply, readAvailable() takes each chunk, and
 * complete() drains the rest, checks the reply and calls verifyAndMove(). Success ends in
 * complete() and failure in fail(); both set m_done before they emit finished(), so a fetcher
 * reports its end at most once.
 */
#include "engine/BundleFetcher.h"

#include "engine/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstdio>
#include <unistd.h>

namespace {
// A transfer that stalls this long fails instead of hanging the progress bar.
constexpr int stallTimeoutMs = 30000;
} // namespace

BundleFetcher::BundleFetcher(QNetworkAccessManager* network, const QUrl& url, const ContentBundle& bundle,
                             const QString& partialPath, const QString& finalPath, QObject* parent)
    : QObject(parent), m_network(network), m_url(url), m_bundle(bundle), m_finalPath(finalPath),
      m_partial(partialPath) {}

BundleFetcher::~BundleFetcher() {
    if (m_reply) {
        // Disconnected first, because abort() makes the reply emit finished(), which would call
        // complete() on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    // Destroying an unfinished fetcher removes its partial file but emits nothing.
    if (!m_done) {
        m_partial.close();
        m_partial.remove();
    }
}

void BundleFetcher::start() {
    QDir().mkpath(QFileInfo(m_partial.fileName()).absolutePath());
    if (!m_partial.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(QStringLiteral("cannot write %1: %2").arg(m_partial.fileName(), m_partial.errorString()));
        return;
    }
    QNetworkRequest request(m_url);
    request.setTransferTimeout(stallTimeoutMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &BundleFetcher::readAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &BundleFetcher::complete);
}

void BundleFetcher::readAvailable() {
    if (m_done)
        return;
    const QByteArray chunk = m_reply->readAll();
    // Tested before writing, so the file never grows past the catalogue's size: with a size of 100
    // and 90 bytes received, a chunk of 10 passes and one of 11 fails.
    if (m_received + chunk.size() > m_bundle.size) {
        fail(QStringLiteral("bundle %1 is larger than the catalogue says").arg(m_bundle.name));
        return;
    }
    if (m_partial.write(chunk) != chunk.size()) {
        fail(QStringLiteral("cannot write %1: %2").arg(m_partial.fileName(), m_partial.errorString()));
        return;
    }
    // Hashed as it arrives and only after a full write, so the file need not be read again for the
    // check.
    m_hash.addData(chunk);
    m_received += chunk.size();
    emit progressed(m_received);
}

void BundleFetcher::complete() {
    if (m_done)
        return;
    // Bytes may still be buffered when the reply finishes. Reading them can itself fail, hence the
    // second look at m_done.
    readAvailable();
    if (m_done)
        return;
    // With m_reply cleared, a later fail() leaves the finished reply alone. deleteLater() keeps
    // the local pointer usable until control returns to the event loop.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        fail(QStringLiteral("download of %1 failed: %2").arg(m_bundle.name, reply->errorString()));
        return;
    }
    // Any status but 200 fails, even another success code such as 206.
    if (status != 200) {
        fail(QStringLiteral("download of %1 failed with HTTP status %2").arg(m_bundle.name).arg(status));
        return;
    }
    const QString error = verifyAndMove();
    if (!error.isEmpty()) {
        fail(error);
        return;
    }
    m_done = true;
    emit finished(QString());
}

QString BundleFetcher::verifyAndMove() {
    if (m_received != m_bundle.size)
        return QStringLiteral("bundle %1 is truncated: %2 of %3 bytes")
            .arg(m_bundle.name)
            .arg(m_received)
            .arg(m_bundle.size);
    // toHex() gives lower case, the form in which the catalogue reader stores the expected hash.
    if (m_hash.result().toHex() != m_bundle.sha256)
        return QStringLiteral("bundle %1 does not match its SHA-256").arg(m_bundle.name);
    // On disk before it gets its name, so a crash never leaves a bundle file with missing bytes.
    if (!m_partial.flush() || ::fsync(m_partial.handle()) != 0)
        return QStringLiteral("cannot write %1").arg(m_partial.fileName());
    m_partial.close();
    QDir().mkpath(QFileInfo(m_finalPath).absolutePath());
    // rename() replaces an older file of the same name in one step.
    if (std::rename(QFile::encodeName(m_partial.fileName()).constData(),
                    QFile::encodeName(m_finalPath).constData()) != 0)
        return QStringLiteral("cannot move bundle %1 into the cache").arg(m_bundle.name);
    return {};
}

void BundleFetcher::fail(const QString& error) {
    if (m_done)
        return;
    // Set before abort() and the signal, so a call that comes back in from either returns at once.
    m_done = true;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_partial.close();
    m_partial.remove();
    qCWarning(lcEngine).noquote() << "Content:" << error;
    emit finished(error);
}
