#include "core/network/SharedHttpClient.h"

#include "core/config/DeploymentSettings.h"
#include "net/HttpClient.h"

#include <QCoreApplication>
#include <QPointer>

namespace core {

net::HttpClient& SharedHttpClient::get() {
    static QPointer<net::HttpClient> client;
    if (!client) {
        const DeploymentSettings& deployment = DeploymentSettings::current();
        net::HttpClient::Options options;
        options.connectTimeoutMs = deployment.httpConnectTimeout * 1000;
        options.totalTimeoutMs = deployment.httpTimeout * 1000;
        client = new net::HttpClient(options, QCoreApplication::instance());
    }
    return *client;
}

} // namespace core
