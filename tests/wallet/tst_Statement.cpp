/*
 * Checks the wallet's date and amount texts directly, and then the statement and game history
 * panels in the opened Statement scene with replies served by the fixture's peer. init gives each
 * test a signed-in player, a statement of three rows and an empty first game list. The history
 * tests go through openHistory, which opens the statement first, taps over to the history and
 * waits for its first list, so that a test starts with no request of the screen's own under way.
 * Rows are compared as joined label texts, which covers their order as well as their content.
 */
#include "WalletScreen.h"
#include "wallet/GameHistory.h"
#include "wallet/StatementManager.h"
#include "wallet/WalletFormat.h"

#include <QtTest>

using Json = AccountFixture::Json;

namespace {

// The amounts are passed as text so that a test can send one that is no number. The ids and source
// ids count from 1, so the amounts 50, 0 and -12.5 become entries 1 to 3 with the sources G1 to
// G3.
Json statementReply(const std::vector<std::string>& amounts) {
    Json entries = Json::array();
    int id = 0;
    for (const std::string& amount : amounts) {
        const std::string number = std::to_string(++id);
        entries.push_back({{"id", number},
                           {"source", "Game"},
                           {"source_id", std::string("G").append(number)},
                           {"amount", amount},
                           {"current_wallet", "100.00"},
                           {"added_date", "2024-03-05 19:30:00"}});
    }
    return {{"message", "ok"}, {"statement", entries}, {"code", 200}};
}

} // namespace

