// Each screen of the built client against the demo peer, in the client's own window on the offscreen
// platform (it paints, unlike a headless run): the update and the paint of whole frames (p50, p99), then
// 20 s as the app runs it, with the change check, the paints it made, the CPU it used and its resident
// memory. Goals: a static screen below 1 % of a core and a table below 5 %; on a table a whole frame's paint
// p99 below 8 ms at 1280 x 720 and below 60 MB resident. Exits 1 when a goal is missed. Screen names given
// on the command line run only those (for profiling one).
#include "PeerProcess.h"
#include "support/ScriptedClient.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {
constexpr int WindowSeconds = 20;
constexpr double StaticCpu = 1.0;
constexpr double TableCpu = 5.0;
constexpr double PaintP99Ms = 8.0;
constexpr double ResidentMb = 60.0;

struct Screen {
    const char* name;
    bool table;
    // Commands from the home screen on.
    QStringList road;
    bool logsIn = true;
};

// The game switches lay the grid out again once they arrive.
const QStringList LogIn = support::demoLogin() << "advance 1";

// A home tile (on a tab when given): the first tap downloads the game, the second opens it.
QStringList tile(const QString& tab, const QString& name, const QStringList& ready) {
    const QString path = "Canvas/gamecontent/Content/" + name;
    QStringList road;
    if (!tab.isEmpty())
        road << "tap Canvas/Tabs/" + tab << "advance 1";
    road << "tap " + path << "wait-active " + path + "/Overlay 30"
         << "wait-inactive " + path + "/Overlay 60"
         << "tap " + path;
    return road + ready;
}

QStringList manager(const QString& tab, const QString& name, const QString& object) {
    return tile(tab, name, {"wait-active Canvas/" + object + " 60"});
}

std::vector<Screen> screens() {
    return {
        {"login", false, {}, false},
        {"home", false, {"advance 2"}},
        {"andar bahar", true, manager({}, "andar_bahar", "AndarBaharManager")},
        {"dragon tiger", true, manager({}, "dragon_tiger", "DragonTigerManager")},
        {"7 up down", true, manager({}, "seven_up_down", "sevenupdownmanager")},
        {"baccarat", true, manager({}, "bacarate", "BaccaratManager")},
        {"head and tail", true, manager("Tab4", "head_tails", "HTManager")},
        {"animal roulette", true, manager("Tab3", "animal_roulette", "AnimalRoulletManager")},
        {"andar bahar plus", true, manager({}, "andar_bahar_plus", "AndarBaharPlusManager")},
        {"red and black", true, manager({}, "red_vs_black", "RBManager")},
        {"jackpot teen patti", true, manager({}, "jackpot_teen_patti", "JPTSocketManager")},
        {"jhandi munda", true, manager("Tab2", "jhandi_munda", "JhandiMundaManager")},
        {"car roulette", true, manager("Tab3", "car_roulette", "CarRouletteManager")},
        {"points rummy", true,
         tile({}, "point_rummy",
              {"wait-active Canvas/Panel/List/Content/Row/Play 30", "tap Canvas/Panel/List/Content/Row/Play",
               "wait-active Canvas/Table/placeholderCard/Glow 30"})},
        {"teen patti", true,
         tile({}, "teen_patti",
              {"wait-active Canvas/TableChoice/List/Content/Row/View 30",
               "tap Canvas/TableChoice/List/Content/Row/View",
               "wait-active Canvas/TPTable/Seat2/Player 30"})},
        {"poker", true,
         tile({}, "poker",
              {"wait-active Canvas/PokerTableListing/List/Content/Room1/Play 30",
               "tap Canvas/PokerTableListing/List/Content/Room1/Play", "wait-active Canvas/Table 40"})},
        {"roulette 3D", true, tile({}, "roulette", {"wait-exists Table/Cloth/high17 60"})},
        {"aviator", true, tile({}, "Aviator", {"wait-active Canvas/Panel1/BetButton 30"})},
        {"colour prediction", true, tile({}, "ColorPrediction", {"wait-active Canvas/Board/Digit7 30"})},
        {"instant slot", true, tile("Tab5", "instant_slot", {"wait-active Canvas/InstantSlot 30"})},
        {"slot room", true, tile("Tab5", "slot_room", {"wait-active Canvas/SlotManager 60"})},
    };
}

