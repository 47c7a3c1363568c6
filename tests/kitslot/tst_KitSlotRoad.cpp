#include "support/RoadFixture.h"

#include <QRegularExpression>
#include <QtTest>

// The built client, headless, against the demo servers: from the home tile into the kit's lobby, whose
// daily reward opens by itself on the first visit and pays the play coins, with the machines above the
// player's level locked and the support link of the deployment shown (it names no store page: no rate-us
// button); then into the first machine on the same play coins, and each meta-game piece a player reaches
// there: the daily fortune wheel spun once
// (and shut until the next day), the deal with its countdown, the shop's purchase (refused on the desktop,
// which has no in-app store), and the chest game that three finished spins bring, a chest opened with its
// coins flying to the purse; Back returns to the lobby. Screenshots of each go to CLIENT_ARTIFACTS_DIR when
// it is set.
class TestKitSlotRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    void playerReachesEveryMetaGamePiece() {
        const auto shot = [&](const char* name) {
            return "screenshot \"" + m_road.shot(QString::fromLatin1(name)) + "\"";
        };
        const auto spin = [](int finished) {
            return QStringList{
                "tap Canvas/ControlsBar/SpinButton",
                QStringLiteral("wait-dump Canvas/KitSlot \"\\\"SpinsSinceChest\\\":%1\" 60").arg(finished)};
        };
        QStringList script = support::demoLogin();
        script << QStringList{
            "tap Canvas/Tabs/Tab5",
            "wait-active Canvas/gamecontent/Content/kit_slot 10",
            // The first tap downloads the scene, the second opens it.
            "tap Canvas/gamecontent/Content/kit_slot",
            "wait-active Canvas/gamecontent/Content/kit_slot/Overlay 30",
            "wait-inactive Canvas/gamecontent/Content/kit_slot/Overlay 60",
            "tap Canvas/gamecontent/Content/kit_slot",
            "wait-active Canvas/KitLobby 60",
            "wait-inactive LoaderCanvas/LoadGroup 30",
            // The first visit's reward.
            "wait-active Canvas/Gui/DailyRewardWindow 10",
            "advance 0.5",
            shot("kit-lobby-daily-reward.png"),
            "tap Canvas/Gui/DailyRewardWindow/Get",
            "dump Canvas/Gui/DailyRewardWindow/Info",
            "tap Canvas/Gui/DailyRewardWindow/Close",
            "wait-inactive Canvas/Gui/DailyRewardWindow 10",
            "wait-dump Canvas/TopBar/BalanceAmount \"\\\"text\\\":\\\"1,100.00\" 10",
            shot("kit-lobby.png"),
            "dump Canvas/Machines/Card1",
            "dump Canvas/Machines/Card2",
            "dump Canvas/BottomBar/RateUsButton",
            "dump Canvas/BottomBar/SupportButton",
            "tap Canvas/Machines/Card1",
            "wait-active Canvas/KitSlot 60",
            "wait-inactive LoaderCanvas/LoadGroup 30",
            "dump Canvas/TopBar/BalanceAmount",
            shot("kit-slot-machine.png"),
            "dump Canvas/MenuBar/SupportButton",
            // The day's spin.
            "tap Canvas/MenuBar/DailySpinButton",
            "wait-active Canvas/Gui/DailySpinWindow 10",
            "advance 0.5",
            "tap Canvas/Gui/DailySpinWindow/Spin",
            "advance 1",
            shot("kit-slot-daily-spin-turning.png"),
            "wait-dump Canvas/Gui/DailySpinWindow/Result \"You won\" 30",
            shot("kit-slot-daily-spin-won.png"),
            "dump Canvas/Gui/DailySpinWindow/Result",
            "tap Canvas/Gui/DailySpinWindow/Close",
            "wait-inactive Canvas/Gui/DailySpinWindow 10",
            "wait-dump Canvas/TopBar/BalanceAmount \"\\\"text\\\":\\\"1,\" 10",
            "advance 3",
            "dump Canvas/TopBar/BalanceAmount",
            // Spent for today: the wheel opens with its wait and no spin.
            "tap Canvas/MenuBar/DailySpinButton",
            "wait-dump Canvas/Gui/DailySpinWindow/Result \"Next spin in\" 10",
            "dump Canvas/Gui/DailySpinWindow/Spin",
            "tap Canvas/Gui/DailySpinWindow/Close",
            "wait-inactive Canvas/Gui/DailySpinWindow 10",
            // The deal and its countdown.
            "tap Canvas/MenuBar/DealButton",
            "wait-active Canvas/Gui/DealWindow 10",
            "advance 0.5",
            "dump Canvas/Gui/DealWindow/Timer",
            shot("kit-slot-deal.png"),
            "dump Canvas/Gui/DealWindow/Product",
            "tap Canvas/Gui/DealWindow/Close",
            "wait-inactive Canvas/Gui/DealWindow 10",
            // The shop's purchase.
            "tap Canvas/MenuBar/ShopButton",
            "wait-active Canvas/Gui/ShopWindow 10",
            "advance 0.5",
            shot("kit-slot-shop.png"),
            "tap Canvas/Gui/ShopWindow/Row1/Buy",
            "wait-active Canvas/Gui/MessageBox 10",
            "advance 0.5",
            shot("kit-slot-shop-refused.png"),
            "dump Canvas/Gui/MessageBox/Message",
            "tap Canvas/Gui/MessageBox/Cancel",
            "wait-inactive Canvas/Gui/MessageBox 10",
            "tap Canvas/Gui/ShopWindow/Close",
            "wait-inactive Canvas/Gui/ShopWindow 10",
        };
        script << spin(1) << spin(2) << "tap Canvas/ControlsBar/SpinButton";
        script << QStringList{
            // The third finished spin brings the chest game.
            "wait-active Canvas/Gui/ChestWindow 60",
            "advance 3.5",
            shot("kit-slot-chests.png"),
            "dump Canvas/KitSlot",
            "tap Canvas/Gui/ChestWindow/Chest2",
            "dump Canvas/KitSlot",
            "advance 0.4",
            shot("kit-slot-chest-coins-flying.png"),
            "dump Canvas/Gui/ChestWindow/Chest2",
            "dump Canvas/Gui/ChestWindow/Info",
            "tap Canvas/Gui/ChestWindow/Close",
            "wait-inactive Canvas/Gui/ChestWindow 10",
            "dump Canvas/TopBar/ProgressText",
            "tap Canvas/TopBar/BackButton",
            "wait-active Canvas/KitLobby 60",
            "advance 0.5",
            "dump Canvas/TopBar/ProgressText",
            "quit",
        };
        const support::ClientRun run =
            support::runScriptedClient(m_road.client(), m_road.peer().baseUrl(), m_road.folder(), script,
                                       300000, {"chat_channel_url=https://chat.example/kit"});
        QVERIFY2(run.status == 0, qPrintable(run.printed + run.log.right(3000)));
        const QStringList lines = run.printed.trimmed().split('\n');
        QCOMPARE(lines.size(), script.size());
        const auto line = [&](const QString& command) { return lines[script.indexOf(command)]; };
        const auto coinsAt = [&](int index) {
            const QRegularExpressionMatch m =
                QRegularExpression(R"re("text":"([0-9,]+\.\d\d)")re").match(lines[index]);
            return m.hasMatch() ? QString(m.captured(1)).remove(',').toDouble() : -1.0;
        };
        const int firstBalance = int(script.indexOf("dump Canvas/TopBar/BalanceAmount"));
        const int balanceDumps[] = {
            firstBalance, int(script.indexOf("dump Canvas/TopBar/BalanceAmount", firstBalance + 1))};

