/*
 * Measures the current screen in two passes and returns the figures as one line. The first pass
 * steps and paints whole frames back to back into an image, without an event loop; the second
 * shows a GameWindow and lets it run by itself for the asked time while it fills a FrameCosts. CPU
 * time is read just before and just after that timed run, so it covers neither the whole frames
 * nor the settling.
 */
#include "app/WindowRun.h"

#include "app/GameWindow.h"

#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace app {

namespace {
constexpr int WholeFrames = 240;
// The window settles (its first exposure, caches) before the measured time starts.
constexpr int SettleMs = 1000;

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

// User plus system time of the whole process, all its threads included.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// -1 where the system does not tell.
double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1.0;
    // The second field counts resident pages: 25600 pages of 4096 bytes give 100.
    return fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A nested event loop rather than a sleep, so the window's timers and paints go on meanwhile.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QString figures(const char* name, const std::vector<double>& values) {
    return QStringLiteral("%1_p50=%2 %1_p99=%3")
        .arg(QLatin1String(name))
        .arg(percentile(values, 0.5), 0, 'f', 3)
        .arg(percentile(values, 0.99), 0, 'f', 3);
}
} // namespace

std::optional<QString> runWindow(double seconds) {
    std::vector<double> stepMs;
    std::vector<double> paintMs;
    {
        // The measuring frame is gone before the window runs: the app keeps no such copy.
        QImage image(engine::Screen::size(), QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < WholeFrames; ++i) {
            QElapsedTimer cost;
            cost.start();
            engine::Engine::instance().step(1.0f / 60.0f);
            stepMs.push_back(double(cost.nsecsElapsed()) / 1e6);
            cost.restart();
            {
                // The painter ends with this block, before the cost is read.
                QPainter painter(&image);
                engine::ScenePainter::paint(painter);
            }
            paintMs.push_back(double(cost.nsecsElapsed()) / 1e6);
        }
    }

    GameWindow window;
    window.show();
    runFor(SettleMs);
    GameWindow::FrameCosts costs;
    window.recordCosts(&costs);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(int(seconds * 1000.0));
    // A share of one core: 3 CPU seconds over 2 wall seconds give 1.5, printed as 150.00.
    const double cpu = (cpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    // costs is destroyed before window, so the window has to let go of it here.
    window.recordCosts(nullptr);
    if (costs.stepMs.empty())
        return std::nullopt;
    return QStringList{
        figures("update", stepMs),
        figures("paint", paintMs),
        figures("window_step", costs.stepMs),
        figures("window_check", costs.checkMs),
        figures("window_paint", costs.paintMs),
        QStringLiteral("frames=%1 painted=%2").arg(costs.stepMs.size()).arg(costs.paintMs.size()),
        QStringLiteral("cpu=%1").arg(cpu * 100.0, 0, 'f', 2),
        QStringLiteral("rss=%1").arg(residentMegabytes(), 0, 'f', 1)}
        .join(' ');
}

} // namespace app
