#pragma once

#include "PeerProcess.h"
#include "core/config/DeploymentSettings.h"
#include "engine/platform/RecordingPlatform.h"

#include <QString>
#include <QStringList>

// What every test against the stand-in server sets up the same way. Header-only, so any test folder that
// links the peer can use it.
namespace support {

// The deployment for a client talking to the started peer only: both hosts at it, with apiToken.
inline core::DeploymentSettings peerDeployment(const PeerProcess& peer, const QString& apiToken) {
    core::DeploymentSettings settings;
    settings.adminHost = peer.baseUrl() + "/";
    settings.socketHost = peer.baseUrl();
    settings.apiToken = apiToken;
    return settings;
}

// The toasts the platform was asked to show, oldest first.
inline QStringList toastsOf(const engine::RecordingPlatform& platform) {
    QStringList shown;
    for (const engine::RecordingPlatform::Call& call : platform.callsNamed(QStringLiteral("showToast")))
        shown.push_back(call.args.value(0).toString());
    return shown;
}

} // namespace support