// The statement and the game histories against the stand-in admin host, and the texts their rows show.
class TestStatement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_fx.startPeer(), qPrintable(m_fx.peerError())); }

    // The statement holds a credit, a zero and a debit, which covers the three signs an amount can
    // have. The aviator list is the one the history asks for first, and leaving it empty means
    // that any row seen later comes from the tab under test.
    void init() {
        m_fx.setUp();
        signInForWallet();
        m_fx.peer.setJsonReply("/api/User/getStatement", statementReply({"50", "0", "-12.5"}));
        m_fx.peer.setJsonReply("/api/User/aviator_myHistory", {{"game_data", Json::array()}, {"code", 200}});
    }

    void cleanup() { m_fx.tearDown(); }

    // The shown text has a two-digit year and a 12-hour clock without seconds. The hours 00 and 12
    // are the edge cases: both read as 12, the first with AM and the second with PM.
    void dates_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("evening") << "2024-03-05 19:30:00"
                                 << "05-Mar-24\n07:30 PM";
        QTest::newRow("midnight") << "2024-12-31 00:05:09"
                                  << "31-Dec-24\n12:05 AM";
        QTest::newRow("noon") << "2009-01-01 12:00:00"
                              << "01-Jan-09\n12:00 PM";
        QTest::newRow("other form") << "05/03/2024 19:30"
                                    << "";
        // This has the right form but names a day that February does not have, so it must be
        // rejected like a text of another form.
        QTest::newRow("no such day") << "2024-02-30 10:00:00"
                                     << "";
    }
    void dates() {
        QFETCH(QString, input);
        QFETCH(QString, shown);
        // No value is turned into an empty text here, which is how the two rejected inputs state
        // what they expect.
        QCOMPARE(wallet::WalletFormat::formatDateTime(input).value_or(QString()), shown);
    }

    // The sign stands inside the brackets before the currency mark, and the digits follow without
    // a second minus, so -12.5 reads (-₹12.50). The colour is green above zero, yellow at zero and
    // red below it.
    void bracketAmounts_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        const QColor yellow = QColor::fromRgbF(1.0f, 0.92156863f, 0.015686275f, 1.0f);
        const QColor green = QColor::fromRgbF(0, 1, 0, 1);
        QTest::newRow("credit") << "50"
                                << "(+₹50.00)" << green;
        QTest::newRow("zero") << "0"
                              << "(+₹0.00)" << yellow;
        // To two decimals this is 0.00, so it must be shown as a plain zero, with the plus sign
        // and in yellow, and not as a red "-₹0.00".
        QTest::newRow("below half a paisa") << "-0.004"
                                            << "(+₹0.00)" << yellow;
        QTest::newRow("debit") << "-12.5"
                               << "(-₹12.50)" << QColor::fromRgbF(1, 0, 0, 1);
        QTest::newRow("tenth") << "0.1"
                               << "(+₹0.10)" << green;
        // A 32-bit float holds about seven digits: this read "(+1234567.9)".
        QTest::newRow("every paisa of a large credit") << "1234567.89"
                                                       << "(+₹1234567.89)" << green;
    }
    void bracketAmounts() {
        QFETCH(QString, amount);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        // The parsed value is used directly, so every row of the data must hold an amount that
        // parses.
        const engine::Money value = *engine::Money::parse(amount);
        QCOMPARE(wallet::WalletFormat::formatBracketAmount(value), text);
        QCOMPARE(wallet::WalletFormat::getAmountColor(value), color);
    }

    // The panel is opened, closed and opened again in one scene. Each opening must load the rows
    // anew and count them from 1.
    void statementNumbersFromOneOnEveryOpening() {
        wallet::StatementManager* statement = open();
        QVERIFY(statement);
        QVERIFY(m_fx.stepUntil([&] { return statement->statementobj.size() == 3; }));
        QCOMPARE(rowTexts(statement), (QStringList{"1|Game|G1|₹100.00|(+₹50.00)|05-Mar-24\n07:30 PM",
                                                   "2|Game|G2|₹100.00|(+₹0.00)|05-Mar-24\n07:30 PM",
                                                   "3|Game|G3|₹100.00|(-₹12.50)|05-Mar-24\n07:30 PM"}));
        // Rows are counted from zero here, so 2 is the debit of 12.5, which must be red.
        QCOMPARE(amountLabel(statement, 2)->color(), QColor::fromRgbF(1, 0, 0, 1));

        statement->gameObject()->setActive(false);
        // There is no stepping between the closing and this check, so the rows have to be dropped
        // as part of the closing itself.
        QVERIFY(statement->statementobj.empty());
        statement->gameObject()->setActive(true);
        QVERIFY(m_fx.stepUntil([&] { return statement->statementobj.size() == 3; }));
        // A count carried over from the first opening would start this row with "4|".
        QCOMPARE(rowTexts(statement).first().left(2), QString("1|"));
        QCOMPARE(statement->itemcount, 3);
    }

    // The bad amount stands between two good ones. Only the first row may appear: the list ends at
    // "ten", and the 5 after it is not shown either.
    void statementStopsAtAnAmountThatIsNoNumber() {
        m_fx.peer.setJsonReply("/api/User/getStatement", statementReply({"10", "ten", "5"}));
        wallet::StatementManager* statement = open();
        QVERIFY(statement);
        QVERIFY(m_fx.stepUntil([&] { return statement->statementobj.size() == 1; }));
        // The third entry is given time to appear before the count is checked again.
        m_fx.settle();
        QCOMPARE(statement->statementobj.size(), std::size_t(1));
    }

    // The row column joins the serial, second and result labels. The second cell is the bet for
    // some games and the table or game id for others, and the header must match it. The result is
    // the player's amount with the commission in brackets: for pool rummy, 9 and 1 give "₹9.00
    // (₹1.00)", while the amount of 5 appears in none of these cells. The commission's key is
    // spelt differently from reply to reply, and the spellings must stay as they are.
    void tabsShowTheirGamesColumns_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("row");
        QTest::newRow("teen patti")
            << "teen_patti"
            << "/api/User/teenpatti_gamelog_history"
            << "Bet"
            << R"({"TeenPattiGameLog":[{"game_id":"8","invest":"20","winning_amount":"38",
                                          "admin_commission":"2","added_date":"2024-03-05 19:30:00"}],"code":200})"
            << "1|₹20.00|₹38.00 (₹2.00)";
        QTest::newRow("pool rummy") << "pool_rummy"
                                    << "/api/User/wallet_history_rummy_pool"
                                    << "Table ID"
                                    << R"({"GameLog":[{"game_id":"T4","amount":"5","user_amount":"9",
                                          "commission_amount":"1","added_date":"2024-03-05 19:30:00"}],"code":200})"
                                    << "1|T4|₹9.00 (₹1.00)";
        QTest::newRow("point rummy") << "point_rummy"
                                     << "/api/User/rummy_gamelog_history"
                                     << "Game ID"
                                     << R"({"RummyGameLog":[{"game_id":"G7","amount":"5","user_amount":"8",
                                           "comission_amount":"2","added_date":"2024-03-05 19:30:00"}],"code":200})"
                                     << "1|G7|₹8.00 (₹2.00)";
        QTest::newRow("vertical colour prediction")
            << "color_prediction_vertical"
            << "/api/User/wallet_history_color_prediction"
            << "Bet"
            << R"({"GameLog":[{"amount":"10","user_amount":"19","comission_amount":"1",
                  "added_date":"2024-03-05 19:30:00"}],"code":200})"
            << "1|₹10.00|₹19.00 (₹1.00)";
    }
    // The reply is set before the history is opened, so it is ready when the tab is clicked. Since
    // the first list is empty, a single row means that the tab's own reply has been shown.
    void tabsShowTheirGamesColumns() {
        QFETCH(QString, tab);
        QFETCH(QString, path);
        QFETCH(QString, header);
        QFETCH(QString, reply);
        QFETCH(QString, row);
        m_fx.peer.setJsonReply(path, Json::parse(reply.toStdString()));
        wallet::GameHistory* history = openHistory();
        QVERIFY(history);
        history->clickButton(tabObject(history, tab));
        QVERIFY(m_fx.stepUntil([&] { return history->myhistoryobjects.size() == 1; }));
        const engine::GameObject* shown = history->myhistoryobjects.front().get();
        QCOMPARE(textAt(shown, "serial") + "|" + textAt(shown, "second") + "|" + textAt(shown, "result"),
                 row);
        QCOMPARE(textAt(shown, "date"), QString("05-Mar-24\n07:30 PM"));
        QCOMPARE(history->bettext->text(), header);
        // This object belongs to the vertical colour prediction tab alone and must stay hidden for
        // the other games.
        QCOMPARE(history->ColorPreTime->activeSelf(), tab == "color_prediction_vertical");
        QVERIFY(!history->NodataPenal->activeSelf());
    }

    // The dragon tiger reply holds one game and comes late, after the poker tab has been chosen.
    // If it were still applied, its row would stand under the title Poker.
    void aReplyForAnEarlierTabFillsNothing() {
        m_fx.peer.setReply("POST", "/api/User/wallet_history_dragon",
                           {{"json", Json::parse(R"({"GameLog":[{"amount":"1","user_amount":"1",
                             "comission_amount":"0","added_date":"2024-03-05 19:30:00"}],"code":200})")},
                            {"delayMs", 400}});
        m_fx.peer.setJsonReply("/api/User/poker_gamelog_history",
                               {{"Pokerlog", Json::array()}, {"code", 200}});
        wallet::GameHistory* history = openHistory();
        QVERIFY(history);
        history->clickButton(tabObject(history, "dragon_tiger"));
        history->clickButton(tabObject(history, "poker"));
        QVERIFY(m_fx.stepUntil([&] { return history->NodataPenal->activeSelf(); }));
        // Settling leaves time for the delayed reply to arrive, since an empty list before that
        // would prove nothing.
        m_fx.settle(0.8);
        QVERIFY(history->myhistoryobjects.empty());
        QCOMPARE(history->GameTitle->text(), QString("Poker"));
    }

    // The clicked object lies under the history but is none of its tabs. Its name matches no game,
    // so the title is emptied and the number of posts must not change.
    void anUnknownTabClearsTheListAndAsksNothing() {
        wallet::GameHistory* history = openHistory();
        QVERIFY(history);
        // The count is taken after openHistory has settled, so the first list's request is already
        // in it.
        const std::size_t before = m_fx.posts().size();
        engine::GameObject* stranger = engine::GameObject::create("mystery", history->gameObject(),
                                                                  engine::GameObject::TransformKind::Rect);
        history->clickButton(stranger);
        m_fx.settle();
        QCOMPARE(m_fx.posts().size(), before);
        QCOMPARE(history->GameTitle->text(), QString());
    }

    // The taps go through the buttons' click events, so this covers their wiring in the scene as
    // well as the title. The two panels must also change places, with only the chosen one active.
    void eachTabTitlesTheScreenWithItsName() {
        QVERIFY(open());
        const auto title = [&] { return textAt(m_fx.find("Canvas/TopBar/Title"), ""); };
        const auto tap = [&](const char* tab) {
            m_fx.find(QStringLiteral("Canvas/TopBar/") + tab)
                ->getComponent<engine::Button>()
                ->onClick.invoke();
        };
        QCOMPARE(title(), QString("STATEMENT"));
        tap("HistoryTab");
        QCOMPARE(title(), QString("GAME HISTORY"));
        QVERIFY(m_fx.find("Canvas/GameHistoryPanel")->activeSelf());
        QVERIFY(!m_fx.find("Canvas/StatementPanel")->activeSelf());
        tap("StatementTab");
        QCOMPARE(title(), QString("STATEMENT"));
        QVERIFY(!m_fx.find("Canvas/GameHistoryPanel")->activeSelf());
    }

