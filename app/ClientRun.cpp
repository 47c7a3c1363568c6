/*
 * Takes settings that are already parsed, publishes them, opens the preference store and builds
 * the start scene in an engine that lives only for this call. Control then passes either to a
 * headless command driver or to a game window and Qt's event loop, and the exit status is whatever
 * that branch returned. Teardown relies on scope: the engine goes first, then the host check it
 * may ask, and preferences are saved last.
 */
#include "app/ClientRun.h"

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

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace {

// An unreadable script is reported on the same output stream the driver writes to, and gives
// status 1 without running a command.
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

} // namespace

int clientRun(const app::AppOptions* options, app::HostWindow* window) {
    core::DeploymentSettings::setCurrent(options->deployment);
    if (!engine::PreferenceStore::open(QDir(options->dataDir).filePath(QStringLiteral("prefs.ini"))))
        std::fprintf(
            stderr, "client: %s\n",
            qPrintable(
                QStringLiteral("the preference store in %1 cannot be opened; keeping preferences in memory")
                    .arg(options->dataDir)));

    int status = 0;
    {
        // Outlives the engine whose connectivity watch asks it.
        std::unique_ptr<core::HostReachability> adminHost;
        if (options->reachabilityByAdminHost) {
            adminHost = std::make_unique<core::HostReachability>(QUrl(options->deployment.adminHost));
            core::InternetMonitor::setAvailabilityCheck(
                [host = adminHost.get()] { return host->reachable(); });
        }
        engine::Engine engine;
        // Declared after the engine, so destroyed before it.
        engine::EventSystem events;
        // The game's first frame comes first: the connectivity report loads plug-ins, so it waits for it.
        core::InternetMonitor::holdChecks(!options->headless);
        app::buildStartScene(app::DataFolder::contentFolder(options->dataDir), options->settingsWarnings);
        if (options->headless) {
            status = runHeadless(options->scriptFile);
        } else {
            // A local of this branch, so the window side is gone before the event system and the
            // engine are.
            app::GameWindow game(window);
            QObject::connect(&game, &app::GameWindow::firstFramePainted, &game,
                             [] { core::InternetMonitor::holdChecks(false); });
            game.show();
            status = QGuiApplication::exec();
        }
    }
    // The check captured a raw pointer to adminHost, which the block above has just destroyed;
    // left installed, it would dangle.
    core::InternetMonitor::setAvailabilityCheck({});
    engine::PreferenceStore::save();
    return status;
}
