/*
 * Builds the REST client from the deployment settings on the first call and returns that same
 * object afterwards, so settings changed later do not reach it.
 */
#include "core/network/SharedHttpClient.h"

#include "core/config/DeploymentSettings.h"
#include "net/HttpClient.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace core {

net::HttpClient& SharedHttpClient::get() {
    static QPointer<net::HttpClient> client;
    // QPointer becomes null when the application object deletes the client, so no dangling pointer
    // is returned.
    if (!client) {
        const DeploymentSettings& deployment = DeploymentSettings::current();
        net::HttpClient::Options options;
        // Clamped before multiplying: 500 becomes 120, then 120000 ms; 0 becomes 1000 ms.
        options.connectTimeoutMs =
            std::clamp(deployment.httpConnectTimeout, 1, MaxConnectTimeoutSeconds) * 1000;
        options.totalTimeoutMs = std::clamp(deployment.httpTimeout, 1, MaxTimeoutSeconds) * 1000;
        client = new net::HttpClient(options, QCoreApplication::instance());
    }
    return *client;
}

} // namespace core
