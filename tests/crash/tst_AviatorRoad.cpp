#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using Json = PeerProcess::Json;

// The built client, headless, against the demo peer's crash game: from the home tile into the crash game
// and through one round as a player would play it, with a screenshot of the flight (kept in
// CLIENT_ARTIFACTS_DIR when it is set).
class TestAviatorRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    // Tile, scene, a stake in the countdown, the flight, the cash-out, the win and the server's balance.
    void playerCashesOutDuringAFlight() {
        const QString flight = m_road.shot("aviator-flight.png");
        const QStringList script =
            support::demoLogin() + QStringList{
                                       "advance 1",
                                       // The first tap downloads the game, the second opens it.
                                       "tap Canvas/gamecontent/Content/Aviator",
                                       "wait-active Canvas/gamecontent/Content/Aviator/Overlay 30",
                                       "wait-inactive Canvas/gamecontent/Content/Aviator/Overlay 60",
                                       "tap Canvas/gamecontent/Content/Aviator",
                                       "wait-active Canvas/Panel1/BetButton 30",
                                       // The countdown of a round whose id has come.
                                       "wait-active Canvas/Flight/WaitingText 30",
                                       "tap Canvas/Panel1/BetButton",
                                       "wait-active Canvas/Panel1/CancelButton 30",
                                       "wait-active Canvas/Panel1/RedeemButton 30",
                                       "advance 1.5",
                                       "tap Canvas/Panel1/RedeemButton",
                                       // The plane flies on after the cash-out.
                                       "screenshot \"" + flight + "\"",
                                       // The curve is drawn up to the plane, not past it.
                                       "dump Canvas/Flight/Line",
                                       "wait-active Canvas/Panel1/WinPopups/WinPopup 30",
                                       "dump Canvas/Panel1/WinPopups",
                                       "wait-active Canvas/Panel1/BetButton 30",
                                       "advance 1.0",
                                       "dump Canvas/TopBar/UserWalletText",
                                       "quit",
                                   };

        const support::RoadRun run = m_road.run(script, 120000);
        QVERIFY2(run.passed(), qPrintable(run.printed()));
        QCOMPARE(QImage(flight).size(), QSize(1280, 720));
        const QString trail = run.line("dump Canvas/Flight/Line");
        const QRegularExpressionMatch shown = QRegularExpression(R"("shown":([0-9.]+))").match(trail);
        QVERIFY2(shown.hasMatch(), qPrintable(trail));
        QVERIFY2(shown.captured(1).toDouble() > 0 && shown.captured(1).toDouble() < 900, qPrintable(trail));

        // The stake (10 of 1250.50) came back times the multiplier the client sent, as the server booked it.
        const Json records = m_road.peer().records()["http"];
        QString multiplier;
        QString balance;
        for (const Json& record : records) {
            if (record["path"] == "/api/aviator/redeem")
                multiplier = QString::fromStdString(
                    Json::parse(record["jsonText"].get<std::string>())["amount"].get<std::string>());
        }
        QVERIFY2(!multiplier.isEmpty(), "no cash-out reached the server");
        const double expected = 1250.50 - 10 + std::round(10 * multiplier.toDouble() * 100) / 100;
        balance = QString::number(expected, 'f', 2);
        const QString wallet = run.line("dump Canvas/TopBar/UserWalletText");
        QVERIFY2(wallet.contains("\"₹" + balance + "\""), qPrintable(wallet + " expected " + balance));
        const QString win = run.line("dump Canvas/Panel1/WinPopups");
        QVERIFY2(win.contains("\"+"), qPrintable(win));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestAviatorRoad)
#include "tst_AviatorRoad.moc"
