#pragma once

#include <QString>

namespace core {

// The values fixed per deployment: hosts, the API token, the app version, the local-content switch. They come
// from the settings file and the command line, never from source code, and are never stored in the
// preference store.
struct DeploymentSettings {
    QString adminHost;   // base address of the admin host, ending in "/"
    QString socketHost;  // base address of the socket host, without a trailing "/"
    QString contentHost; // base address of the downloadable-content host
    QString apiToken;    // sent as the "Token" request header; never logged
    QString appVersion;
    bool localContent = false; // skip downloads and use the packaged content
    QString signUpOtp;         // the one-time code every sign-up sends (4 digits); never logged
    QString signUpOtpId;       // the id of that code (6 digits)
    QString chatChannelUrl;    // the service's chat channel, opened from the home screen

    // Reads the [deployment] group of an INI file; missing keys stay empty. Host addresses are normalised to
    // the trailing-slash forms above.
    static DeploymentSettings fromFile(const QString& path);

    static const DeploymentSettings& current();
    static void setCurrent(const DeploymentSettings& settings);
};

} // namespace core