private:
    // Gives null when the scene does not open. The history tests use it too, because their panel
    // is reached through the statement's screen.
    wallet::StatementManager* open() {
        if (!m_fx.openScene("Statement"))
            return nullptr;
        return controllerAt<wallet::StatementManager>(m_fx, "Canvas/StatementPanel");
    }

    wallet::GameHistory* openHistory() {
        if (!open())
            return nullptr;
        // The tab is tapped before the panel's controller is looked up, so the history is opened
        // the way a player would open it.
        m_fx.find("Canvas/TopBar/HistoryTab")->getComponent<engine::Button>()->onClick.invoke();
        auto* history = controllerAt<wallet::GameHistory>(m_fx, "Canvas/GameHistoryPanel");
        // The first list is the crash game's.
        if (!history || !m_fx.stepUntil([&] { return history->GameTitle->text() == "Aviator"; }))
            return nullptr;
        // The title can be there before the list's reply, so the request is given time to finish
        // before a test clicks another tab or counts posts.
        m_fx.settle();
        return history;
    }

    // Tabs are found by object name, the same names that the tab column of the data holds. A name
    // that no tab has gives null.
    static engine::GameObject* tabObject(wallet::GameHistory* history, const QString& name) {
        for (const auto& tab : history->m_allChild)
            if (tab->gameObject()->name() == name)
                return tab->gameObject();
        return nullptr;
    }

    static engine::Text* amountLabel(wallet::StatementManager* statement, std::size_t row) {
        // The fourth cell holds two labels, the wallet's balance and then the bracketed amount, so
        // the second one is taken.
        return statement->statementobj[row]->child(3)->child(1)->getComponent<engine::Text>();
    }

    static QStringList rowTexts(wallet::StatementManager* statement) {
        QStringList rows;
        for (const auto& row : statement->statementobj) {
            QStringList cells;
            // The five cells give six texts, because the fourth holds both the balance and the
            // amount. All labels of a cell are therefore read, not just the first.
            for (int child = 0; child < 5; ++child)
                for (engine::GameObject* label : row->child(child)->children())
                    cells << label->getComponent<engine::Text>()->text();
            rows << cells.join('|');
        }
        return rows;
    }

    AccountFixture m_fx;
};

QTEST_GUILESS_MAIN(TestStatement)
#include "tst_Statement.moc"
