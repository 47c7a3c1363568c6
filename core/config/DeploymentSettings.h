#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// The values fixed per deployment: hosts, the API token, the app version, the local-content switch, the REST
// client's time limits. They come from the settings file and the command line, never from source code, and
// are never stored in the preference store.
struct DeploymentSettings {
    QString adminHost;   // base address of the admin host, ending in "/"
    QString socketHost;  // base address of the socket host, without a trailing "/"
    QString contentHost; // base address of the downloadable-content host
    QString apiToken;    // sent as the "Token" request header; never logged
    QString appVersion;
    bool localContent = false;   // skip downloads and use the packaged content
    QString signUpOtp;           // the one-time code every sign-up sends (4 digits); never logged
    QString signUpOtpId;         // the id of that code (6 digits)
    QString chatChannelUrl;      // the service's chat channel, opened from the home screen
    QString rateUsUrl;           // the app's store page, opened by the kit slot's rate-us button
    int httpConnectTimeout = 10; // seconds the REST client waits for a connection
    int httpTimeout = 30;        // seconds a REST request may take in all

    // Reads the [deployment] group of an INI file; missing keys stay empty. Host addresses are normalised to
    // the trailing-slash forms above. Nothing when the file or the group cannot be read; that, and each time
    // limit that is not a positive whole number, adds one line to problems.
    static std::optional<DeploymentSettings> fromFile(const QString& path, QStringList& problems);

    // What keeps the client from running at all: a missing or malformed host address, a missing token. One
    // line each.
    QStringList errors() const;
    // What the client runs without, with a feature broken: the version, the sign-up code, the chat and
    // rate-us links.
    QStringList warnings() const;

    static const DeploymentSettings& current();
    static void setCurrent(const DeploymentSettings& settings);
};

} // namespace core
