// Socket.IO events per second and acknowledged round-trip latency through one connection, and sequential
// keep-alive form POSTs per second, measured against the stand-in peer beside the reference Node clients
// (socket.io-client and fetch) in the same run. Both sides run the same passes, alternating which goes
// first; each side's first pass only warms it up (Node's JIT, our caches) and the best warm pass counts.
// Sends count as delivered once the server has counted them. Goals, as ratios to the reference: receive
// and delivered send at least 1x, ack round trip p99 at most 0.5x, form POSTs at least 1x. Exits 1 when a
// goal is missed.
#include "PeerProcess.h"
#include "net/HttpClient.h"
#include "net/SocketIoManager.h"
#include "net/SocketIoSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using Json = nlohmann::ordered_json;

namespace {

constexpr int Events = 20000;
constexpr int Pings = 2000;
constexpr int Posts = 2000;
// Passes of each side; the first only warms it up.
constexpr int Passes = 4;

struct Result {
    double receivePerSecond{0};
    double emitPerSecond{0};
    double sendPerSecond{0};
    // Sends the server counted; a pass that lost any fails.
    int delivered{0};
    double medianMs{0};
    double p99Ms{0};
    double postsPerSecond{0};
    double postMedianMs{0};
    double postP99Ms{0};
};

// A round status push of the timed-round tables, the most common event.
Json payload() {
    Json row{{"id", "90211"},
             {"room_id", "1"},
             {"winning", "2"},
             {"status", "0"},
             {"time_remaining", 17},
             {"added_date", "2024-05-01 10:00:00"},
             {"end_datetime", "2024-05-01 10:00:30"}};
    Json bots = Json::array();
    for (int i = 0; i < 3; ++i)
        bots.push_back(
            {{"id", std::to_string(i)}, {"name", "Player" + std::to_string(i)}, {"coin", "1520.50"}});
    return {{"bot_user", bots},
            {"game_data", Json::array({row})},
            {"game_cards", Json::array({{{"card", "BP7"}}})},
            {"ander_amount", 1200.5},
            {"bahar_amount", 800},
            {"last_winning", Json::array({{{"winning", "1"}}, {{"winning", "0"}}})}};
}

// Sleeps in the event loop between events: processEvents with a time limit does not block in Qt 6, so a
// timer wakes the loop for the timeout check instead.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 60000) {
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(100);
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

int sendsDelivered(PeerProcess& peer) {
    return peer.control(QStringLiteral("/emit-counts")).value("/bench bench-send", 0);
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * values.size()))];
}

// A control call that blocks without running the event loop, so the pushed events wait in the socket
// buffers and the client's own processing rate is what gets measured afterwards.
bool blockingControl(quint16 port, const QByteArray& path, const QByteArray& body) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return false;
    socket.write(
        "POST /__peer" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
        "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    QByteArray reply;
    while (socket.waitForReadyRead(30000))
        reply += socket.readAll();
    return reply.startsWith("HTTP/1.1 200");
}

bool socketScenarios(PeerProcess& peer, Result& out) {
    net::SocketIoManager manager(peer.baseUrl());
    net::SocketIoSocket* socket = manager.socket(QStringLiteral("/bench"));
    socket->open();
    if (!waitFor([&] { return socket->isConnected(); }))
        return false;
    const Json push = payload();

    // Receive: the server queues the pushes while the client is blocked; time to drain them.
    int received = 0;
    qint64 lastNs = 0;
    QElapsedTimer clock;
    socket->on(QStringLiteral("bench-flood"), [&](const net::SocketIoSocket::Args&) {
        if (++received == Events)
            lastNs = clock.nsecsElapsed();
    });
    const Json flood{
        {"namespace", "/bench"}, {"event", "bench-flood"}, {"args", Json::array({push})}, {"count", Events}};
    if (!blockingControl(peer.port(), "/flood", QByteArray::fromStdString(flood.dump())))
        return false;
    clock.start();
    if (!waitFor([&] { return received == Events; }))
        return false;
    out.receivePerSecond = Events / (lastNs / 1e9);

    // Send: the emits' client-side cost, then one acknowledged emit; time until its ack, which the server
    // sends once it has received every emit before it (delivered throughput, checked against its count).
    const int before = sendsDelivered(peer);
    bool acked = false;
    clock.start();
    for (int i = 0; i < Events; ++i)
        socket->emitEvent(QStringLiteral("bench-send"), push);
    out.emitPerSecond = Events / (clock.nsecsElapsed() / 1e9);
    socket->emitWithAck(QStringLiteral("bench-ping"), {Json("done")}, [&](const auto&) { acked = true; });
    if (!waitFor([&] { return acked; }))
        return false;
    out.sendPerSecond = Events / (clock.nsecsElapsed() / 1e9);
    out.delivered = sendsDelivered(peer) - before;

    std::vector<double> rtts;
    std::function<void()> ping = [&] {
        QElapsedTimer* t = new QElapsedTimer;
        t->start();
        socket->emitWithAck(QStringLiteral("bench-ping"), {Json("x")}, [&, t](const auto&) {
            rtts.push_back(t->nsecsElapsed() / 1e6);
            delete t;
            if (int(rtts.size()) < Pings)
                ping();
        });
    };
    ping();
    if (!waitFor([&] { return int(rtts.size()) == Pings; }))
        return false;
    out.medianMs = percentile(rtts, 0.5);
    out.p99Ms = percentile(rtts, 0.99);
    socket->close();
    return true;
}

