#pragma once

#include "PeerProcess.h"
#include "roulette/ClientSession.h"
#include "support/ScriptedClient.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// The built client, headless, against the demo servers, driven into Ludo and through its games one command
// at a time. Every step fails the running test with the transcript when the client refuses it.
class LudoRoadSession {
public:
    // Starts the demo servers and the client; false (with the test skipped or failed) when it cannot.
    bool start() {
        const QString client = support::builtClient();
        if (client.isEmpty())
            return false;
        m_shots = qEnvironmentVariable("CLIENT_ARTIFACTS_DIR");
        return m_peer.start({"--demo"}) && m_folder.isValid() &&
               m_session.start(client, m_folder.path(), m_peer.baseUrl(), support::demoToken());
    }

    void quit() { m_session.quit(); }
    // The board turns a quarter mid-game.
    void turnTheBoardMidGame() { m_turnBoard = true; }
    PeerProcess& peer() { return m_peer; }

    void expectOk(const QString& command) {
        const QString line = m_session.run(command);
        QVERIFY2(line.startsWith("ok"),
                 qPrintable(command + " -> " + line + "\n" + m_session.transcript().right(3000)));
    }

    bool active(const QString& path) { return m_session.dump(path).value("active").toBool(); }

    QString text(const QString& path) { return field(path, "Text", "text").toString(); }

    QJsonValue field(const QString& path, const QString& component, const QString& key) {
        return ClientSession::field(m_session.dump(path), component, key);
    }

    void screenshot(const QString& name) {
        if (!m_shots.isEmpty())
            expectOk("screenshot " + QDir(m_shots).filePath(name + ".png"));
    }

    // Logs in and opens Ludo from its home tile (the first tap downloads it, the second opens it).
    void openFromHome() {
        for (const QString& command : support::demoLogin())
            expectOk(command);
        expectOk("advance 1");
        expectOk("tap Canvas/gamecontent/Content/ludo_computer");
        expectOk("wait-active Canvas/gamecontent/Content/ludo_computer/Overlay 30");
        expectOk("wait-inactive Canvas/gamecontent/Content/ludo_computer/Overlay 60");
        expectOk("tap Canvas/gamecontent/Content/ludo_computer");
        backOnTheDashboard();
    }

    // Waits for the dashboard and for the loading window to have closed over it.
    void backOnTheDashboard() {
        expectOk("wait-active Canvas/DashBoard/SelectGameMode 30");
        expectOk("advance 2.5");
    }

    // The open tutorial, step by step: the next button, or the tap on the token a scripted step waits for
    // and the end of its walk; then the button that starts the game.
    void playTheTutorial() {
        expectOk("wait-active Canvas/FTUE 5");
        for (int step = 0; step < 20 && !active("Canvas/FTUE/Box/LetsPlay"); ++step) {
            if (QTest::currentTestFailed())
                return;
            screenshot(QString("ludo-tutorial-%1").arg(step));
            if (active("Canvas/FTUE/Box/Next")) {
                expectOk("tap Canvas/FTUE/Box/Next");
                continue;
            }
            expectOk("tap Canvas/FTUE/Box/Demo/Token");
            expectOk("wait-dump Canvas/FTUEManager \"\\\"scripted\\\":false\" 30");
        }
        screenshot("ludo-tutorial-end");
        expectOk("tap Canvas/FTUE/Box/LetsPlay");
    }

    // Opens a game screen dialog with its button and waits until it has grown to full size.
    void openDialog(const QString& button, const QString& panel) {
        expectOk("tap " + button);
        expectOk("wait-dump " + panel + " \"\\\"opened\\\":true\" 10");
    }

    // The state in which the game screen's dialogs stay open: past the start countdown (which closes them
    // and keeps the exit button off), and in the local game, on the player's own turn (its roll, or its
    // move), whose start closes the leave confirmation and the help; the next own turn is a whole turn away.
    void waitForDialogs() {
        expectOk("wait-dump Canvas/GamePlay/TopBar/BackButton \"\\\"interactable\\\":true\" 60");
        for (int tries = 0; tries < 600; ++tries) {
            const QJsonObject table = m_session.dump("Canvas/LocalTable");
            const auto state = [&](const char* key) {
                return ClientSession::field(table, "SocketNumberEventReceiverOffline", key);
            };
            if (table.isEmpty() || state("online").toBool())
                return;
            const QString phase = state("phase").toString();
            if ((phase == "AwaitingRoll" || phase == "AwaitingChoice") &&
                state("userStartIndex").toInt() == 0)
                return;
            expectOk("advance 0.2");
        }
        QFAIL("the player's own turn did not come");
    }

