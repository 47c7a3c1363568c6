#include "ClientSession.h"
#include "PeerProcess.h"
#include "core/ui/CommonUtil.h"
#include "support/RoadFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <QtTest>

using engine::Money;

// The built client against the demo peer's roulette rounds, as a player goes: the home tile, the board,
// bets while betting is open, an undo, the settings and exit panels, the round's result and the balance as
// the server has it, with screenshots of the table (kept in CLIENT_ARTIFACTS_DIR when it is set).
class TestRoadThroughClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        // Short rounds that 17 always wins.
        qputenv("ROULETTE_BET_SECONDS", "24");
        qputenv("ROULETTE_RESULT_SECONDS", "18");
        qputenv("ROULETTE_WINNING", "17");
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    void betOnTheTableIsSettledAndTheBalanceIsTheServers() {
        ClientSession client;
        QVERIFY(client.start(m_road.client(), m_road.folder().filePath("table"), m_road.peer().baseUrl(),
                             demoToken()));
        const auto ok = [&client](const QString& command) {
            const QString line = client.run(command);
            return line.startsWith("ok ") || line == "ok";
        };
        QVERIFY2(openRoulette(client), qPrintable(client.transcript()));
        const QString manager = "Canvas/RouletteManager";
        const auto field = [](const QJsonObject& dump, const char* key) {
            return ClientSession::field(dump, "RouletteManager", key);
        };
        QVERIFY2(client.advanceUntil(manager, 60,
                                     [&](const QJsonObject& d) {
                                         return field(d, "canbet").toBool() && tableTimerAtLeast(client, 16);
                                     }),
                 qPrintable(client.transcript()));
        const Money before = serverWallet();
        // A straight on 17 and a split of 17 and 20, each with a chip of 10, tapped through the camera's ray.
        QVERIFY(ok("tap Canvas/Chips/10"));
        QVERIFY2(ok("tap Table/Cloth/high17"), qPrintable(client.transcript()));
        QVERIFY2(ok("tap Table/Cloth/17and20"), qPrintable(client.transcript()));
        QVERIFY(ok("tap Table/Cloth/red"));
        QVERIFY2(
            client.advanceUntil(
                manager, 30, [&](const QJsonObject& d) { return field(d, "total_bet").toString() == "30"; }),
            qPrintable(client.transcript()));
        QVERIFY(ok("screenshot \"" + m_road.shot("roulette-table-bets.png") + "\""));
        // Undo takes the bet on red back through the server; the two before it stay booked.
        QVERIFY2(ok("tap Canvas/UndoButton"), qPrintable(client.transcript()));
        QVERIFY2(client.advanceUntil("Table/Cloth/red/ChipStack", 10,
                                     [&](const QJsonObject& d) {
                                         return ClientSession::field(d, "ChipStack", "chips").toInt() == 0;
                                     }),
                 qPrintable(client.transcript()));
        QVERIFY2(
            client.advanceUntil(
                manager, 30, [&](const QJsonObject& d) { return field(d, "total_bet").toString() == "20"; }),
            qPrintable(client.transcript()));
        QCOMPARE(
            ClientSession::field(client.dump("Table/Cloth/high17/ChipStack"), "ChipStack", "chips").toInt(),
            1);
        QCOMPARE(serverWallet(), before - Money::fromWhole(20));
        // The settings panel opens over the table and closes again.
        QVERIFY(ok("tap Canvas/TopBar/SettingsButton"));
        QVERIFY(ok("wait-active Canvas/settingPanel 5"));
        QVERIFY(ok("advance 0.7"));
        QVERIFY(ok("screenshot \"" + m_road.shot("roulette-settings.png") + "\""));
        QVERIFY(ok("tap Canvas/settingPanel/CloseButton"));
        QVERIFY(ok("wait-inactive Canvas/settingPanel 5"));

        // The wheel turns, the ball drops into 17, the own result and the refreshed balance follow.
        QVERIFY2(client.advanceUntil("Table/Ball", 40,
                                     [&](const QJsonObject& d) {
                                         return ClientSession::field(d, "BallManager", "res").toInt() == 17 &&
                                                !ClientSession::field(d, "BallManager", "spinning").toBool();
                                     }),
                 qPrintable(client.transcript()));
        const Money after = serverWallet();
        QCOMPARE(after, before - Money::fromWhole(20) + Money::fromWhole(360 + 180));
        QString shown;
        client.advanceUntil("Canvas/TopBar/UserWalletText", 30, [&](const QJsonObject& d) {
            shown = ClientSession::field(d, "Text", "text").toString();
            return shown == core::CommonUtil::money(after);
        });
        QCOMPARE(shown, core::CommonUtil::money(after));
        // The winning chips were collected and the losing ones cleared.
        QCOMPARE(
            ClientSession::field(client.dump("Table/Cloth/high17/ChipStack"), "ChipStack", "chips").toInt(),
            0);
        QCOMPARE(field(client.dump(manager), "total_bet").toString(), QString("0"));
        QVERIFY(ok("screenshot \"" + m_road.shot("roulette-table-result.png") + "\""));
        // Back asks first; staying keeps the table.
        QVERIFY(ok("tap Canvas/TopBar/BackButton"));
        QVERIFY(ok("wait-active Canvas/exitPanel 5"));
        QVERIFY(ok("advance 0.7"));
        QVERIFY(ok("tap Canvas/exitPanel/StayButton"));
        QVERIFY(ok("wait-inactive Canvas/exitPanel 5"));
        client.quit();
    }

    void betOnTheBoardIsSettledAndTheBalanceIsTheServers() {
        ClientSession client;
        QVERIFY(client.start(m_road.client(), m_road.folder().filePath("board"), m_road.peer().baseUrl(),
                             demoToken()));
        const auto ok = [&client](const QString& command) {
            const QString line = client.run(command);
            return line.startsWith("ok ") || line == "ok";
        };
        QVERIFY(openRoulette(client));
        // The tile opens the 3D table; its 2D button the flat board.
        QVERIFY2(ok("wait-active Canvas/TopBar/BoardButton 60"), qPrintable(client.transcript()));
        QVERIFY(ok("advance 0.5"));
        QVERIFY(ok("tap Canvas/TopBar/BoardButton"));
        QVERIFY2(ok("wait-active Canvas/Board/space17 60"), qPrintable(client.transcript()));

        const QString manager = "Canvas/Roulette2DManager";
        const auto field = [](const QJsonObject& dump, const char* key) {
            return ClientSession::field(dump, "Roulette2DManager", key);
        };
        // A round whose betting is open with time to spare.
        QVERIFY2(client.advanceUntil(manager, 60,
                                     [&](const QJsonObject& d) {
                                         return field(d, "can_bet").toBool() &&
                                                !field(d, "isStopBet").toBool() &&
                                                !field(d, "round").toString().isEmpty() &&
                                                timerAtLeast(client, 20);
                                     }),
                 qPrintable(client.transcript()));
        const QString round = field(client.dump(manager), "round").toString();
        const Money before = serverWallet();
        QVERIFY(ok("tap Canvas/Chips/10"));
        QVERIFY(ok("tap Canvas/Board/space17"));
        QVERIFY2(
            client.advanceUntil(
                manager, 30, [&](const QJsonObject& d) { return field(d, "total_Bet").toString() == "10"; }),
            qPrintable(client.transcript()));
        QVERIFY(ok("wait-exists Canvas/Board/space17/coin 30"));
        QCOMPARE(serverWallet(), before - Money::fromWhole(10));

        // The round ends on 17: the wheel shows it, the own result shows the win, the board is cleared and
        // the balance is the server's.
        QVERIFY2(client.advanceUntil("Canvas/TopBar/winningText", 60,
                                     [&](const QJsonObject& d) {
                                         return ClientSession::field(d, "Text", "text").toString() ==
                                                core::CommonUtil::money(Money::fromWhole(360));
                                     }),
                 qPrintable(client.transcript()));
        QVERIFY2(
            client.advanceUntil(
                manager, 30, [&](const QJsonObject& d) { return field(d, "total_Bet").toString() == "0"; }),
            qPrintable(client.transcript()));
        // A failed command ends the headless client, so the space's children are read instead.
        for (const QJsonValue& child : client.dump("Canvas/Board/space17").value("children").toArray())
            QVERIFY(child.toObject().value("name").toString() != "coin");
        const Money after = serverWallet();
        QCOMPARE(after, before + Money::fromWhole(350));
        // The board's balance is the last one its own calls returned: the bet's.
        QCOMPARE(ClientSession::field(client.dump("Canvas/TopBar/UserWalletText"), "Text", "text").toString(),
                 core::CommonUtil::money(before - Money::fromWhole(10)));
        const QJsonObject wheel = client.dump("Canvas/Wheel");
        QCOMPARE(ClientSession::field(wheel, "RotateBall", "winning").toString(), QString("17"));
        client.quit();

        // What the client sent: one bet of 10 on 17 for that round, on the server's doubled-slash path.
        int bets = 0;
        for (const auto& rec : m_road.peer().httpRecords()) {
            if (rec.value("path", "") != "//api/Roulette/place_bet")
                continue;
            const auto& fields = rec["urlencoded"];
            if (fields.size() < 3 || fields[2]["value"] != round.toStdString())
                continue;
            ++bets;
            QStringList form;
            for (const auto& f : rec["urlencoded"])
                form << QString::fromStdString(f["name"].get<std::string>() + "=" +
                                               f["value"].get<std::string>());
            QCOMPARE(form.mid(2), QStringList({"game_id=" + round, "bet=17", "amount=10"}));
        }
        QCOMPARE(bets, 1);
    }

