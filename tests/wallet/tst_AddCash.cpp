/*
 * Drives the add-cash scene through the engine against a loopback peer: a test opens the scene,
 * raises button events or calls handlers on the PaymentManager, then compares labels, toasts,
 * platform calls and the forms the peer recorded. init() sets the same good replies for each test,
 * and a test that needs another reply replaces it before the request that fetches it goes out.
 * Results that depend on a reply are awaited with stepUntil, while checks that nothing more was
 * sent first let time pass with settle. The chosen screenshot is held as base64 text in the
 * account::SpriteManager instance, outside the screen, so pick() and the proof tests read it
 * there.
 */
#include "TestPicture.h"
#include "WalletScreen.h"
#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "engine/input/Input.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "wallet/ChipUI.h"
#include "wallet/PaymentManager.h"
#include "wallet/TransactionUI.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

using Json = AccountFixture::Json;
using Fields = AccountFixture::Fields;

namespace {

// The plans are out of price order on purpose, so the screen has to sort them: the chips stand as
// plan 1, 5, 9 at indexes 0, 1, 2. The bonus is coin less price, here 0, 50 and 100, and the tests
// rely on these numbers.
Json plansReply() {
    Json plans = Json::array();
    // Just the first entry names std::tuple; the element type is deduced from it and the plain
    // braces convert to it, so an added plan needs three string literals too.
    for (const auto& [id, coin, price] :
         {std::tuple{"5", "550", "500"}, {"1", "100", "100"}, {"9", "1100", "1000"}})
        plans.push_back({{"id", id}, {"coin", coin}, {"price", price}, {"title", "plan"}});
    return {{"code", 200}, {"message", "Success"}, {"PlanDetails", plans}};
}

// The code travels in the JSON body, and the link stays in the reply even when the order is
// refused. Both link keys get the same value, so a test cannot pass or fail by which of them is
// read.
Json orderReply(int code = 200, const char* link = "upi://pay?pa=shop@upi&am=100") {
    return {{"order_id", 77},
            {"Total_Amount", "100"},
            {"intent_url", link},
            {"intentData", link},
            {"message", code == 200 ? "Order placed" : "Gateway is busy"},
            {"code", code}};
}

// Where an object's rectangle lies in a render (y down).
QRect imageRect(const engine::GameObject* object) {
    // The engine's y axis points up and the image's points down, so the corners swap roles:
    // rect.top() is the smaller y and thus the lower edge. On a screen 1000 high, an object from y
    // 200 to 500 covers image rows 500 to 800. Two opposite corners are enough as long as the
    // object is not rotated.
    const engine::RectTransform* area = object->rectTransform();
    const QRectF rect = area->rect();
    const QVector3D low = area->transformPoint(QVector3D(float(rect.left()), float(rect.top()), 0.0f));
    const QVector3D high = area->transformPoint(QVector3D(float(rect.right()), float(rect.bottom()), 0.0f));
    const double height = engine::Screen::height();
    return QRectF(QPointF(low.x(), height - high.y()), QPointF(high.x(), height - low.y())).toRect();
}

// Flips the image row back to the engine's upward y, the form in which the scroll test passes a
// pointer position to Input.
QPointF centreOf(const engine::GameObject* object) {
    const QRect rect = imageRect(object);
    return QPointF(rect.center().x(), engine::Screen::height() - rect.center().y());
}

// Whether the renders differ inside (or outside) area.
bool differ(const QImage& a, const QImage& b, const QRect& area, bool inside) {
    // The size is taken from a, so both renders must have the same size. The comparison of
    // contains() with inside picks which side of the border counts, and the first differing pixel
    // there settles the answer.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (area.contains(x, y) == inside && a.pixel(x, y) != b.pixel(x, y))
                return true;
    return false;
}

} // namespace

