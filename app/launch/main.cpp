// The launcher: checks the command line and the settings, shows the window with a still of the boot screen
// on Qt Gui alone, and only then loads the game's module (every layer, the network and the audio stack)
// from beside this executable and hands it the window.
#include "app/AppOptions.h"
#include "app/ClientRun.h"
#include "app/DataFolder.h"
#include "app/host/HostWindow.h"
#include "app/launch/BootStill.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLibrary>
#include <QTimer>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <thread>

namespace {
constexpr int BadStart = 2;
// A window that is never exposed (hidden, on a platform that paints nothing) does not hold the game back.
constexpr int LongestStillWaitMs = 1000;

void complain(const QString& line) {
    std::fprintf(stderr, "client: %s\n", qPrintable(line));
}

// The command line is read before the GUI exists, so --help, --version and mistakes need no display.
std::optional<app::AppOptions> readOptions(int argc, char* argv[], QString& error) {
    QCoreApplication commandLine(argc, argv);
    return app::AppOptions::parse(QCoreApplication::arguments(), error);
}

// Only from the executable's own folder, whatever the environment says.
int runGame(const app::AppOptions& options, app::HostWindow* window) {
    QLibrary game(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libclient_game.so")));
    const auto run = reinterpret_cast<decltype(&clientRun)>(game.resolve("clientRun"));
    if (!run) {
        complain(QStringLiteral("cannot load the game: %1").arg(game.errorString()));
        return BadStart;
    }
    return run(&options, window);
}
} // namespace

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Each thread of Qt's pool (raster fills, image scaling) would get a malloc arena of its own, whose pages
    // stay resident: two arenas serve them all.
    mallopt(M_ARENA_MAX, 2);
#endif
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
    if (!options->settingsErrors.isEmpty())
        return BadStart;
    for (const QString& line : options->settingsWarnings)
        complain(line);
    if (const QString problem = app::DataFolder::prepare(options->dataDir); !problem.isEmpty()) {
        complain(problem);
        return BadStart;
    }
    // The notices are the first frame's only text: the font configuration loads meanwhile.
    std::thread fonts;
    if (!options->headless && !options->settingsWarnings.isEmpty())
        fonts = std::thread([] { FcInit(); });

    // Headless runs need no display; the platform must be chosen before the application exists.
    if (options->headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (options->headless)
        return runGame(*options, nullptr);

    app::HostWindow window;
    window.setTitle(QStringLiteral("client"));
    window.resize(app::BootStill::size());
    window.setPainter([notices = options->settingsWarnings, &fonts](QPainter& painter, const QRegion&) {
        if (fonts.joinable())
            fonts.join();
        app::BootStill::paint(painter, notices);
    });
    {
        QEventLoop still;
        window.setFirstFrameHandler([&still] { still.quit(); });
        QTimer::singleShot(LongestStillWaitMs, &still, &QEventLoop::quit);
        window.show();
        still.exec();
        window.setFirstFrameHandler({});
    }
    if (fonts.joinable())
        fonts.join();
    // The start-up benchmark times the way to the first frame.
    if (qEnvironmentVariableIsSet("CLIENT_QUIT_AFTER_FIRST_FRAME") && window.painted()) {
        std::printf("first frame\n");
        std::fflush(stdout);
        return 0;
    }
    return runGame(*options, &window);
}
