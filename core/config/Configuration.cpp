#include "core/config/Configuration.h"

#include "core/config/DeploymentSettings.h"
#include "engine/platform/PreferenceStore.h"

namespace core {

QString Configuration::get(const char* key) {
    return engine::PreferenceStore::getString(QString::fromLatin1(key));
}

QString Configuration::baseUrl() {
    return DeploymentSettings::current().adminHost;
}

QString Configuration::baseSocketUrl() {
    return DeploymentSettings::current().socketHost;
}

QString Configuration::tokenLoginHeader() {
    return DeploymentSettings::current().apiToken;
}

QString Configuration::url(const Endpoint& endpoint) {
    return endpoint.host == Host::Admin ? adminUrl(endpoint.path) : socketUrl(endpoint.path);
}

QString Configuration::adminUrl(std::string_view path) {
    // The admin base ends in "/" and catalogue paths begin with one: join them on a single slash so the
    // path's own doubled slashes survive.
    QString base = baseUrl();
    if (base.endsWith('/') && path.starts_with('/'))
        base.chop(1);
    return base + QString::fromUtf8(path.data(), qsizetype(path.size()));
}

QString Configuration::socketUrl(std::string_view path) {
    return baseSocketUrl() + QString::fromUtf8(path.data(), qsizetype(path.size()));
}

} // namespace core
