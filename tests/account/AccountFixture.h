#pragma once

#include "PeerProcess.h"
#include "engine/platform/RecordingPlatform.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
class EventSystem;
class GameObject;
} // namespace engine

// An account screen against the stand-in peer on game time: the deployment points at the peer, the
// preference store starts empty, the platform records, and the process-wide services live on a kept
// object as the app has them. The account scenes are registered with their scene data packaged into the
// test.
class AccountFixture {
public:
    using Json = PeerProcess::Json;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static const QString ApiToken;
    static const QString SignUpOtp;
    static const QString SignUpOtpId;

    AccountFixture();
    ~AccountFixture();

    // Once per test case.
    bool startPeer();
    QString peerError() const { return peer.lastError(); }
    // Before each test: a fresh engine, store and platform.
    void setUp();
    void tearDown();
    // What the connectivity check reports.
    void setOnline(bool online);

    // Opens a downloadable scene by key straight away and steps until it is active.
    bool openScene(const QString& key);
    QString activeScene() const;
    // Steps game time until condition holds (real events pumped between frames).
    bool stepUntil(const std::function<bool()>& condition, double gameSeconds = 10.0);
    // Steps a little game time and waits briefly for replies, for checks that something did not happen.
    void settle(double gameSeconds = 0.5);

    // The toasts shown so far, oldest first.
    QStringList toasts() const;
    // The POST requests the peer received, oldest first, and their form fields in order.
    Json posts();
    std::vector<std::string> postedPaths();
    static Fields fields(const Json& record);

    engine::GameObject* find(const QString& path) const;

    PeerProcess peer;
    engine::RecordingPlatform platform;

private:
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
};