// The add-cash screen against the stand-in admin host: the plan chips, the custom amount, the gateway order
// and its payment link, the manual UPI proof with its screenshot, and the deposit history.
class TestAddCash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // When initTestCase fails, Qt Test runs none of the test functions, so a peer that does
        // not start gives one clear failure instead of many timeouts.
        QVERIFY2(m_fx.startPeer(), qPrintable(m_fx.peerError()));
        // pick() writes its files into this directory, so it has to exist before the first test.
        QVERIFY(m_pictures.isValid());
    }

    void init() {
        // The order matters: signInForWallet registers scenes on the current engine and writes to
        // the preference store, so the fixture has to be set up first.
        m_fx.setUp();
        signInForWallet();
        m_fx.peer.setJsonReply("/api/plan", plansReply());
        m_fx.peer.setJsonReply("/api/Plan/Place_Order_Upi_Gateway", orderReply());
        // The picture address is built from the peer's own base URL, so it leads to the GET reply
        // set just below and not to an outside host.
        m_fx.peer.setJsonReply("/api/Plan/get_qr",
                               {{"code", 200},
                                {"message", "ok"},
                                {"qr_image", (m_fx.peer.baseUrl() + "/qr.png").toStdString()},
                                {"upi_id", "shop@upi"}});
        m_fx.peer.setReply(
            "GET", "/qr.png",
            {{"contentType", "image/png"}, {"base64", testPng(8, 8).toBase64().toStdString()}});
        m_fx.peer.setJsonReply("/api/Plan/addcash",
                               {{"message", "Proof received"}, {"Utr", "UTR1"}, {"code", 200}});
    }

    // Qt Test calls this after a failed test too, so a QVERIFY that returns early from a test
    // still ends in tearDown.
    void cleanup() { m_fx.tearDown(); }

    void plansShowCheapestFirstWithBadgesOnlyForBonus() {
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        // open() has waited for the chips, so a request has been recorded and index 0 exists. The
        // form carries the stored identity and nothing else.
        QCOMPARE(AccountFixture::fields(m_fx.posts()[0]),
                 (Fields{{"user_id", "1001"}, {"token", "session-1"}}));
        QStringList prices;
        QList<bool> badges;
        for (engine::GameObject* chip : screen->content->children()) {
            prices << textAt(chip, "coinText");
            badges << chip->getComponent<wallet::ChipUI>()->percentageobj->activeSelf();
        }
        QCOMPARE(prices, (QStringList{"₹100.00", "₹500.00", "₹1000.00"}));
        // In the order shown, the bonuses are 0, 50 and 100, so the badge is off just for the
        // first chip.
        QCOMPARE(badges, (QList<bool>{false, true, true}));
    }

    void chosenPlanIsGreyAndTheSummaryShowsItsOwnBonus() {
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        // Reads the chips anew on each call, so every comparison sees the colours after the latest
        // choice.
        const auto backgrounds = [&] {
            QList<QRgb> colors;
            for (engine::GameObject* chip : screen->content->children())
                colors << chip->getComponent<wallet::ChipUI>()->background->color().rgba();
            return colors;
        };
        const QRgb white = QColor(Qt::white).rgba();
        const QRgb chosen = QColor(0x5A, 0x5A, 0x5A).rgba();
        QCOMPARE(backgrounds(), (QList<QRgb>{white, white, white}));

        // Index 1 is plan 5: price 500, coin 550, hence a bonus of 50 and a new amount of 550.
        chooseChip(screen, 1);
        QCOMPARE(backgrounds(), (QList<QRgb>{white, chosen, white}));
        QCOMPARE(screen->content->children()[1]->getComponent<wallet::ChipUI>()->coinText->color(),
                 QColor(Qt::white));
        QVERIFY(screen->finalpanel->activeSelf());
        QCOMPARE(screen->principal->text(), QString("₹500.00"));
        QCOMPARE(screen->bonus->text(), QString("₹50.00"));
        QCOMPARE(screen->newamount->text(), QString("₹550.00"));

        // Going back to a plan without bonus shows that the earlier chip turns white again and
        // that its 50 is not carried over into the summary.
        chooseChip(screen, 0);
        QCOMPARE(backgrounds(), (QList<QRgb>{chosen, white, white}));
        QCOMPARE(screen->bonus->text(), QString("₹0.00"));
        chooseChip(screen, 2);
        QCOMPARE(screen->bonus->text(), QString("₹100.00"));
    }

    void customAmountIsRefusedUnlessAboveZero_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty") << ""
                               << "Please enter a valid amount";
        QTest::newRow("negative") << "-5"
                                  << "Please enter a number greater than 0";
        QTest::newRow("zero") << "0"
                              << "Please enter a number greater than 0";
        // Twenty digits do not fit a signed 64-bit integer, which holds at most 19, so the text
        // must be refused as unreadable and not wrap round to some other amount.
        QTest::newRow("beyond any amount") << "99999999999999999999"
                                           << "Please enter a valid amount";
    }
    void customAmountIsRefusedUnlessAboveZero() {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        screen->custom->setText(typed);
        // The refusal is expected within this call, so the toasts are compared without stepping
        // time.
        screen->customPayment();
        QCOMPARE(m_fx.toasts(), QStringList{toast});
        QVERIFY(!screen->dialogue->activeSelf());
    }

    void customAmountAfterAPlanOrdersTheCustomAmount() {
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        // A plan is chosen first so that there is something to override: the order must carry 250
        // with an empty plan_id, not plan 1 with its 100.
        chooseChip(screen, 0);
        QCOMPARE(screen->principal->text(), QString("₹100.00"));
        screen->custom->setText("250");
        screen->customPayment();
        QVERIFY(screen->dialogue->activeSelf());
        screen->automatic_button->onClick.invoke();
        // The link comes with the order's reply, so the platform call has to be awaited.
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.platform.callsNamed("openUrl").isEmpty(); }));

        QCOMPARE(AccountFixture::fields(firstPost(m_fx, "/api/Plan/Place_Order_Upi_Gateway")),
                 (Fields{{"user_id", "1001"}, {"token", "session-1"}, {"plan_id", ""}, {"amount", "250"}}));
        QCOMPARE(m_fx.platform.callsNamed("openUrl")[0].args[0].toUrl(),
                 QUrl("upi://pay?pa=shop@upi&am=100"));
    }

    void secondTapWhileAnOrderIsInFlightPostsOnce() {
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        chooseChip(screen, 1);
        // Replaces the reply after the scene is open but before the order goes out. The 400 ms
        // delay keeps the first order in flight while the second tap is made.
        m_fx.peer.setReply("POST", "/api/Plan/Place_Order_Upi_Gateway",
                           {{"json", orderReply()}, {"delayMs", 400}});
        screen->automatic_button->onClick.invoke();
        QVERIFY(!screen->automatic_button->interactable());
        // The event is raised directly, without a pointer click, while the button is not
        // interactable.
        screen->automatic_button->onClick.invoke();
        QVERIFY(m_fx.stepUntil([&] { return screen->automatic_button->interactable(); }));
        // A second order could still be on its way when the button comes back, so time passes
        // before the posts are counted.
        m_fx.settle();
        QCOMPARE(postCount(m_fx, "/api/Plan/Place_Order_Upi_Gateway"), 1);
        // Field 2 follows user_id and token. The value is 5 because chip 1 in the sorted order is
        // the plan with that id.
        QCOMPARE(AccountFixture::fields(firstPost(m_fx, "/api/Plan/Place_Order_Upi_Gateway"))[2],
                 (std::pair<std::string, std::string>{"plan_id", "5"}));
        QCOMPARE(m_fx.platform.callsNamed("openUrl").size(), 1);
    }

    void refusedOrderShowsTheMessageAndOpensNothing() {
        // This reply still carries a usable link, so the test shows that the code decides, not the
        // presence of a link.
        m_fx.peer.setJsonReply("/api/Plan/Place_Order_Upi_Gateway", orderReply(406));
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        chooseChip(screen, 0);
        screen->automatic_button->onClick.invoke();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }));
        QCOMPARE(m_fx.toasts(), QStringList{"Gateway is busy"});
        QVERIFY(m_fx.platform.callsNamed("openUrl").isEmpty());
        QVERIFY(screen->automatic_button->interactable());
    }

    // The column handled is the platform's answer to openUrl, and handed is how often openUrl must
    // be called. In the first row the link is passed on and the platform declines it; in the
    // others the platform would accept, so a count of 0 shows that the screen held the link back
    // itself.
    void paymentLinkNotOpenedSaysSo_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<int>("handed");
        QTest::newRow("no app takes it") << "upi://pay?pa=shop@upi&am=100" << false << 1;
        QTest::newRow("a script") << "javascript:alert(1)" << true << 0;
        QTest::newRow("a file") << "file:///etc/passwd" << true << 0;
        QTest::newRow("no link") << "" << true << 0;
    }
    void paymentLinkNotOpenedSaysSo() {
        QFETCH(QString, link);
        QFETCH(bool, handled);
        QFETCH(int, handed);
        // The buffer behind qPrintable lives until the end of this full expression, so the reply
        // has to be built inside it and not from a pointer kept for later.
        m_fx.peer.setJsonReply("/api/Plan/Place_Order_Upi_Gateway", orderReply(200, qPrintable(link)));
        m_fx.platform.setOpenUrlAnswer(handled);
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        chooseChip(screen, 0);
        screen->automatic_button->onClick.invoke();
        // The same toast ends each row, whichever step failed, so it serves as the signal that the
        // order has been dealt with.
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }));
        QCOMPARE(m_fx.toasts(), QStringList{"No app could open the payment link"});
        QCOMPARE(m_fx.platform.callsNamed("openUrl").size(), handed);
        QVERIFY(screen->automatic_button->interactable());
    }

    void manualPanelShowsAndCopiesTheOperatorsAddressOfItsQr_data() {
        QTest::addColumn<QString>("replied");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the reply's address") << "operator.now@upi"
                                             << "operator.now@upi";
        // open() stores shop.stored@upi before the scene opens, and an empty upi_id in the reply
        // must not overwrite it.
        QTest::newRow("a reply without one keeps the stored one") << ""
                                                                  << "shop.stored@upi";
    }
    void manualPanelShowsAndCopiesTheOperatorsAddressOfItsQr() {
        QFETCH(QString, replied);
        QFETCH(QString, shown);
        // Set before open(), as a whole object, because it takes the place of init()'s reply and
        // the picture address is still needed.
        m_fx.peer.setJsonReply("/api/Plan/get_qr",
                               {{"code", 200},
                                {"message", "ok"},
                                {"qr_image", (m_fx.peer.baseUrl() + "/qr.png").toStdString()},
                                {"upi_id", replied.toStdString()}});
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        chooseChip(screen, 0);
        openManual(screen);
        QCOMPARE(screen->UpiText->text(), shown);
        // The clipboard is compared with the label's expected text, so the player cannot be shown
        // one address and copy another.
        screen->copytext();
        QCOMPARE(m_fx.platform.clipboardText(), shown);
        QCOMPARE(m_fx.toasts(), QStringList{"Address Copied"});
    }

    // Each row spoils one condition and keeps the others valid, so the toast names the condition
    // under test.
    void manualProofIsRefusedWithoutAmountUtrOrAPicture_data() {
        QTest::addColumn<bool>("planChosen");
        QTest::addColumn<QString>("utr");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("toasts");
        const QByteArray png = testPng(4, 4);
        const QString missing = "Please upload the Screen Shot of your payment";
        // A file that is no picture is refused when it is picked, so the proof has none.
        const QStringList refused{QString::fromLatin1(account::ImageUtil::NotAPicture), missing};
        QTest::newRow("no utr") << true << "" << png << QStringList{"Please enter UTR Address"};
        QTest::newRow("no amount") << false << "UTR9" << png
                                   << QStringList{"Please choose an amount greater than 0"};
        QTest::newRow("no screenshot") << true << "UTR9" << QByteArray() << QStringList{missing};
        QTest::newRow("not a picture") << true << "UTR9" << QByteArray("%PDF-1.4 not a picture") << refused;
        // Six MiB of one repeated byte, refused with the same text as a file that is no picture.
        QTest::newRow("too large") << true << "UTR9" << QByteArray(6 * 1024 * 1024, '\x89') << refused;
        QTest::newRow("small file of a huge picture") << true << "UTR9" << hugePng() << refused;
    }
    void manualProofIsRefusedWithoutAmountUtrOrAPicture() {
        QFETCH(bool, planChosen);
        QFETCH(QString, utr);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, toasts);
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        if (planChosen)
            chooseChip(screen, 0);
        openManual(screen);
        // An empty file column means that nothing is picked at all. For a refused file pick()
        // still returns true, because the toast ends its wait.
        if (!file.isEmpty())
            QVERIFY(pick(screen, file));
        screen->utr_inputfield->setText(utr);
        screen->submitManualPayment();
        QCOMPARE(m_fx.toasts(), toasts);
        // Gives a proof sent in spite of the toast time to reach the peer, without which a count
        // of 0 would prove little.
        m_fx.settle();
        QCOMPARE(postCount(m_fx, "/api/Plan/addcash"), 0);
    }

    void manualProofSendsTheAmountShownAndClearsItsScreenshot() {
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        chooseChip(screen, 0);
        openManual(screen);
        QCOMPARE(screen->manual_amount_text->text(), QString("₹100.00"));
        QCOMPARE(screen->UpiText->text(), QString("shop@upi"));
        // Kept for the comparison below: the form must hold the base64 of exactly these file
        // bytes, so the picture is sent as picked and not encoded anew.
        const QByteArray png = testPng(6, 6);
        QVERIFY(pick(screen, png));
        QVERIFY(!screen->manual_ss_logo->activeSelf());
        screen->utr_inputfield->setText("UTR123");
        screen->submitManualPayment();
        QVERIFY(!screen->submit_button->interactable());
        // A second submit while the first is unanswered; the count of 1 below shows that it sends
        // nothing.
        screen->submitManualPayment();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }));

        QCOMPARE(m_fx.toasts(), QStringList{"Proof received"});
        QCOMPARE(postCount(m_fx, "/api/Plan/addcash"), 1);
        // The price goes out as the bare number 100, although the panel shows ₹100.00.
        QCOMPARE(AccountFixture::fields(firstPost(m_fx, "/api/Plan/addcash")),
                 (Fields{{"user_id", "1001"},
                         {"token", "session-1"},
                         {"utr", "UTR123"},
                         {"price", "100"},
                         {"ss_image", png.toBase64().toStdString()},
                         {"type", "0"}}));
        // After an accepted proof the panel closes, the upload logo returns and the cached picture
        // is emptied. If the cache kept its text, the next proof could go out with the old
        // screenshot.
        QVERIFY(!screen->manual_panel->activeSelf());
        QVERIFY(screen->manual_ss_logo->activeSelf());
        QVERIFY(account::SpriteManager::instance()->base64forimgmanualss.isEmpty());

        // The next proof needs its own screenshot, and sends the amount now chosen.
        chooseChip(screen, 2);
        // The panel was closed by the first proof, so this wait really depends on its opening
        // again.
        openManual(screen);
        QCOMPARE(screen->manual_amount_text->text(), QString("₹1000.00"));
        screen->utr_inputfield->setText("UTR124");
        screen->submitManualPayment();
        // The toast of the first proof is still in the list, so just the last one is compared.
        QCOMPARE(m_fx.toasts().last(), QString("Please upload the Screen Shot of your payment"));
    }

    void openingTheScreenClearsAnEarlierScreenshot() {
        account::SpriteManager* cache = account::SpriteManager::instance();
        QVERIFY(cache);
        // Stands for a picture left from an earlier visit; it must be in the cache before open()
        // for the check to mean anything.
        cache->base64forimgmanualss = QString::fromLatin1(testPng(2, 2).toBase64());
        QVERIFY(open());
        QVERIFY(cache->base64forimgmanualss.isEmpty());
    }

    void historyShowsEachDepositWithItsStatus() {
        Json entries = Json::array();
        // Status 0, 1 and 2 read as Pending, Success and Rejected. The times cover both ends of
        // the 12-hour clock: 00:05 becomes 12:05 AM and 12:00 becomes 12:00 PM. Entry 4 has its
        // date in another form, and entry 5 is well formed again to show that rows stop there and
        // do not merely skip one.
        for (const auto& [id, price, status, date] : {std::tuple{"1", "100", "0", "2024-03-05 19:30:00"},
                                                      {"2", "500", "1", "2024-12-25 00:05:00"},
                                                      {"3", "50", "2", "2024-01-09 12:00:00"},
                                                      {"4", "70", "1", "05/03/2024"},
                                                      {"5", "80", "1", "2024-01-09 12:00:00"}})
            entries.push_back({{"id", id}, {"price", price}, {"status", status}, {"added_date", date}});
        m_fx.peer.setJsonReply("/api/User/purchase_history",
                               {{"message", "ok"}, {"purchase_history", entries}, {"code", 200}});
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        screen->clickPurchaseTransactionsButton();
        QVERIFY(m_fx.stepUntil([&] { return screen->instantiatedHistory.size() == 3; }));
        // The wait ends as soon as three rows exist, so further time is needed to catch a fourth
        // that would follow.
        m_fx.settle();
        QStringList rows;
        for (const auto& row : screen->instantiatedHistory)
            rows << row->id->text() + "|" + row->pricce->text() + "|" + row->date->text() + "|" +
                        row->status->text();
        // A date in another form ends the list at its row.
        QCOMPARE(rows, (QStringList{"1|₹100.00|05-Mar-24\n07:30 PM|Pending",
                                    "2|₹500.00|25-Dec-24\n12:05 AM|Success",
                                    "3|₹50.00|09-Jan-24\n12:00 PM|Rejected"}));
        QVERIFY(!screen->add_cash_panel_obj[0]->activeSelf());
    }

    void longHistoryScrollsWithinItsPanel() {
        Json entries = Json::array();
        for (int id = 1; id <= 40; ++id)
            entries.push_back({{"id", std::to_string(id)},
                               {"price", "100"},
                               {"status", "1"},
                               {"added_date", "2024-03-05 19:30:00"}});
        m_fx.peer.setJsonReply("/api/User/purchase_history",
                               {{"message", "ok"}, {"purchase_history", entries}, {"code", 200}});
        wallet::PaymentManager* screen = open();
        QVERIFY(screen);
        screen->clickPurchaseTransactionsButton();
        QVERIFY(m_fx.stepUntil([&] { return screen->instantiatedHistory.size() == 40; }));
        m_fx.settle();
        engine::GameObject* rows = screen->transaction_parent.get();
        // The parent is the visible window of the list; the rows object inside it is the part that
        // grows and moves.
        const QRect list = imageRect(rows->parent());
        // Makes sure that the rows really overflow, since the drawing check below would pass
        // trivially with a short list.
        QVERIFY(imageRect(rows).height() > 3 * list.height());

        // Forty rows reach far below the panel, and draw only inside their list.
        const QImage shown = engine::ScenePainter::render();
        // Hiding the rows between two renders isolates their pixels: whatever differs was drawn by
        // them. They are shown again before the positions are read.
        rows->setActive(false);
        const QImage without = engine::ScenePainter::render();
        rows->setActive(true);
        QVERIFY(differ(shown, without, list, true));
        // The area is widened by one pixel on each side, so rounding at the list's edge does not
        // count as drawing outside.
        QVERIFY(!differ(shown, without, list.adjusted(-1, -1, 1, 1), false));

        // The first deposit shows; the wheel over the list brings the last one in and takes the first out.
        const auto inList = [&](int index) {
            return list.contains(
                imageRect(screen->instantiatedHistory[std::size_t(index)]->gameObject()).center());
        };
        QVERIFY(inList(0) && !inList(39));
        // One large step, meant to reach the end of forty rows at once. The pointer has to be over
        // the list for the wheel to reach it.
        engine::Input::pointerScroll(centreOf(rows->parent()), {0, -100});
        m_fx.settle(0.1);
        QVERIFY(inList(39) && !inList(0));
        // Ids start at 1 and indexes at 0, so the last row, 39, is deposit 40.
        QCOMPARE(screen->instantiatedHistory[39]->id->text(), QString("40"));
    }

    void guestSeesAnEmptyScreen() {
        // Overwrites the name stored by init(); id and token stay the same, so the name alone
        // makes this player a guest.
        signInForWallet("Guest42");
        // No chips are expected, and waiting for three of them would make open() return null.
        wallet::PaymentManager* screen = open(false);
        QVERIFY(screen);
        m_fx.settle();
        QVERIFY(m_fx.posts().empty());
        QVERIFY(screen->content->children().empty());
    }

