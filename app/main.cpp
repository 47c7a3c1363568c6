#include "app/AppOptions.h"
#include "app/GameWindow.h"
#include "app/StartScene.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/HeadlessDriver.h"
#include "engine/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {
int runHeadless(const QString& scriptFile) {
    QTextStream output(stdout);
    HeadlessDriver driver(output);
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
    const std::optional<AppOptions> options = AppOptions::parse(QGuiApplication::arguments(), error);
    if (!options) {
        std::fprintf(stderr, "client: %s\n", qPrintable(error));
        return 2;
    }
    DeploymentSettings::setCurrent(options->deployment);
    if (!PreferenceStore::open(QDir(options->dataDir).filePath(QStringLiteral("prefs.ini"))))
        std::fprintf(stderr,
                     "client: the preference store in %s cannot be opened; keeping preferences in memory\n",
                     qPrintable(options->dataDir));

    int status = 0;
    {
        Engine engine;
        EventSystem events;
        buildStartScene();
        if (options->headless) {
            status = runHeadless(options->scriptFile);
        } else {
            GameWindow window;
            window.show();
            status = QGuiApplication::exec();
        }
    }
    PreferenceStore::save();
    return status;
}
