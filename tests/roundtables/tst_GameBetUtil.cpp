/*
 * Runs the betting helpers on small scenes built by hand and checks what they leave behind. The
 * chip tests share one rack: init() fills it with chips of 10, 50, 100 and 500, the helpers change
 * its buttons, glows, selection and bet amount, and interactable() turns the buttons into a string
 * of flags to compare. The tests of names, table chips, landing spots and status records bring
 * their own input and leave the rack alone.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/ChipLanding.h"
#include "roundtables/ChipRack.h"
#include "roundtables/GameBetUtil.h"

#include <QtTest>

using roundtables::ChipRack;
using roundtables::GameBetUtil;

// The chip buttons' enabling by balance, the chip name values, the thinning of the table chips and the
// status record's reading.
class TestGameBetUtil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row as well as each plain test, so no selection or glow
    // carries over. The rack is replaced before it is filled, because cleanup() resets the engine
    // alone and the last test's entries would otherwise stay at the front.
    void init() {
        m_engine = std::make_unique<engine::Engine>();
        m_rack = ChipRack{};
        for (const char* value : {"10", "50", "100", "500"}) {
            engine::GameObject* chip = engine::GameObject::create(value);
            // Button and glow are added in the same pass so that one index means one chip in both
            // lists; index 2 is the 100 chip.
            m_rack.buttons.emplace_back(chip->addComponent<engine::Button>());
            engine::ParticleSystem::Settings quiet;
            // The glows start dark, so one found playing later was lit by the helper under test.
            quiet.playOnAwake = false;
            m_rack.glows.emplace_back(chip->addComponent<engine::ParticleSystem>(quiet));
        }
    }
    void cleanup() { m_engine.reset(); }

    // The flag at place i of "enabled" is for chip i, and "selected" is the index expected after
    // the update. A bet amount of 0 marks the row where no chip can be paid for.
    void chipsFollowTheBalance_data() {
        QTest::addColumn<QString>("wallet");
        QTest::addColumn<int>("selectedBefore");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("betAmount");
        QTest::newRow("nothing affordable") << "9.5" << 0 << "1000" << 0 << "0";
        // 150 pays for 10, 50 and 100 but not 500, hence 1110; the selection drops from index 3 to
        // the dearest chip still affordable, index 2, and the bet becomes 100.
        QTest::newRow("selection above the balance") << "150" << 3 << "1110" << 2 << "100";
        QTest::newRow("selection affordable") << "1000" << 1 << "1111" << 1 << "50";
        // A chip that costs the whole balance stays enabled.
        QTest::newRow("balance equal to a chip") << "50" << 1 << "1100" << 1 << "50";
    }
    void chipsFollowTheBalance() {
        QFETCH(QString, wallet);
        QFETCH(int, selectedBefore);
        QFETCH(QString, enabled);
        QFETCH(int, selected);
        QFETCH(QString, betAmount);
        m_rack.select(selectedBefore);
        GameBetUtil::updateButtonInteractability(wallet, m_rack, true);
        QCOMPARE(interactable(), enabled);
        QCOMPARE(m_rack.selected, selected);
        QCOMPARE(m_rack.betAmount, betAmount);
        if (betAmount != "0")
            QVERIFY(m_rack.glows[selected]->isPlaying());
        // A second run with the same balance keeps the glow lit.
        GameBetUtil::updateButtonInteractability(wallet, m_rack, true);
        // A second click on a lit chip puts its glow out, so an update that merely repeated the
        // click would fail here.
        if (betAmount != "0")
            QVERIFY(m_rack.glows[selected]->isPlaying());
    }

    // The balance would pay for all four chips, so the flags can only be 0000 because of the last
    // argument.
    void beforeTheFirstTickEveryChipIsOff() {
        GameBetUtil::updateButtonInteractability("5000", m_rack, false);
        QCOMPARE(interactable(), QString("0000"));
        for (const auto& glow : m_rack.glows)
            QVERIFY(!glow->isPlaying());
    }

    // The good balance first sets the flags to 1111 and the selection to the 100 chip, so there is
    // a state to lose when "abc" is refused.
    void aBalanceThatIsNoNumberChangesNothing() {
        GameBetUtil::updateButtonInteractability("1000", m_rack, true);
        m_rack.select(2);
        // The expected warning has to be announced before the call that logs it; Qt Test also
        // fails the test if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "Invalid wallet amount.");
        GameBetUtil::updateButtonInteractability("abc", m_rack, true);
        QCOMPARE(interactable(), QString("1111"));
        QCOMPARE(m_rack.betAmount, QString("100"));
    }

    // One glow is lit at a time: tapping chip 2 puts out chip 1, tapping chip 2 again leaves none,
    // which currentGlow records as -1.
    void aSecondTapPutsTheGlowOut() {
        GameBetUtil::onButtonClickParticle(1, m_rack);
        QVERIFY(m_rack.glows[1]->isPlaying());
        GameBetUtil::onButtonClickParticle(2, m_rack);
        QVERIFY(!m_rack.glows[1]->isPlaying());
        GameBetUtil::onButtonClickParticle(2, m_rack);
        QVERIFY(!m_rack.glows[2]->isPlaying());
        QCOMPARE(m_rack.currentGlow, -1);
    }

    void integerFromString_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        // The digits are joined across the letters between them: 1, 0 and 0 make 100. Without
        // digits the result is 0, and a number beyond int stops at INT_MAX.
        QTest::newRow("digits among letters") << "Coin1x0y0" << 100;
        QTest::newRow("no digits") << "Coin" << 0;
        QTest::newRow("too large") << "99999999999" << INT_MAX;
    }
    void integerFromString() {
        QFETCH(QString, name);
        QFETCH(int, value);
        QCOMPARE(GameBetUtil::getIntegerFromString(name), value);
    }

    void thinningKeepsTwoInThree_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("left");
        // The names are the starting places, so the list tells which chips went: of 0 to 5, 0 and
        // 2 are taken and the others keep their order. A lone chip is kept.
        QTest::newRow("six") << 6 << QStringList{"1", "3", "4", "5"};
        QTest::newRow("one") << 1 << QStringList{"0"};
        QTest::newRow("none") << 0 << QStringList{};
    }
    void thinningKeepsTwoInThree() {
        QFETCH(int, count);
        QFETCH(QStringList, left);
        std::vector<engine::Ref<engine::GameObject>> chips;
        for (int i = 0; i < count; ++i)
            chips.emplace_back(engine::GameObject::create(QString::number(i)));
        GameBetUtil::thinChips(chips);
        QStringList names;
        for (const auto& chip : chips)
            names.push_back(chip->name());
        QCOMPARE(names, left);
    }

    // A 200 x 100 area with its texts: chips of radius 10 lie where no text is, or anywhere on the area
    // when the texts fill it.
    void chipsLieClearOfTheTexts_data() {
        // "room" is where a chip's centre may lie, measured from the middle of the area; a null
        // rectangle means that the texts leave no room.
        QTest::addColumn<QList<QRectF>>("texts");
        QTest::addColumn<QRectF>("room");
        QTest::newRow("no text: the whole area less the radius")
            << QList<QRectF>{} << QRectF(-90, -40, 180, 80);
        // The title takes y from 20 to 50, leaving -50 to 20; less the radius at both ends that is
        // -40 to 10, a height of 50.
        QTest::newRow("a title over the width: below it")
            << QList<QRectF>{QRectF(-100, 20, 200, 30)} << QRectF(-90, -40, 180, 50);
        // Beside the name and above the row, x from 0 to 100 and y from -10 to 50 stay free; less
        // the radius, 10 to 90 and 0 to 40.
        QTest::newRow("a row and a short name beside it: what is left")
            << QList<QRectF>{QRectF(-100, -50, 200, 40), QRectF(-100, -10, 100, 60)} << QRectF(10, 0, 80, 40);
        QTest::newRow("a text over the whole area: anywhere")
            << QList<QRectF>{QRectF(-100, -50, 200, 100)} << QRectF();
    }
    void chipsLieClearOfTheTexts() {
        QFETCH(QList<QRectF>, texts);
        QFETCH(QRectF, room);
        engine::GameObject* area =
            engine::GameObject::create("Area", nullptr, engine::GameObject::TransformKind::Rect);
        area->rectTransform()->setSizeDelta({200, 100});
        for (const QRectF& place : texts) {
            engine::GameObject* text =
                engine::GameObject::create("Text", area, engine::GameObject::TransformKind::Rect);
            text->rectTransform()->setSizeDelta(QVector2D(float(place.width()), float(place.height())));
            text->rectTransform()->setAnchoredPosition(QVector2D(place.center()));
            text->addComponent<engine::Text>();
        }
        const std::vector<QRectF> parts = roundtables::ChipLanding::freeParts(area->rectTransform(), 10.0f);
        QCOMPARE(parts.empty(), room.isNull());
        const QRectF anywhere = room.isNull() ? area->rectTransform()->rect() : room;
        // The spots are random, so many are drawn; the 0.01 of slack allows for float rounding.
        for (int i = 0; i < 100; ++i) {
            const QVector3D spot = GameBetUtil::getRandomPositionInCollider(area->rectTransform(), 10.0f);
            QVERIFY2(anywhere.adjusted(-0.01, -0.01, 0.01, 0.01).contains(QPointF(spot.x(), spot.y())),
                     qPrintable(QStringLiteral("%1, %2").arg(spot.x()).arg(spot.y())));
        }
    }

    // The round id comes as a string in two rows and as a number in the last, and must read as "7"
    // in all three. Only status "0" is open, and a payload without game_cards gives an empty list.
    void statusRecordsRead_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("betting, no cards")
            << QByteArray(R"({"game_data":[{"id":"7","status":"0","main_card":"RPK"}]})") << "0" << true
            << QStringList{};
        QTest::newRow("closed with the draw")
            << QByteArray(
                   R"({"game_data":[{"id":"7","status":"1","winning":"1"}],"game_cards":[{"card":"BL2"},{"card":"rs10"}]})")
            << "1" << false << QStringList{"BL2", "rs10"};
        QTest::newRow("any other status is closed")
            << QByteArray(R"({"game_data":[{"id":7,"status":"2"}]})") << "2" << false << QStringList{};
    }
    void statusRecordsRead() {
        QFETCH(QByteArray, payload);
        QFETCH(QString, status);
        QFETCH(bool, open);
        QFETCH(QStringList, cards);
        const auto read = roundtables::readAndarBaharStatus(records::Json::parse(payload.toStdString()));
        // A failed check returns from the test, so the reads below are not reached without a
        // record.
        QVERIFY(read);
        QCOMPARE(read->roundId, QString("7"));
        QCOMPARE(read->status, status);
        QCOMPARE(read->bettingOpen(), open);
        QCOMPARE(read->cards, cards);
    }

    void aStatusThatIsNoObjectIsNotRead() {
        QVERIFY(!roundtables::readAndarBaharStatus(records::Json::parse("[1,2]")));
    }

private:
    // Gives one character per button in rack order, so a single comparison shows which chip is
    // wrong.
    QString interactable() const {
        QString flags;
        for (const auto& button : m_rack.buttons)
            flags += button->interactable() ? '1' : '0';
        return flags;
    }

    std::unique_ptr<engine::Engine> m_engine;
    ChipRack m_rack;
};

QTEST_GUILESS_MAIN(TestGameBetUtil)
#include "tst_GameBetUtil.moc"
