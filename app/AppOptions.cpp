/*
 * Turns the command line into one set of options, laying single overrides over the deployment
 * settings read from a file. Problems take two ways out: a wrong command line ends parsing with an
 * error text and no options, while faults in the settings are gathered in the options, which are
 * still returned. The caller therefore has to look at the settings errors even when parsing
 * succeeds.
 */
#include "app/AppOptions.h"

#include "core/network/SharedHttpClient.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace app {

namespace {
// Time limits longer than the REST client takes; ones below a second the settings reader has refused.
QStringList timeoutErrors(const core::DeploymentSettings& deployment) {
    struct Limit {
        const char* key;
        int seconds;
        int max;
    };
    const Limit limits[] = {
        {"http_connect_timeout", deployment.httpConnectTimeout,
         core::SharedHttpClient::MaxConnectTimeoutSeconds},
        {"http_timeout", deployment.httpTimeout, core::SharedHttpClient::MaxTimeoutSeconds}};
    QStringList found;
    for (const Limit& limit : limits)
        if (limit.seconds > limit.max)
            found << QStringLiteral("settings: %1 \"%2\" is above the limit of %3 seconds")
                         .arg(QLatin1String(limit.key))
                         .arg(limit.seconds)
                         .arg(limit.max);
    return found;
}
} // namespace

// On failure error holds the reason and the result is empty; on success error is left untouched.
std::optional<AppOptions> AppOptions::parse(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The game client."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settings("settings",
                                      "Deployment settings file (INI, [deployment] group); needed.", "file");
    const QCommandLineOption data("data", "The user's data folder.", "dir");
    const QCommandLineOption adminHost("admin-host", "Base address of the admin host.", "url");
    const QCommandLineOption socketHost("socket-host", "Base address of the socket host.", "url");
    const QCommandLineOption contentHost("content-host", "Base address of the downloadable-content host.",
                                         "url");
    const QCommandLineOption appVersion("app-version", "The app version reported to the server.", "version");
    const QCommandLineOption localContent("local-content", "Use the packaged content, download nothing.");
    const QCommandLineOption headless("headless",
                                      "Run without a window, taking commands from a script or stdin.");
    const QCommandLineOption script("script", "Headless commands from this file.", "file");
    const QCommandLineOption reachability(
        "reachability-by-admin-host",
        "Judge connectivity by whether the admin host takes a connection, not by the device's report.");
    // Options declared without a value name, such as headless, are plain switches; the others take
    // the argument that follows them.
    parser.addOptions({settings, data, adminHost, socketHost, contentHost, appVersion, localContent, headless,
                       script, reachability});
    // Unlike process(), parse() doesn't end the program on a bad option, so the error can go back
    // to the caller.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    // showHelp and showVersion print their text and exit the process, so nothing below runs after
    // them.
    if (parser.isSet("help"))
        parser.showHelp();
    if (parser.isSet("version"))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }

    AppOptions options;
    std::optional<core::DeploymentSettings> fromFile;
    if (parser.isSet(settings))
        fromFile = core::DeploymentSettings::fromFile(parser.value(settings), options.settingsErrors);
    else
        options.settingsErrors << QStringLiteral("settings: no settings file; give one with --settings FILE");
    // This replaces the whole deployment, so it has to come before the overrides below or it would
    // wipe them out.
    if (fromFile)
        options.deployment = *fromFile;
    if (parser.isSet(adminHost))
        options.deployment.adminHost = parser.value(adminHost);
    if (parser.isSet(socketHost))
        options.deployment.socketHost = parser.value(socketHost);
    if (parser.isSet(contentHost))
        options.deployment.contentHost = parser.value(contentHost);
    if (parser.isSet(appVersion))
        options.deployment.appVersion = parser.value(appVersion);
    // The switch can only turn local content on; without it the file's value stands.
    if (parser.isSet(localContent))
        options.deployment.localContent = true;
    options.dataDir = parser.isSet(data) ? parser.value(data)
                                         : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Whether the keys are right is only worth telling once the file could be read.
    if (fromFile) {
        // Checked after the overrides, so the values judged are the final ones: a host given on
        // the command line counts, not the one in the file.
        options.settingsErrors << options.deployment.errors() << timeoutErrors(options.deployment);
        options.settingsWarnings = options.deployment.warnings();
    }
    options.headless = parser.isSet(headless);
    options.scriptFile = parser.value(script);
    options.reachabilityByAdminHost = parser.isSet(reachability);
    // The script value is empty when the option wasn't given, so an empty file name passes as no
    // script.
    if (!options.scriptFile.isEmpty() && !options.headless) {
        error = QStringLiteral("--script needs --headless");
        return std::nullopt;
    }
    return options;
}

} // namespace app