        // The lobby: the first day's coins on the 1,000 play coins, the first machine open and the second
        // locked until level 2, the support link shown and no rate-us button without a store page.
        QVERIFY2(line("dump Canvas/Gui/DailyRewardWindow/Info").contains("Day 1: 100 coins"),
                 qPrintable(line("dump Canvas/Gui/DailyRewardWindow/Info")));
        QVERIFY(line("dump Canvas/Machines/Card1").contains("\"IsLocked\":false"));
        QVERIFY2(line("dump Canvas/Machines/Card2").contains("\"IsLocked\":true"),
                 qPrintable(line("dump Canvas/Machines/Card2")));
        QVERIFY2(line("dump Canvas/BottomBar/RateUsButton").contains("\"active\":false"),
                 qPrintable(line("dump Canvas/BottomBar/RateUsButton")));
        QVERIFY2(line("dump Canvas/BottomBar/SupportButton").contains("\"active\":true"),
                 qPrintable(line("dump Canvas/BottomBar/SupportButton")));
        QVERIFY(line("dump Canvas/MenuBar/SupportButton").contains("\"active\":true"));

        // The machine shares the lobby's play coins; the wheel's sector is added to them.
        QCOMPARE(coinsAt(balanceDumps[0]), 1100.0);
        const QRegularExpressionMatch won = QRegularExpression(R"re(You won (\d+) coins)re")
                                                .match(line("dump Canvas/Gui/DailySpinWindow/Result"));
        QVERIFY2(won.hasMatch(), qPrintable(line("dump Canvas/Gui/DailySpinWindow/Result")));
        QCOMPARE(coinsAt(balanceDumps[1]), 1100.0 + won.captured(1).toDouble());
        QVERIFY2(line("dump Canvas/Gui/DailySpinWindow/Spin").contains("\"interactable\":false"),
                 qPrintable(line("dump Canvas/Gui/DailySpinWindow/Spin")));