std::map<QString, double> measure(PeerProcess& peer, const Screen& screen, QString& failure) {
    QTemporaryDir folder;
    QStringList script = screen.logsIn ? LogIn + screen.road : QStringList{LogIn.first(), "advance 1"};
    script << "wait-inactive LoaderCanvas/LoadGroup 60"
           << "advance 2" << QString("window %1").arg(WindowSeconds) << "quit";
    const support::ClientRun run =
        support::runScriptedClient(QStringLiteral(CLIENT_PATH), peer.baseUrl(), folder, script, 300000);
    std::map<QString, double> figures;
    const QRegularExpression line(QStringLiteral("^ok window (.*)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(run.printed);
    if (run.status != 0 || !match.hasMatch()) {
        const QStringList printed = run.printed.trimmed().split('\n');
        failure = QString("exit %1, last line: %2").arg(run.status).arg(printed.last());
        return figures;
    }
    for (const QString& pair : match.captured(1).split(' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf('=');
        figures[pair.left(equals)] = pair.mid(equals + 1).toDouble();
    }
    return figures;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qputenv("CLIENT_SOURCE_DIR", CLIENT_SOURCE);
    qputenv("CLIENT_CONTENT_DIR", CLIENT_CONTENT);
    PeerProcess peer;
    if (!peer.start({"--demo"})) {
        std::fprintf(stderr, "bench_screens: %s\n", qPrintable(peer.lastError()));
        return 1;
    }
    std::printf("%-18s %8s %8s %8s %8s %8s %8s %8s %6s %7s %7s  goals\n", "screen (ms, %, MB)", "upd p50",
                "upd p99", "pnt p50", "pnt p99", "chk p50", "chk p99", "win pnt", "drawn", "cpu", "rss");
    const QStringList only = QCoreApplication::arguments().mid(1);
    bool all = true;
    for (const Screen& screen : screens()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(screen.name)))
            continue;
        QString failure;
        std::map<QString, double> f = measure(peer, screen, failure);
        if (f.empty()) {
            std::printf("%-18s did not run: %s\n", screen.name, qPrintable(failure));
            all = false;
            continue;
        }
        QStringList missed;
        const double cpuGoal = screen.table ? TableCpu : StaticCpu;
        if (f["cpu"] >= cpuGoal)
            missed << QString("cpu below %1 %").arg(cpuGoal);
        if (screen.table && f["paint_p99"] >= PaintP99Ms)
            missed << QString("paint p99 below %1 ms").arg(PaintP99Ms);
        if (screen.table && f["rss"] >= ResidentMb)
            missed << QString("rss below %1 MB").arg(ResidentMb);
        all = all && missed.isEmpty();
        const double frames = std::max(f["frames"], 1.0);
        std::printf("%-18s %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %5.0f%% %6.2f%% %7.1f  %s\n",
                    screen.name, f["update_p50"], f["update_p99"], f["paint_p50"], f["paint_p99"],
                    f["window_check_p50"], f["window_check_p99"], f["window_paint_p99"],
                    100.0 * f["painted"] / frames, f["cpu"], f["rss"],
                    missed.isEmpty() ? "met" : qPrintable("not met: " + missed.join(", ")));
        std::fflush(stdout);
    }
    std::printf(
        "goals (static screens below %.0f %% of a core, tables below %.0f %%, paint p99 below %.0f ms, "
        "below %.0f MB): %s\n",
        StaticCpu, TableCpu, PaintP99Ms, ResidentMb, all ? "met" : "not met");
    return all ? 0 : 1;
}
