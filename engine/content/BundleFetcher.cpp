#include "engine/content/BundleFetcher.h"

#include "engine/Log.h"
#include "engine/content/BundleValidator.h"
#include "engine/platform/PrivateFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace engine {

namespace {
// A transfer that stalls this long fails instead of hanging the progress bar.
constexpr int stallTimeoutMs = 30000;
} // namespace

BundleFetcher::BundleFetcher(net::HttpClient* http, const QString& url, const ContentBundle& bundle,
                             const QString& partialPath, const QString& finalPath, QObject* parent)
    : QObject(parent), m_http(http), m_url(url), m_bundle(bundle), m_partialPath(partialPath),
      m_finalPath(finalPath) {}

BundleFetcher::~BundleFetcher() {
    cancelCall();
    if (!m_done)
        QFile::remove(m_partialPath);
}

void BundleFetcher::start() {
    if (m_done || !m_http)
        return;
    net::HttpRequest request;
    request.url = m_url;
    request.idleTimeoutMs = stallTimeoutMs;
    request.onProgress = [this](qint64 received, qint64) { onProgress(received); };
    m_call = m_http->get(request, [this](const net::HttpResult& result) { complete(result); });
}

void BundleFetcher::onProgress(qint64 received) {
    if (m_done)
        return;
    if (received > m_bundle.size) {
        // Failed from the event loop: the client is still inside this call and its request.
        QTimer::singleShot(0, this, [this] {
            fail(QStringLiteral("bundle %1 is larger than the catalogue says").arg(m_bundle.name));
        });
        return;
    }
    if (received > m_received) {
        m_received = received;
        Q_EMIT progressed(m_received);
    }
}

void BundleFetcher::complete(const net::HttpResult& result) {
    m_call = 0;
    if (m_done)
        return;
    const int status = result.response.status;
    if (result.error && result.error->kind != net::HttpError::Kind::Status) {
        fail(QStringLiteral("download of %1 failed: %2").arg(m_bundle.name, result.error->message));
        return;
    }
    if (status != 200) {
        fail(QStringLiteral("download of %1 failed with HTTP status %2").arg(m_bundle.name).arg(status));
        return;
    }
    const QString error = verifyAndMove(result.response.body);
    if (!error.isEmpty()) {
        fail(error);
        return;
    }
    m_received = m_bundle.size;
    m_done = true;
    Q_EMIT finished(QString());
}

QString BundleFetcher::verifyAndMove(const QByteArray& body) {
    if (body.size() > m_bundle.size)
        return QStringLiteral("bundle %1 is larger than the catalogue says").arg(m_bundle.name);
    if (body.size() != m_bundle.size)
        return QStringLiteral("bundle %1 is truncated: %2 of %3 bytes")
            .arg(m_bundle.name)
            .arg(body.size())
            .arg(m_bundle.size);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() != m_bundle.sha256)
        return QStringLiteral("bundle %1 does not match its SHA-256").arg(m_bundle.name);
    // The catalogue's hash says only that this is what the host serves: the resource system would read
    // outside a malformed file, at every start once it is cached.
    if (const QString problem = BundleValidator::validate(body); !problem.isEmpty())
        return QStringLiteral("bundle %1 is no sound resource file: %2").arg(m_bundle.name, problem);
    if (!PrivateFiles::makePath(QFileInfo(m_partialPath).absolutePath()) ||
        !PrivateFiles::makePath(QFileInfo(m_finalPath).absolutePath()))
        return QStringLiteral("cannot create the folders of %1").arg(m_finalPath);
    QFile partial(m_partialPath);
    // On disk before it gets its name, so a crash never leaves a bundle file with missing bytes.
    if (!PrivateFiles::createFile(partial) || partial.write(body) != body.size() || !partial.flush() ||
        ::fsync(partial.handle()) != 0)
        return QStringLiteral("cannot write %1: %2").arg(m_partialPath, partial.errorString());
    partial.close();
    // rename() replaces an older file of the same name in one step.
    if (std::rename(QFile::encodeName(m_partialPath).constData(),
                    QFile::encodeName(m_finalPath).constData()) != 0)
        return QStringLiteral("cannot move bundle %1 into the cache").arg(m_bundle.name);
    return {};
}

void BundleFetcher::fail(const QString& error) {
    if (m_done)
        return;
    m_done = true;
    cancelCall();
    QFile::remove(m_partialPath);
    qCWarning(lcEngine).noquote() << "Content:" << error;
    Q_EMIT finished(error);
}

void BundleFetcher::cancelCall() {
    if (m_call && m_http)
        m_http->cancel(m_call);
    m_call = 0;
}

} // namespace engine
