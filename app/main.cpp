/*
 * Runs the client from command line to exit. Options, settings and the data folder are checked
 * first, and a failure there ends the run before a GUI application exists. Then the deployment
 * settings and preferences are put in place, the engine and the start scene are built on them, and
 * control passes either to the headless driver or to a GameWindow under Qt's event loop.
 * Preferences are saved last, after the window and the engine are gone.
 */
#include "app/AppOptions.h"
#include "app/DataFolder.h"
#include "app/GameWindow.h"
#include "app/StartScene.h"
#include "app/WindowRun.h"

#include "core/scenes/HostReachability.h"
#include "core/scenes/InternetMonitor.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace {
constexpr int BadStart = 2;

void complain(const QString& line) {
    std::fprintf(stderr, "client: %s\n", qPrintable(line));
}

// Runs commands from the script, or from standard input when no script is named. The result
// becomes the exit status: the driver's own, or 1 when the script cannot be opened.
int runHeadless(const QString& scriptFile) {
    QTextStream output(stdout);
    engine::HeadlessDriver driver(output);
    driver.setWindowRun(app::runWindow);
    if (scriptFile.isEmpty()) {
        QTextStream input(stdin);
        return driver.run(input);
    }
    QFile script(scriptFile);
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        output << "error cannot read script " << scriptFile << Qt::endl;
        return 1;
    }
    QTextStream input(&script);
    return driver.run(input);
}

// The command line is read before the GUI exists, so --help, --version and mistakes need no display.
std::optional<app::AppOptions> readOptions(int argc, char* argv[], QString& error) {
    // Qt allows one application object at a time: this one ends with the function, which leaves
    // room for the QGuiApplication that main makes later.
    QCoreApplication commandLine(argc, argv);
    return app::AppOptions::parse(QCoreApplication::arguments(), error);
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("client"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CLIENT_VERSION));
    QString error;
    const std::optional<app::AppOptions> options = readOptions(argc, argv, error);
    if (!options) {
        complain(error);
        return BadStart;
    }
    for (const QString& line : options->settingsErrors)
        complain(line);
    // Refuses only after every error has been printed, so one run shows them all; warnings alone
    // let the start go on.
    if (!options->settingsErrors.isEmpty())
        return BadStart;
    for (const QString& line : options->settingsWarnings)
        complain(line);
    if (const QString problem = app::DataFolder::prepare(options->dataDir); !problem.isEmpty()) {
        complain(problem);
        return BadStart;
    }

    // Headless runs need no display; the platform must be chosen before the application exists.
    if (options->headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Has to come before buildStartScene, which reads the content host and the local content
    // setting from the current deployment.
    core::DeploymentSettings::setCurrent(options->deployment);
    if (!engine::PreferenceStore::open(QDir(options->dataDir).filePath(QStringLiteral("prefs.ini"))))
        complain(QStringLiteral("the preference store in %1 cannot be opened; keeping preferences in memory")
                     .arg(options->dataDir));

    int status = 0;
    {
        // Outlives the engine whose connectivity watch asks it.
        std::unique_ptr<core::HostReachability> adminHost;
        if (options->reachabilityByAdminHost) {
            adminHost = std::make_unique<core::HostReachability>(QUrl(options->deployment.adminHost));
            // The check keeps a plain pointer, so adminHost must live as long as anything may call
            // it.
            core::InternetMonitor::setAvailabilityCheck(
                [host = adminHost.get()] { return host->reachable(); });
        }
        engine::Engine engine;
        engine::EventSystem events;
        // A window's first frame comes first: the connectivity report loads plug-ins, so it waits for it.
        core::InternetMonitor::holdChecks(!options->headless);
        app::buildStartScene(app::DataFolder::contentFolder(options->dataDir), options->settingsWarnings);
        if (options->headless) {
            status = runHeadless(options->scriptFile);
        } else {
            // Declared after the engine and the event system, so it is destroyed before them.
            app::GameWindow window;
            // The start-up benchmark times the way to the first frame.
            if (qEnvironmentVariableIsSet("CLIENT_QUIT_AFTER_FIRST_FRAME"))
                QObject::connect(&window, &app::GameWindow::firstFramePainted, &window, [] {
                    std::printf("first frame\n");
                    std::fflush(stdout);
                    // Leaves through the event loop, so the teardown and the saving of preferences
                    // below still happen.
                    QCoreApplication::quit();
                });
            // Connected before show(), so the signal cannot be missed and the hold set above is
            // lifted.
            QObject::connect(&window, &app::GameWindow::firstFramePainted, &window,
                             [] { core::InternetMonitor::holdChecks(false); });
            window.show();
            status = QGuiApplication::exec();
        }
    }
    // Drops the check, whose captured pointer belongs to the host released with the block above.
    core::InternetMonitor::setAvailabilityCheck({});
    engine::PreferenceStore::save();
    return status;
}
