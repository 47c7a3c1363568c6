#include "core/Configuration.h"

#include "core/DeploymentSettings.h"
#include "engine/PreferenceStore.h"

QString Configuration::Get(const char* key) {
    return PreferenceStore::getString(QString::fromLatin1(key));
}

QString Configuration::BaseUrl() {
    return DeploymentSettings::current().adminHost;
}

QString Configuration::BaseSocketUrl() {
    return DeploymentSettings::current().socketHost;
}

QString Configuration::TokenLoginHeader() {
    return DeploymentSettings::current().apiToken;
}

QString Configuration::Url(const Endpoint& endpoint) {
    return endpoint.host == Host::Admin ? AdminUrl(endpoint.path) : SocketUrl(endpoint.path);
}

QString Configuration::AdminUrl(std::string_view path) {
    // The admin base ends in "/" and catalogue paths begin with one: join them on a single slash so the
    // path's own doubled slashes survive.
    QString base = BaseUrl();
    if (base.endsWith('/') && path.starts_with('/'))
        base.chop(1);
    return base + QString::fromUtf8(path.data(), qsizetype(path.size()));
}

QString Configuration::SocketUrl(std::string_view path) {
    return BaseSocketUrl() + QString::fromUtf8(path.data(), qsizetype(path.size()));
}