bool httpScenario(PeerProcess& peer, Result& out) {
    net::HttpClient client;
    net::HttpRequest request;
    request.url = peer.baseUrl() + QStringLiteral("/api/User/wallet");
    request.headers = {{"Token", QByteArray(128, 'a')}};
    request.expectJson = true;
    int done = 0;
    bool failed = false;
    QElapsedTimer clock;
    std::vector<double> latencies;
    std::function<void()> post = [&] {
        const net::FormFields fields{
            {"user_id", "5"}, {"token", QString(32, 't')}, {"game_id", QString::number(done)}};
        const qint64 sentNs = clock.nsecsElapsed();
        client.postMultipart(request, fields, [&, sentNs](const net::HttpResult& result) {
            latencies.push_back((clock.nsecsElapsed() - sentNs) / 1e6);
            failed = failed || !result.ok();
            if (++done < Posts && !failed)
                post();
        });
    };
    clock.start();
    post();
    if (!waitFor([&] { return done == Posts || failed; }) || failed)
        return false;
    out.postsPerSecond = Posts / (clock.nsecsElapsed() / 1e9);
    out.postMedianMs = percentile(latencies, 0.5);
    out.postP99Ms = percentile(latencies, 0.99);
    return true;
}

// The Node process stays up across passes so its JIT stays warm; each "run" line is one pass.
class Reference {
public:
    bool start(PeerProcess& peer) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BENCH_PAYLOAD"), QString::fromStdString(payload().dump()));
        m_node.setProcessEnvironment(env);
        m_node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_node.start(QStandardPaths::findExecutable(QStringLiteral("node")),
                     {QStringLiteral(REFERENCE_SCRIPT), QString::number(peer.port()), QString::number(Events),
                      QString::number(Pings), QString::number(Posts)});
        return m_node.waitForStarted(30000);
    }

    bool pass(Result& out) {
        m_node.write("run\n");
        while (!m_node.canReadLine())
            if (!m_node.waitForReadyRead(300000))
                return false;
        const Json r = Json::parse(m_node.readLine().toStdString(), nullptr, false);
        if (!r.is_object())
            return false;
        out = {r["receivePerSecond"].get<double>(), r["emitPerSecond"].get<double>(),
               r["sendPerSecond"].get<double>(),    r["delivered"].get<int>(),
               r["medianMs"].get<double>(),         r["p99Ms"].get<double>(),
               r["postsPerSecond"].get<double>(),   r["postMedianMs"].get<double>(),
               r["postP99Ms"].get<double>()};
        return true;
    }

    ~Reference() {
        m_node.closeWriteChannel();
        if (!m_node.waitForFinished(10000))
            m_node.kill();
    }

private:
    QProcess m_node;
};

