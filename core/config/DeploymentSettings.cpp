#include "core/config/DeploymentSettings.h"

#include <QSettings>

namespace core {

namespace {
DeploymentSettings& installed() {
    static DeploymentSettings settings;
    return settings;
}

QString withTrailingSlash(QString host) {
    if (!host.isEmpty() && !host.endsWith('/'))
        host += '/';
    return host;
}

QString withoutTrailingSlash(QString host) {
    while (host.endsWith('/'))
        host.chop(1);
    return host;
}
} // namespace

DeploymentSettings DeploymentSettings::fromFile(const QString& path) {
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup("deployment");
    DeploymentSettings s;
    s.adminHost = withTrailingSlash(file.value("admin_host").toString());
    s.socketHost = withoutTrailingSlash(file.value("socket_host").toString());
    s.contentHost = withTrailingSlash(file.value("content_host").toString());
    s.apiToken = file.value("api_token").toString();
    s.appVersion = file.value("app_version").toString();
    s.localContent = file.value("local_content", false).toBool();
    s.signUpOtp = file.value("sign_up_otp").toString();
    s.signUpOtpId = file.value("sign_up_otp_id").toString();
    s.chatChannelUrl = file.value("chat_channel_url").toString();
    return s;
}

const DeploymentSettings& DeploymentSettings::current() {
    return installed();
}

void DeploymentSettings::setCurrent(const DeploymentSettings& settings) {
    installed() = settings;
    installed().adminHost = withTrailingSlash(settings.adminHost);
    installed().socketHost = withoutTrailingSlash(settings.socketHost);
    installed().contentHost = withTrailingSlash(settings.contentHost);
}

} // namespace core