        // Two hours from the first visit, counting down.
        QVERIFY2(QRegularExpression(R"re("text":"01:5\d:\d\d")re")
                     .match(line("dump Canvas/Gui/DealWindow/Timer"))
                     .hasMatch(),
                 qPrintable(line("dump Canvas/Gui/DealWindow/Timer")));
        QVERIFY2(line("dump Canvas/Gui/DealWindow/Product").contains("Deal chest: 100000 coins for $9.99"),
                 qPrintable(line("dump Canvas/Gui/DealWindow/Product")));

        QVERIFY2(
            line("dump Canvas/Gui/MessageBox/Message")
                .contains("Handful of coins - purchase failed.\\nThere is no in-app store on this device."),
            qPrintable(line("dump Canvas/Gui/MessageBox/Message")));

        // The chest's coins are in the purse.
        const QRegularExpressionMatch chest =
            QRegularExpression(R"re(You won (\d+) coins)re").match(line("dump Canvas/Gui/ChestWindow/Info"));
        QVERIFY2(chest.hasMatch(), qPrintable(line("dump Canvas/Gui/ChestWindow/Info")));
        QVERIFY(line("dump Canvas/Gui/ChestWindow/Chest2").contains("\"IsOpened\":true"));
        const auto purseAt = [&](int index) {
            const QRegularExpressionMatch m =
                QRegularExpression(R"re("Coins":"([0-9.]+)")re").match(lines[index]);
            return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
        };
        const int beforeChest = int(script.indexOf("dump Canvas/KitSlot"));
        const int afterChest = int(script.lastIndexOf("dump Canvas/KitSlot"));
        QVERIFY(purseAt(beforeChest) > 0.0);
        QCOMPARE(purseAt(afterChest), purseAt(beforeChest) + chest.captured(1).toDouble());

        // The spins moved the level on; the lobby shows the progress they stored, as the machine did.
        const auto progressAt = [&](int index) {
            const QRegularExpressionMatch m =
                QRegularExpression(R"re("text":"(\d\d\.\d)")re").match(lines[index]);
            return m.hasMatch() ? m.captured(1) : QString();
        };
        const QString inMachine = progressAt(int(script.indexOf("dump Canvas/TopBar/ProgressText")));
        const QString inLobby = progressAt(int(script.lastIndexOf("dump Canvas/TopBar/ProgressText")));
        QVERIFY2(!inMachine.isEmpty() && inMachine != "00.0", qPrintable(inMachine));
        QVERIFY2(inLobby == inMachine,
                 qPrintable(inLobby + " in the lobby, " + inMachine + " in the machine"));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestKitSlotRoad)
#include "tst_KitSlotRoad.moc"
