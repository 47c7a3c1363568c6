#include "app/AppOptions.h"
#include "app/GameWindow.h"
#include "app/StartScene.h"

#include "engine/headless/HeadlessDriver.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {
int runHeadless(const QString& scriptFile) {
    QTextStream output(stdout);
    engine::HeadlessDriver driver(output);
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

int main(int argc, char* argv[]) {
    // Headless runs need no display; the platform must be chosen before the application exists.
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--headless" && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("client"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CLIENT_VERSION));

    QString error;
    const std::optional<app::AppOptions> options =
        app::AppOptions::parse(QGuiApplication::arguments(), error);
    if (!options) {
        std::fprintf(stderr, "client: %s\n", qPrintable(error));
        return 2;
    }
    core::DeploymentSettings::setCurrent(options->deployment);
    if (!engine::PreferenceStore::open(QDir(options->dataDir).filePath(QStringLiteral("prefs.ini"))))
        std::fprintf(stderr,
                     "client: the preference store in %s cannot be opened; keeping preferences in memory\n",
                     qPrintable(options->dataDir));

    int status = 0;
    {
        engine::Engine engine;
        engine::EventSystem events;
        app::buildStartScene();
        if (options->headless) {
            status = runHeadless(options->scriptFile);
        } else {
            app::GameWindow window;
            window.show();
            status = QGuiApplication::exec();
        }
    }
    engine::PreferenceStore::save();
    return status;
}
