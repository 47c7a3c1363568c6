/*
 * Runs two visits as prepared scripts: each test builds its full list of client commands, ending
 * in quit, hands it to m_road in one go and then checks the outcome. That outcome comes from what
 * the client printed, what it logged and the HTTP requests the peer recorded. initTestCase has to
 * succeed first, as it starts the road and writes the two files the ticket test picks.
 */
#include "PeerProcess.h"
#include "account/ImageUtil.h"
#include "support/RoadFixture.h"

#include <QFile>
#include <QImage>
#include <QtTest>

using Json = PeerProcess::Json;

// The referrals and the support tickets through the built client, headless, against the demo peer, from
// the home screen's buttons: the referred players and the shared referral link; the ticket list, a ticket
// refused without a screenshot and then created with one. Each leaves screenshots.
class TestSupportRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(0x7E, 0x2B, 0x6A));
        m_picture = m_road.folder().filePath("screenshot.png");
        QVERIFY(picture.save(m_picture));
        m_notPicture = m_road.folder().filePath("notes.png");
        // The local QFile closes when this function returns, which flushes the bytes to disk
        // before a client opens the file.
        QFile notes(m_notPicture);
        // A picture's name on other bytes: the chooser offers it, the decoder refuses it.
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    }

    void init() { m_road.peer().control("/reset", {{"demo", true}}); }

    void referralsAndTheSharedLink() {
        QStringList script = login();
        script << "tap Canvas/BottomBar/ReferButton"
               << "wait-active Canvas/ReferHistory/content/Content/prefab 30"
               << "advance 1"
               << "screenshot \"" + m_road.shot("referrals.png") + "\""
               << "dump Canvas/ReferHistory/content/Content"
               // The next level: the players the user's referrals brought.
               << "tap Canvas/ReferHistory/Level2"
               << "wait-dump Canvas/ReferHistory/content/Content \"Arjun Das\" 30"
               << "advance 1"
               << "screenshot \"" + m_road.shot("referrals-level2.png") + "\""
               << "dump Canvas/ReferHistory/content/Content"
               << "tap Canvas/ReferHistory/Level3"
               << "wait-active Canvas/ReferHistory/NoData 30"
               << "tap Canvas/ReferHistory/ShareButton"
               << "advance 0.5"
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        const QStringList printed = run.printed().trimmed().split('\n');
        // A command's position in the script serves as the position of its output line, so the
        // client must print exactly one line per command. After n login lines the first dump has
        // index n + 4 in both lists. Past the end, value() gives an empty string, so short output
        // fails the next check.
        const int firstDump = int(script.indexOf("dump Canvas/ReferHistory/content/Content"));
        const QString rows = printed.value(firstDump);
        QVERIFY2(rows.contains("Ravi Kumar") && rows.contains("₹25.00") && rows.contains("Meera Shah"),
                 qPrintable(rows));
        // The same dump command stands in the script twice, so the search resumes one past the
        // first hit and lands five lines later.
        const QString second =
            printed.value(int(script.indexOf("dump Canvas/ReferHistory/content/Content", firstDump + 1)));
        QVERIFY2(second.contains("Arjun Das") && second.contains("₹4.75") && !second.contains("Ravi Kumar"),
                 qPrintable(second));
        // One request is expected per level viewed: on opening, after Level2 and after Level3. The
        // level sent counts from zero, so Level2 asks for 1 and Level3 for 2.
        std::vector<Json> asked;
        for (const Json& record : m_road.peer().httpRecords())
            if (record["path"] == "/api/User/reffer_level")
                asked.push_back(record["urlencoded"]);
        QCOMPARE(asked.size(), std::size_t(3));
        // Comparing the first body whole also fixes the field order, which is why index 2 is the
        // level in the next two checks.
        QCOMPARE(asked[0].dump(), Json::array({{{"name", "user_id"}, {"value", "1001"}},
                                               {{"name", "token"}, {"value", "demo-session-1001"}},
                                               {{"name", "level"}, {"value", "0"}}})
                                      .dump());
        QCOMPARE(asked[1][2]["value"], Json("1"));
        QCOMPARE(asked[2][2]["value"], Json("2"));
        // The share sheet got the whole message, which the clipboard keeps for the desktop.
        const QString message = demoSetting("share_text") +
                                " Use Refer code: ASHA1001\n Download the app from: \n" +
                                demoSetting("referral_link") + "?ref=777-ASHA1001";
        // The log gives the message's length, which is compared with QString::size, a count of
        // UTF-16 units.
        QVERIFY2(run.log().contains(QString("with %1 characters").arg(message.size())),
                 qPrintable(run.log()));
        QVERIFY2(run.log().contains("Referral link copied"), qPrintable(run.log()));
    }

    // Submit is tapped twice: first with a description but no picture, then once a real picture
    // has been chosen. Each pick line comes before the tap on ScreenshotButton that is to use it.
    void ticketNeedsAScreenshotAndIsCreated() {
        QStringList script = login();
        script << "tap Canvas/BottomBar/TicketButton"
               << "wait-active Canvas/Tickets/content/Content/prefab 30"
               << "advance 0.5"
               << "tap Canvas/Tickets/NewTicketButton"
               << "wait-active Canvas/Tickets/generateTicketPanel 30"
               << "type Canvas/Tickets/generateTicketPanel/descriptionField \"Withdrawal still pending\""
               << "tap Canvas/Tickets/generateTicketPanel/Withdraw"
               << "tap Canvas/Tickets/generateTicketPanel/SubmitButton"
               << "advance 0.5"
               // A file that is no picture is refused when it is picked.
               << "pick \"" + m_notPicture + "\""
               << "tap Canvas/Tickets/generateTicketPanel/ScreenshotButton"
               << "advance 1"
               << "pick \"" + m_picture + "\""
               << "tap Canvas/Tickets/generateTicketPanel/ScreenshotButton"
               << "advance 1"
               << "screenshot \"" + m_road.shot("ticket-form.png") + "\""
               << "tap Canvas/Tickets/generateTicketPanel/SubmitButton"
               << "wait-inactive Canvas/Tickets/generateTicketPanel 30"
               << "advance 1"
               << "screenshot \"" + m_road.shot("tickets.png") + "\""
               << "dump Canvas/Tickets/content/Content"
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        QVERIFY2(run.log().contains("Please Enter Description and Screenshot"), qPrintable(run.log()));
        QVERIFY2(run.log().contains("Ticket #62 created"), qPrintable(run.log()));
        QVERIFY2(run.log().contains(account::ImageUtil::NotAPicture), qPrintable(run.log()));
        const QString rows = run.line("dump Canvas/Tickets/content/Content");
        // The dump writes the line break inside the date as a backslash followed by n; the raw
        // string matches those two characters.
        QVERIFY2(rows.contains("Deposit not credited yet") && rows.contains("Resolved") &&
                     rows.contains(R"(03-Mar-24\n10:15 AM)"),
                 qPrintable(rows));
        // The match is case-sensitive, so the lower-case "pending" in the description does not
        // satisfy the check for "Pending".
        QVERIFY2(rows.contains("Withdrawal still pending") && rows.contains("Pending") &&
                     rows.contains("Withdraw"),
                 qPrintable(rows));
        std::vector<Json> sent;
        for (const Json& record : m_road.peer().httpRecords())
            if (record["path"] == "/api/User/createTicket")
                sent.push_back(record);
        // A single request, although Submit was tapped twice, shows that the refused attempt sent
        // no ticket to the peer.
        QCOMPARE(sent.size(), std::size_t(1));
        std::vector<std::pair<std::string, std::string>> fields;
        for (const Json& part : sent[0]["multipart"])
            fields.emplace_back(part["name"].get<std::string>(), part.value("value", std::string()));
        QFile file(m_picture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The picture is expected as base64 text of the file's own bytes, so the client must send
        // it as picked, without encoding it anew. Comparing vectors also fixes the number and
        // order of the parts.
        QCOMPARE(fields, (std::vector<std::pair<std::string, std::string>>{
                             {"user_id", "1001"},
                             {"token", "demo-session-1001"},
                             {"description", "Withdrawal still pending"},
                             {"category", "1"},
                             {"img", file.readAll().toBase64().toStdString()}}));
    }

private:
    static QStringList login() { return support::demoLogin() + QStringList{"advance 3"}; }

    // Reads the expected text from the demo data in the source tree, so the test follows changes
    // made there. A file that cannot be opened gives an empty string; a key that is absent or not
    // a string throws.
    static QString demoSetting(const char* key) {
        QFile file(qEnvironmentVariable("CLIENT_SOURCE_DIR") + "/tests/peer/demo/demo.json");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromStdString(
            Json::parse(file.readAll().toStdString())["appSettings"][key].get<std::string>());
    }

    support::RoadFixture m_road;
    QString m_picture;
    QString m_notPicture;
};

QTEST_GUILESS_MAIN(TestSupportRoad)
#include "tst_SupportRoad.moc"