private:
    // From the login screen through the home tile to the 3D table.
    bool openRoulette(ClientSession& client) {
        const auto ok = [&client](const QString& command) {
            const QString line = client.run(command);
            return line.startsWith("ok ") || line == "ok";
        };
        for (const QString& command : support::demoLogin())
            if (!ok(command))
                return false;
        if (!ok("wait-active Canvas/gamecontent/Content/roulette 30"))
            return false;
        // The game switches lay the grid out again once they arrive.
        if (!ok("advance 1"))
            return false;
        // The first tap downloads the game, the second opens it.
        if (!ok("tap Canvas/gamecontent/Content/roulette"))
            return false;
        if (!ok("wait-active Canvas/gamecontent/Content/roulette/Overlay 30") ||
            !ok("wait-inactive Canvas/gamecontent/Content/roulette/Overlay 60"))
            return false;
        if (!ok("tap Canvas/gamecontent/Content/roulette"))
            return false;
        return ok("wait-exists Table/Cloth/high17 60");
    }

    bool tableTimerAtLeast(ClientSession& client, int seconds) {
        return ClientSession::field(client.dump("Canvas/TopBar/timertext"), "Text", "text")
                   .toString()
                   .toInt() >= seconds;
    }

    bool timerAtLeast(ClientSession& client, int seconds) {
        const QString text =
            ClientSession::field(client.dump("Canvas/TopBar/timertext"), "Text", "text").toString();
        return text.startsWith("0 : ") && text.mid(4).toInt() >= seconds;
    }

    Money serverWallet() {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_road.peer().baseUrl() + "/api/User/wallet"));
        request.setRawHeader("Token", demoToken().toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QUrlQuery form;
        form.addQueryItem("user_id", "1001");
        form.addQueryItem("token", sessionToken());
        QNetworkReply* reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(5000);
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return engine::Money::parse(body.value("wallet").toString()).value_or(Money());
    }

    QJsonObject demoData() const {
        QFile demo(qEnvironmentVariable("CLIENT_SOURCE_DIR") + "/tests/peer/demo/demo.json");
        if (!demo.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(demo.readAll()).object();
    }
    QString demoToken() const { return demoData().value("apiToken").toString(); }
    QString sessionToken() const {
        return demoData().value("users").toArray().first().toObject().value("token").toString();
    }

    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestRoadThroughClient)
#include "tst_RoadThroughClient.moc"
