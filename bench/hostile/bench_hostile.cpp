// The Socket.IO client against a hostile server in a process of its own (this program with --serve), so
// the memory figures are the client's alone. Each scenario joins the main namespace; the server then writes
// its burst in one go, followed by a "done" event, while the client is busy for a moment (as during a scene
// build), so the burst waits whole in the socket.
//
// - ping flood: 500,000 Engine.IO pings. Goals: the longest event-loop stall (the largest gap between the
//   ticks of a 1 ms timer) below 50 ms, the process's peak resident memory below 100 MB.
// - event flood: 500,000 tiny events with a handler; the same goals.
// - websocket ping flood: 500,000 websocket pings, which the framing answers itself; the same goals.
// - big message: a server that announces a 16 MiB maxPayload sends one 16 MB JSON message, above the
//   client's own limit. Goals: peak memory growth below 3x the message, and what stays resident afterwards
//   below the message.
//
// Peak memory is the kernel's high-water mark (VmHWM), reset before each scenario. Exits non-zero when a
// goal is missed.

#include "HostileEngineServer.h"
#include "net/SocketIoManager.h"
#include "net/SocketIoSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

constexpr int FloodFrames = 500000;
constexpr qint64 BigMessage = 16 * 1000 * 1000;
constexpr int BusyMs = 300;
constexpr double StallGoalMs = 50;
constexpr double FloodPeakGoalMb = 100;

struct Scenario {
    const char* name;
    qint64 maxPayload;
    QByteArray (*burst)();
    bool bigMessage;
};

QByteArray repeated(const QByteArray& frame) {
    QByteArray out;
    out.reserve(frame.size() * FloodFrames);
    for (int i = 0; i < FloodFrames; ++i)
        out += frame;
    return out;
}

const Scenario Scenarios[] = {
    {"ping-flood", 1000000, [] { return repeated(HostileEngineServer::frame("2")); }, false},
    {"event-flood", 1000000, [] { return repeated(HostileEngineServer::frame("42[\"tick\",1]")); }, false},
    {"websocket-ping-flood", 1000000, [] { return repeated(HostileEngineServer::frame({}, 0x9)); }, false},
    {"big-message", 16 * 1024 * 1024,
     [] { return HostileEngineServer::frame("42[\"big\",\"" + QByteArray(BigMessage, 'x') + "\"]"); }, true},
};

const Scenario* find(const char* name) {
    for (const Scenario& s : Scenarios)
        if (std::strcmp(s.name, name) == 0)
            return &s;
    return nullptr;
}

// Built before the port is printed, so the burst goes out in one write.
int serve(const Scenario& scenario) {
    const QByteArray burst = scenario.burst() + HostileEngineServer::frame("42[\"done\"]");
    HostileEngineServer server(HostileEngineServer::handshake(25000, 20000, scenario.maxPayload),
                               [&](QTcpSocket* socket, const QByteArray&) { socket->write(burst); });
    std::printf("%d\n", server.port());
    std::fflush(stdout);
    return QCoreApplication::exec();
}

double statusMb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QStringLiteral("%1:\\s+(\\d+) kB").arg(QLatin1String(field)));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : 0;
}

bool resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    double stallMs{0};
    double drainMs{0};
    double peakMb{0};
    double growthMb{0};
    double residentMb{0};
    int events{0};
};

bool measure(const Scenario& scenario, Figures& out) {
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve"), scenario.name});
    if (!server.waitForReadyRead(10000))
        return false;
    const int port = server.readLine().trimmed().toInt();
    const double before = statusMb("VmRSS");
    if (!resetPeak())
        return false;
    bool done = false;
    {
        net::SocketIoOptions options;
        options.reconnection = false;
        net::SocketIoManager manager(QStringLiteral("http://127.0.0.1:%1").arg(port), options);
        net::SocketIoSocket* socket = manager.socket(QStringLiteral("/"));
        QElapsedTimer clock;
        // The gaps from the burst's start to the first tick and from the last tick to its end count too.
        qint64 lastTick = 0;
        qint64 longest = 0;
        QTimer meter;
        meter.setTimerType(Qt::PreciseTimer);
        meter.setInterval(1);
        QObject::connect(&meter, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - lastTick);
            lastTick = now;
        });
        socket->on(QStringLiteral("tick"), [&](const net::SocketIoSocket::Args&) { ++out.events; });
        // Busy for a moment as the burst comes (a scene being built), so it waits whole in the socket.
        socket->on(QStringLiteral("connect"), [&](const net::SocketIoSocket::Args&) {
            QThread::msleep(BusyMs);
            clock.start();
            meter.start();
        });
        socket->on(QStringLiteral("done"), [&](const net::SocketIoSocket::Args&) {
            out.drainMs = clock.nsecsElapsed() / 1e6;
            longest = std::max(longest, clock.nsecsElapsed() - lastTick);
            done = true;
        });
        socket->open();
        QElapsedTimer limit;
        limit.start();
        while (!done && limit.elapsed() < 120000 && manager.state() != net::SocketIoManager::State::Closed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        meter.stop();
        out.stallMs = longest / 1e6;
        out.peakMb = statusMb("VmHWM");
    }
    runFor(200);
    out.growthMb = out.peakMb - before;
    out.residentMb = statusMb("VmRSS") - before;
    server.kill();
    server.waitForFinished();
    return done;
}

bool check(const char* what, double value, const char* unit, double goal) {
    const bool met = value < goal;
    std::printf("  %-28s %8.1f %s   goal below %6.1f %s   %s\n", what, value, unit, goal, unit,
                met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) {
        const Scenario* scenario = find(argv[2]);
        return scenario ? serve(*scenario) : 2;
    }
    bool allMet = true;
    for (const Scenario& scenario : Scenarios) {
        Figures f;
        if (!measure(scenario, f)) {
            std::printf("%s: did not finish\n", scenario.name);
            allMet = false;
            continue;
        }
        std::printf("%s (drained in %.0f ms, %d events handled)\n", scenario.name, f.drainMs, f.events);
        if (scenario.bigMessage) {
            const double messageMb = BigMessage / (1024.0 * 1024.0);
            allMet &= check("peak memory growth", f.growthMb, "MB", 3 * messageMb);
            allMet &= check("resident after the message", f.residentMb, "MB", messageMb);
        } else {
            allMet &= check("longest event-loop stall", f.stallMs, "ms", StallGoalMs);
            allMet &= check("peak resident memory", f.peakMb, "MB", FloodPeakGoalMb);
        }
    }
    std::printf("goals: %s\n", allMet ? "all met" : "MISSED");
    return allMet ? 0 : 1;
}
