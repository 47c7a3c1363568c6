#pragma once

#include "PeerProcess.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "support/GameTime.h"
#include "support/PeerSetup.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace support {

// A table screen against the stand-in server. Once per test case the peer starts on loopback and the
// deployment points at it; for each test the store holds only the given values, the platform records and
// the engine is new, with input. A table test derives from it after QObject and calls it from its slots.
// Header-only, so any test folder that links the peer can use it.
class TableFixture {
public:
    using Json = PeerProcess::Json;
    using Stored = std::initializer_list<std::pair<QString, QString>>;

protected:
    // From initTestCase; false when the peer does not start (the reason in m_peer.lastError()).
    bool startPeer(const QString& apiToken) {
        if (!m_peer.start())
            return false;
        core::DeploymentSettings::setCurrent(peerDeployment(m_peer, apiToken));
        return true;
    }
    // From init, before the test registers and opens its scenes.
    void setUp(Stored stored) {
        m_peer.reset();
        engine::PreferenceStore::deleteAll();
        for (const auto& [key, value] : stored)
            engine::PreferenceStore::setString(key, value);
        m_platform.clearCalls();
        engine::Platform::install(&m_platform);
        m_engine = std::make_unique<engine::Engine>();
        m_events = std::make_unique<engine::EventSystem>();
    }
    // The app's kept services the screen talks to, on one object as the boot scene has them.
    template <class... Service> static void keepServices() {
        engine::GameObject* services = engine::GameObject::create(QStringLiteral("Services"));
        (services->addComponent<Service>(), ...);
    }
    // From cleanup.
    void tearDown() {
        m_events.reset();
        m_engine.reset();
        engine::Platform::install(nullptr);
    }

    engine::GameObject* find(const QString& path) const { return m_engine->findPath(path); }
    // The label's text at path, or a note that there is none.
    QString text(const QString& path) const {
        engine::GameObject* object = find(path);
        engine::Text* label = object ? object->getComponent<engine::Text>() : nullptr;
        return label ? label->text() : QStringLiteral("<none at %1>").arg(path);
    }
    QStringList toasts() const { return toastsOf(m_platform); }

    // The rows of a refused bet, each named prefix and its case and led by the values of the caller's own
    // columns: the HTTP "status", the reply's "code" and the toasts "shown" (402 and 406 show the server's
    // "Low balance", any other code and a transport failure nothing).
    template <class... Leading> static void refusedBetRows(const QString& prefix, const Leading&... leading) {
        const auto row = [&](const char* name) -> QTestData& {
            QTestData& data = QTest::newRow(qPrintable(prefix + QLatin1String(name)));
            ((data << leading), ...);
            return data;
        };
        const QStringList message{QStringLiteral("Low balance")};
        row("402") << 200 << 402 << message;
        row("406") << 200 << 406 << message;
        row("other code") << 200 << 500 << QStringList{};
        row("transport failure") << 503 << 200 << QStringList{};
    }
    static void refusedBetColumns() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("shown");
    }

    // The HTTP requests for path the peer received: of any method, or of method only when it is given.
    int requests(const std::string& path, const std::string& method = {}) {
        int count = 0;
        for (const Json& record : m_peer.httpRecords())
            count += record["path"] == path && (method.empty() || record["method"] == method) ? 1 : 0;
        return count;
    }
    int gets(const QString& path) { return requests(path.toStdString(), "GET"); }
    // The last request for path; null when there was none.
    Json lastRequest(const std::string& path) {
        Json found;
        for (const Json& record : m_peer.httpRecords())
            if (record["path"] == path)
                found = record;
        return found;
    }
    std::vector<Json> posts(const QString& path) {
        std::vector<Json> found;
        for (const Json& record : m_peer.httpRecords())
            if (record["method"] == "POST" && record["path"] == path.toStdString())
                found.push_back(record);
        return found;
    }
    // The client's emits of event on the namespace, oldest first, as the peer recorded them.
    std::vector<Json> emitsOn(const QString& nsp, const std::string& event) {
        std::vector<Json> found;
        for (const Json& socket : m_peer.socketRecords())
            if (socket["namespace"] == nsp.toStdString())
                for (const Json& emit : socket["emits"])
                    if (emit["event"] == event)
                        found.push_back(emit);
        return found;
    }
    // The client's sockets on the namespace that are connected now.
    int liveCount(const QString& nsp) {
        int count = 0;
        for (const Json& socket : m_peer.socketRecords())
            count += socket["namespace"] == nsp.toStdString() && socket["live"] == true ? 1 : 0;
        return count;
    }
    bool live(const QString& nsp) { return liveCount(nsp) > 0; }

    // A small green picture, as the picture host serves it.
    static QByteArray greenPng() {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Lets game time pass with replies arriving meanwhile, for checks that something did not happen.
    static void settle(double seconds) {
        GameTime::stepUntil([] { return false; }, seconds, GameTime::Frame, 200);
    }
    // Game time paced by real time, so replies and the delays that follow them both happen; past the game
    // time, real time goes on for replies that come late on a loaded machine.
    static bool stepPaced(const std::function<bool()>& condition, double seconds = 5.0) {
        return GameTime::pacedUntil(condition, seconds);
    }
    static void settlePaced(double seconds = 0.5) {
        GameTime::pacedUntil([] { return false; }, seconds, GameTime::Frame, 0);
    }

    PeerProcess m_peer;
    engine::RecordingPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
};

} // namespace support