private:
    // Returns null when the scene does not open, the controller is missing or the chips do not
    // arrive in time, so callers check the result before use. The count of 3 is the number of
    // plans in plansReply() and has to change with it.
    wallet::PaymentManager* open(bool waitForChips = true) {
        engine::PreferenceStore::setString("MyUPIAddress", "shop.stored@upi");
        if (!m_fx.openScene("AddCash"))
            return nullptr;
        auto* screen = controllerAt<wallet::PaymentManager>(m_fx, "Canvas/PaymentManager");
        if (screen && waitForChips &&
            !m_fx.stepUntil([&] { return screen->content->children().size() == 3; }))
            return nullptr;
        return screen;
    }

    // The index follows the order on screen, not that of the reply: 0 is plan 1, 1 is plan 5 and 2
    // is plan 9.
    void chooseChip(wallet::PaymentManager* screen, int index) {
        screen->content->children()
            .at(std::size_t(index))
            ->getComponent<wallet::ChipUI>()
            ->chipButton->onClick.invoke();
    }

    void openManual(wallet::PaymentManager* screen) {
        screen->openManual();
        // A failing QVERIFY returns from this helper alone: the test is marked as failed, but its
        // caller runs on.
        QVERIFY(m_fx.stepUntil([&] { return screen->manual_panel->activeSelf(); }));
    }

    // A few kilobytes that decode to 5600 x 5600: refused from its header, never decoded whole.
    static QByteArray hugePng() {
        // One bit a pixel keeps the raw image at 3,920,000 bytes here, where 32 bits a pixel would
        // take 125,440,000.
        QImage image(5600, 5600, QImage::Format_Mono);
        // A new QImage holds undefined pixels; one even value is also what lets the PNG shrink so
        // far.
        image.fill(0);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Writes the bytes to a file and plays the platform's picker handing it over. True means that
    // the screen has reacted, not that it took the picture. Call it with an empty cache and no
    // toast showing, because either one would end the wait at once.
    bool pick(wallet::PaymentManager* screen, const QByteArray& bytes) {
        const QString path = m_pictures.filePath(QStringLiteral("shot%1").arg(++m_picked));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        // Closing flushes the data, so the screen reads a complete file when it gets the path.
        file.close();
        screen->onUpdateScreenShotButtonClick("manual_ss");
        if (!m_fx.platform.finishPick(path))
            return false;
        // Taken, or refused with a toast.
        return m_fx.stepUntil([this] {
            return !account::SpriteManager::instance()->base64forimgmanualss.isEmpty() ||
                   !m_fx.toasts().isEmpty();
        });
    }

    AccountFixture m_fx;
    QTemporaryDir m_pictures;
    // Counts on through all tests, so each pick gets a file name of its own: shot1, shot2 and so
    // on.
    int m_picked = 0;
};

// The scenes are rendered and hold text, which needs a GUI application object. The moc output is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAddCash)
#include "tst_AddCash.moc"
