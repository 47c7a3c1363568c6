#pragma once

#include "PeerProcess.h"
#include "core/config/DeploymentSettings.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// The stand-in admin host that picture tests download from: its pictures, the full address of a path and
// how often a path was fetched.
class PictureHost {
public:
    using Json = PeerProcess::Json;

    // A picture of one colour in format.
    static QByteArray encoded(const QSize& size, const QColor& color = Qt::red, const char* format = "PNG") {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

    // The reply that serves a PNG of one colour, delayMs late.
    static Json png(const QSize& size, const QColor& color = Qt::red, int delayMs = 0) {
        return {{"base64", encoded(size, color).toBase64().toStdString()},
                {"contentType", "image/png"},
                {"delayMs", delayMs}};
    }

protected:
    // Starts the peer as the admin host, from initTestCase; false with the reason in m_peer.lastError().
    bool startPictureHost() {
        if (!m_peer.start())
            return false;
        core::DeploymentSettings settings;
        settings.adminHost = m_peer.baseUrl() + "/";
        core::DeploymentSettings::setCurrent(settings);
        return true;
    }

    QString url(const QString& path) const { return m_peer.baseUrl() + path; }

    int gets(const QString& path) {
        int count = 0;
        for (const Json& record : m_peer.httpRecords())
            count += record["method"] == "GET" && record["path"] == path.toStdString() ? 1 : 0;
        return count;
    }

    PeerProcess m_peer;
};
