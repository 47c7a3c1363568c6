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
    // The user's data folder: holds the preference store "prefs.ini".
    QString dataDir;
    bool headless = false;
    // Headless commands from this file; empty: from standard input.
    QString scriptFile;

    // Parses arguments (the program name first). Exits the process for --help and --version; returns nothing
    // and sets error for a bad command line.
    static std::optional<AppOptions> parse(const QStringList& arguments, QString& error);
};

} // namespace app
