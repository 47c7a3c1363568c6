// Start-up: the wall time from starting a program to its first painted frame, for the client (its own
// window on the offscreen platform, against the demo peer, with a fresh data folder each run) and for a Qt
// hello window built with the same flags, in alternating runs after one warm-up of each. Goal: the client's
// median within 1.05x the hello window's, with a complete deployment's settings. Shown beside it, not a goal:
// the same with settings that lack the sign-up keys, whose notices on the boot screen need the fonts the
// still alone does not. Exits 1 when the goal is missed.
#include "PeerProcess.h"
#include "support/ScriptedClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {
constexpr int Runs = 15;
constexpr double Goal = 1.05;
constexpr int LimitMs = 60000;

// Milliseconds until the program printed its first-frame line; nothing when it did not.
std::optional<double> timeToFirstFrame(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("CLIENT_QUIT_AFTER_FIRST_FRAME", "1");
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    std::optional<double> elapsed;
    QByteArray printed;
    while (!elapsed && process.waitForReadyRead(LimitMs)) {
        printed += process.readAllStandardOutput();
        if (printed.contains("first frame\n"))
            elapsed = double(clock.nsecsElapsed()) / 1e6;
    }
    if (!process.waitForFinished(LimitMs))
        process.kill();
    return elapsed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qputenv("CLIENT_SOURCE_DIR", CLIENT_SOURCE);
    qputenv("CLIENT_CONTENT_DIR", CLIENT_CONTENT);
    PeerProcess peer;
    if (!peer.start({"--demo"})) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(peer.lastError()));
        return 1;
    }
    QTemporaryDir folder;
    const QString settings = QString("[deployment]\nadmin_host=%1/\nsocket_host=%1\ncontent_host=%1/content\n"
                                     "api_token=%2\napp_version=1\n")
                                 .arg(peer.baseUrl(), support::demoToken());
    const QString complete = folder.filePath("client.ini");
    const QString lacking = folder.filePath("lacking.ini");
    for (const auto& [file, text] :
         {std::pair{complete, settings + "sign_up_otp=1234\nsign_up_otp_id=123456\n"},
          std::pair{lacking, settings}}) {
        QFile ini(file);
        if (!ini.open(QIODevice::WriteOnly) || ini.write(text.toUtf8()) != text.toUtf8().size()) {
            std::fprintf(stderr, "bench_startup: cannot write the settings\n");
            return 1;
        }
    }
    int run = 0;
    const auto client = [&](const QString& ini) {
        const QString data = folder.filePath(QString("data%1").arg(run++));
        return timeToFirstFrame(QStringLiteral(CLIENT_PATH), {"--settings", ini, "--data", data});
    };
    const auto hello = [] { return timeToFirstFrame(QStringLiteral(HELLO_PATH), {}); };

    std::vector<double> clientMs;
    std::vector<double> lackingMs;
    std::vector<double> helloMs;
    for (int i = -1; i < Runs; ++i) {
        const std::optional<double> h = hello();
        const std::optional<double> c = client(complete);
        const std::optional<double> l = client(lacking);
        if (!h || !c || !l) {
            std::printf("startup: the %s painted no frame\n", h ? "client" : "hello window");
            return 1;
        }
        if (i < 0)
            continue;
        helloMs.push_back(*h);
        clientMs.push_back(*c);
        lackingMs.push_back(*l);
    }
    const double ratio = median(clientMs) / median(helloMs);
    const bool met = ratio <= Goal;
    std::printf("first frame, median of %d alternating runs: client %.1f ms, hello window %.1f ms, ratio "
                "%.3fx (goal at most %.2fx): %s\n",
                Runs, median(clientMs), median(helloMs), ratio, Goal, met ? "met" : "not met");
    std::printf(
        "first frame with settings notices on the boot screen: client %.1f ms, ratio %.3fx (not a goal)\n",
        median(lackingMs), median(lackingMs) / median(helloMs));
    return met ? 0 : 1;
}