    // The game's exit question, then the leave confirmation: the game counts as lost and the scene reloads.
    void leaveTheGame() {
        waitForDialogs();
        openDialog("Canvas/GamePlay/TopBar/BackButton", "Canvas/GamePlay/ExitPanel");
        expectOk("tap Canvas/GamePlay/ExitPanel/Box/Yes");
        expectOk("wait-dump Canvas/GamePlay/LeavePanel \"\\\"opened\\\":true\" 10");
        expectOk("tap Canvas/GamePlay/LeavePanel/Box/Yes");
        backOnTheDashboard();
    }

    int coins() { return text("Canvas/DashBoard/TopBar/Chips").section(' ', 1).toInt(); }

    // From the dashboard: the mode, the seats and the fee, the mode's tutorial (the first time), then the
    // whole game against the computer to the result board, with a screenshot of the board mid-game and one
    // of the result. The fee is taken when the game starts.
    void playPaidGame(const QString& mode, int players, int fee, bool tutorial) {
        const int before = coins();
        expectOk("tap Canvas/DashBoard/SelectGameMode/" + mode + "/Play");
        expectOk("wait-active Canvas/DashBoard/LobbySelect 5");
        expectOk(QString("tap Canvas/DashBoard/LobbySelect/Player%1").arg(players));
        QCOMPARE(text(QString("Canvas/DashBoard/LobbySelect/Fee%1/Win").arg(fee)),
                 QString("Win %1").arg(fee * players));
        expectOk(QString("tap Canvas/DashBoard/LobbySelect/Fee%1").arg(fee));
        if (tutorial)
            playTheTutorial();
        expectOk("wait-active Canvas/GamePlay 5");
        QVERIFY(!active("Canvas/FTUE"));
        QCOMPARE(coins(), before - fee);
        playToTheEnd(mode);
        QVERIFY(active("Canvas/GamePlay/WinPanel"));
        QVERIFY(active("Canvas/GamePlay/WinPanel/Box/YouWin") ||
                active("Canvas/GamePlay/WinPanel/Box/YouLose") ||
                active("Canvas/GamePlay/WinPanel/Box/GameTie"));
        for (int row = 0; row < 4; ++row)
            QCOMPARE(active(QString("Canvas/GamePlay/WinPanel/Box/Row%1").arg(row)), row < players);
        screenshot("ludo-result-" + mode.toLower());
    }

    // Plays the user's seat (dice taps, token choices) while the computer plays the others, until the
    // result board shows.
    void playToTheEnd(const QString& mode) {
        bool shotMidGame = false;
        for (int step = 0; step < 20000; ++step) {
            if (QTest::currentTestFailed())
                return;
            const QJsonObject table = m_session.dump("Canvas/LocalTable");
            const auto state = [&](const char* key) {
                return ClientSession::field(table, "SocketNumberEventReceiverOffline", key);
            };
            const QString phase = state("phase").toString();
            const int seat = state("userStartIndex").toInt();
            if (phase == "Finished" && active("Canvas/GamePlay/WinPanel"))
                return;
            if (!shotMidGame && step > 80 && (phase == "AwaitingRoll" || phase == "AwaitingChoice")) {
                screenshot("ludo-board-" + mode.toLower());
                shotMidGame = true;
                // The rest of the game is played on the turned board.
                if (m_turnBoard) {
                    expectOk("tap Canvas/GamePlay/TopBar/RotateButton");
                    screenshot("ludo-board-" + mode.toLower() + "-turned");
                }
            }
            if (phase == "AwaitingRoll" && seat == 0) {
                expectOk("tap Canvas/GamePlay/Players/Player0/Dice");
            } else if (phase == "AwaitingChoice" && seat == 0) {
                const QJsonArray tokens = state("selectableTokens").toArray();
                QVERIFY(!tokens.isEmpty());
                // The last one raised is drawn above the others on its cell.
                expectOk("tap Canvas/GamePlay/Board/Tokens/Token0_" + tokens.last().toString());
            } else {
                expectOk("advance 0.5");
            }
        }
        QFAIL("the game did not end");
    }

private:
    PeerProcess m_peer;
    QTemporaryDir m_folder;
    QString m_shots;
    ClientSession m_session;
    bool m_turnBoard{false};
};