void keepBest(Result& best, const Result& r) {
    best.receivePerSecond = std::max(best.receivePerSecond, r.receivePerSecond);
    best.emitPerSecond = std::max(best.emitPerSecond, r.emitPerSecond);
    best.sendPerSecond = std::max(best.sendPerSecond, r.sendPerSecond);
    best.postsPerSecond = std::max(best.postsPerSecond, r.postsPerSecond);
    best.medianMs = best.medianMs == 0 ? r.medianMs : std::min(best.medianMs, r.medianMs);
    best.p99Ms = best.p99Ms == 0 ? r.p99Ms : std::min(best.p99Ms, r.p99Ms);
    best.postMedianMs = best.postMedianMs == 0 ? r.postMedianMs : std::min(best.postMedianMs, r.postMedianMs);
    best.postP99Ms = best.postP99Ms == 0 ? r.postP99Ms : std::min(best.postP99Ms, r.postP99Ms);
}

void prepare(PeerProcess& peer) {
    peer.reset();
    peer.control(QStringLiteral("/recording"), Json{{"emits", false}});
    peer.setAck(QStringLiteral("/bench"), QStringLiteral("bench-ping"), Json::array({"pong"}));
    peer.setJsonReply(
        QStringLiteral("/api/User/wallet"),
        {{"message", "Success"}, {"wallet", "1520.50"}, {"winning_wallet", "20.00"}, {"code", 200}});
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PeerProcess peer;
    if (!peer.start()) {
        std::fprintf(stderr, "bench_net: %s\n", qPrintable(peer.lastError()));
        return 1;
    }
    Reference node;
    if (!node.start(peer)) {
        std::fprintf(stderr, "bench_net: node does not start\n");
        return 1;
    }
    Result ours;
    Result theirs;
    for (int pass = 0; pass < Passes; ++pass) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool referenceTurn = (pass + turn) % 2 == 0;
            Result r;
            prepare(peer);
            if (referenceTurn ? !node.pass(r) : !socketScenarios(peer, r) || !httpScenario(peer, r)) {
                std::fprintf(stderr, "bench_net: a %s pass failed\n", referenceTurn ? "reference" : "C++");
                return 1;
            }
            if (r.delivered != Events) {
                std::fprintf(stderr, "bench_net: the server counted %d of %d %s sends\n", r.delivered, Events,
                             referenceTurn ? "reference" : "C++");
                return 1;
            }
            if (pass > 0)
                keepBest(referenceTurn ? theirs : ours, r);
        }
    }
    std::printf("%-40s %14s %14s %8s\n", "measure (best of 3 warm passes)", "this client", "warm reference",
                "ratio");
    auto line = [](const char* what, double a, double b) {
        std::printf("%-40s %14.1f %14.1f %7.2fx\n", what, a, b, a / b);
    };
    auto latency = [](const char* what, double a, double b) {
        std::printf("%-40s %14.3f %14.3f %7.2fx\n", what, a, b, a / b);
    };
    line("socket.io receive, events/s", ours.receivePerSecond, theirs.receivePerSecond);
    line("socket.io emit (client side), events/s", ours.emitPerSecond, theirs.emitPerSecond);
    line("socket.io delivered send, events/s", ours.sendPerSecond, theirs.sendPerSecond);
    latency("ack round trip median, ms", ours.medianMs, theirs.medianMs);
    latency("ack round trip p99, ms", ours.p99Ms, theirs.p99Ms);
    line("form POST keep-alive, requests/s", ours.postsPerSecond, theirs.postsPerSecond);
    latency("form POST median, ms", ours.postMedianMs, theirs.postMedianMs);
    latency("form POST p99, ms", ours.postP99Ms, theirs.postP99Ms);
    bool all = true;
    auto goal = [&all](const char* what, double ratio, bool met) {
        std::printf("goal %-44s %5.2fx  %s\n", what, ratio, met ? "met" : "not met");
        all = all && met;
    };
    const double receive = ours.receivePerSecond / theirs.receivePerSecond;
    const double send = ours.sendPerSecond / theirs.sendPerSecond;
    const double ack = ours.p99Ms / theirs.p99Ms;
    const double rest = ours.postsPerSecond / theirs.postsPerSecond;
    goal("receive at least 1x the reference:", receive, receive >= 1.0);
    goal("delivered send at least 1x the reference:", send, send >= 1.0);
    goal("ack round trip p99 at most 0.5x the reference:", ack, ack <= 0.5);
    goal("form POSTs at least 1x the reference:", rest, rest >= 1.0);
    return all ? 0 : 1;
}
