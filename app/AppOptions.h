#pragma once

#include "core/config/DeploymentSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// The client's command line: the deployment settings file and its overrides, the user's data folder, and the
// headless mode. The API token comes only from the settings file, never from the command line.
struct AppOptions {
    core::DeploymentSettings deployment;
    // Why the client cannot run with these settings, one line each; empty when it can.
    QStringList settingsErrors;
    // What is wrong with the settings but lets the client run.
    QStringList settingsWarnings;
    // The user's data folder: holds the preference store "prefs.ini" and the downloaded content.
    QString dataDir;
    bool headless = false;
    // Headless commands from this file; empty: from standard input.
    QString scriptFile;
    // Connectivity is whether the admin host takes a connection, not the device's report.
    bool reachabilityByAdminHost = false;

    // Parses arguments (the program name first) and checks the settings they name. Needs a
    // QCoreApplication; exits the process for --help and --version; returns nothing and sets error for a bad
    // command line.
    static std::optional<AppOptions> parse(const QStringList& arguments, QString& error);
};

} // namespace app
