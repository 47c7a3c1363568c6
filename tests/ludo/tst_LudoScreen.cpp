/*
 * Plays the offline Ludo scene from its dashboard and compares what the object tree shows with the
 * state of the LudoTable behind it. Each test starts with the scene loaded and 100 coins, acts
 * through the dashboard, tutorial and screen components or a button's onClick, and steps GameTime
 * until the effect is due. A mode whose tutorial is pending shows the board only after
 * EndTutorial(), so tests either call that or store the tutorial as seen first. Results are read
 * by path, from the table and from PreferenceStore. The helpers look everything up again on each
 * call, so they still work after the scene is replaced.
 */
#include "core/audio/AudioManager.h"
#include "core/audio/AudioUtil.h"
#include "core/scenes/GameSelection.h"
#include "core/scenes/SceneLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/LudoBoard.h"
#include "ludo/LudoScenes.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "ludo/screen/BoardGeometry.h"
#include "ludo/screen/BoardManagerOffline.h"
#include "ludo/screen/BoardRotateManagerOffline.h"
#include "ludo/screen/LudoArt.h"
#include "ludo/screen/LudoNumberGsNewOffline.h"
#include "ludo/shell/DashBoardManagerOffline.h"
#include "ludo/shell/FTUEManagerOffline.h"
#include "ludo/shell/LudoOfflineScene.h"
#include "support/TableFixture.h"

#include <QtTest>

#include <cmath>

using namespace ludo;

// The Ludo scene in the process, on game time stepped by hand: whole games in each mode from the dashboard
// to the result board, with every token drawn where the rules have it and the coins settled.
class TestLudoScreen : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    // Runs once for the whole class, so the tests share one peer; if it does not start, its own
    // error text becomes the failure message.
    void initTestCase() { QVERIFY2(startPeer(QString(64, u'a')), qPrintable(m_peer.lastError())); }

    // Qt Test calls this before each test and each data row, so no row sees the coins or the board
    // of the one before. The board's rotation is static and outlives a scene, which is why it is
    // reset here before loading and again in cleanup().
    void init() {
        BoardRotateManagerOffline::resetRotation();
        setUp({{"name", "Asha"}, {"wallet", "100.50"}});
        registerScenes(m_engine->scenes());
        // The load is asynchronous, so the dashboard's appearance marks its end. Up to 2 s of game
        // time are allowed.
        m_engine->scenes().loadDownloadableSceneAsync(LudoOfflineScene::Key);
        QVERIFY(GameTime::stepUntil([this] { return dashboard() != nullptr; }, 2.0));
        GameTime::stepFrames(2);
    }

    void cleanup() {
        tearDown();
        BoardRotateManagerOffline::resetRotation();
    }

    // The fees stay within the 100 whole coins of the 100.50 wallet. The last row spends them all,
    // so a loss there ends at 0 and a win among four at 400.
    void aWholeGame_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("fee");
        QTest::newRow("classic, two") << "CLASSIC" << 2 << 10;
        QTest::newRow("classic, four") << "CLASSIC" << 4 << 10;
        QTest::newRow("dice, two") << "DICE" << 2 << 50;
        QTest::newRow("number, four") << "NUMBER" << 4 << 100;
    }

    // Takes one game through the dashboard, the tutorial, every turn and the result board. Coins
    // are checked at each stage, to show that the fee goes when play begins and not when the fee
    // button is pressed.
    void aWholeGame() {
        QFETCH(QString, mode);
        QFETCH(int, players);
        QFETCH(int, fee);
        // A first start: the whole coins of the wallet, every mode's tutorial pending.
        QCOMPARE(stored("Totalchips"), 100);
        dashboard()->ClickOnGameModeButton(mode);
        dashboard()->ClickOnPlayerButton(players);
        dashboard()->ClickOnPLayButton(fee);
        engine::GameObject* tutorial = find("Canvas/FTUE");
        QVERIFY(tutorial->activeSelf());
        QVERIFY(!find("Canvas/GamePlay")->activeSelf());
        QCOMPARE(stored("Totalchips"), 100);
        // Ending the tutorial is what starts the game: the board appears, the fee is taken and the
        // game is counted. The stored "false" then marks this mode's tutorial as seen.
        find("Canvas/FTUEManager")->getComponent<FTUEManagerOffline>()->EndTutorial();
        QCOMPARE(engine::PreferenceStore::getString(FTUEManagerOffline::tutorialKey(dashboard()->mode())),
                 QString("false"));
        QVERIFY(find("Canvas/GamePlay")->activeSelf());
        QCOMPARE(stored("Totalchips"), 100 - fee);
        QCOMPARE(stored("gamePlayed"), 1);

        // Seat 1 of a two-seat game sits opposite the user.
        QCOMPARE(screen()->positionOfSeat(1), players == 2 ? 2 : 1);
        // Position 1 has a player only among four. With two, seat 1 is shown at position 2 and the
        // panel between stays hidden.
        QCOMPARE(find("Canvas/GamePlay/Players/Player1")->activeSelf(), players == 4);

        // The result panel and the settled coins are read right after this, so it returns only
        // once the panel is showing as well as the table finished.
        playToTheEnd();
        QVERIFY(find("Canvas/GamePlay/WinPanel")->activeSelf());
        const BattleFinishData& result = table().battleFinish();
        QCOMPARE(int(result.payload.players.size()), players);
        // The board has four rows whatever the number of players. With two players, rows 0 and 1
        // show and rows 2 and 3 are hidden.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(find(QString("Canvas/GamePlay/WinPanel/Box/Row%1").arg(row))->activeSelf(),
                     row < players);
        // Entry 0 is the user's own result, and exactly the one heading that matches it may show.
        const QString own = result.payload.players[0].winType;
        QCOMPARE(find("Canvas/GamePlay/WinPanel/Box/YouWin")->activeSelf(), own == "win");
        QCOMPARE(find("Canvas/GamePlay/WinPanel/Box/YouLose")->activeSelf(), own == "loss");
        QCOMPARE(find("Canvas/GamePlay/WinPanel/Box/GameTie")->activeSelf(), own == "tie");
        // A winner gets every player's fee and a tie gives the own fee back. With two players at a
        // fee of 10, a win ends at 100 - 10 + 20 = 110, a tie at 100 and a loss at 90.
        const int paid = own == "win" ? fee * players : own == "tie" ? fee : 0;
        QCOMPARE(stored("Totalchips"), 100 - fee + paid);
        // A win or a loss raises just one of the two counters; a tie raises neither, although
        // gamePlayed has already counted the game.
        QCOMPARE(stored("gameWon") + stored("gameLoss"), own == "tie" ? 0 : 1);
    }

    // The balance is checked before anything else happens: 500 against 100 coins brings the alert,
    // and neither the tutorial nor the board opens behind it.
    void aFeeAboveTheCoinsTakesNothing() {
        dashboard()->ClickOnGameModeButton("DICE");
        dashboard()->ClickOnPLayButton(500);
        QVERIFY(find("Canvas/BalanceAlert")->activeSelf());
        QVERIFY(!find("Canvas/FTUE")->activeSelf());
        QVERIFY(!find("Canvas/GamePlay")->activeSelf());
        QCOMPARE(stored("Totalchips"), 100);
        QCOMPARE(stored("gamePlayed"), 0);
        // Closing the alert leaves the player in the lobby, where a smaller fee can be picked.
        dashboard()->closeBalanceAlert();
        QVERIFY(find("Canvas/DashBoard/LobbySelect")->activeSelf());
    }

    // A fee equal to the coins is taken whole; a seen tutorial does not come back.
    void aFeeOfAllTheCoinsAndASeenTutorial() {
        // "false" is the value EndTutorial() stores, so this mode now counts as seen and the fee
        // button goes straight to the board.
        engine::PreferenceStore::setString("diceFTUE", "false");
        dashboard()->ClickOnGameModeButton("DICE");
        dashboard()->ClickOnPLayButton(100);
        QVERIFY(!find("Canvas/FTUE")->activeSelf());
        QVERIFY(find("Canvas/GamePlay")->activeSelf());
        // The balance check lets equality through: 100 - 100 = 0.
        QCOMPARE(stored("Totalchips"), 0);
    }

    // Yellow in the user's corner, then red, green and blue clockwise, on the yards and the tokens; the
    // choice holds for the next visit of the scene.
    void aChosenColourTakesTheUsersCorner() {
        find("Canvas/DashBoard/SettingPanel")->setActive(true);
        tap("Canvas/DashBoard/SettingPanel/BoardColor/yellow");
        // The colours keep their cyclic order and only the start moves: corner c shows colour (2 +
        // c) % 4, so corners 0 to 3 show 2, 3, 0 and 1.
        const QColor expected[] = {LudoArt::cornerColor(2), LudoArt::cornerColor(3), LudoArt::cornerColor(0),
                                   LudoArt::cornerColor(1)};
        for (int corner = 0; corner < 4; ++corner)
            QCOMPARE(find(QString("Canvas/GamePlay/Board/Yard%1").arg(corner))
                         ->getComponent<engine::Image>()
                         ->color(),
                     expected[corner]);
        // The chosen index is read through a static call, with no scene object involved.
        QCOMPARE(BoardManagerOffline::playerColor(), 2);
        // Choosing green puts colour 0 back in corner 0, so a second choice counts from the built
        // order and not from the order yellow left behind.
        tap("Canvas/DashBoard/SettingPanel/BoardColor/green");
        QCOMPARE(find("Canvas/GamePlay/Board/Yard0")->getComponent<engine::Image>()->color(),
                 LudoArt::cornerColor(0));
    }

    // With n presses, the panel of position p stands at place (p + n) % 4. After two presses
    // position 3 is at (3 + 2) % 4 = 1, the top left.
    void theRotationTurnsTheCornersRound_data() {
        QTest::addColumn<int>("presses");
        // Where each position's panels stand: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
        QTest::addColumn<QList<int>>("places");
        QTest::newRow("one") << 1 << QList<int>{1, 2, 3, 0};
        QTest::newRow("two") << 2 << QList<int>{2, 3, 0, 1};
        QTest::newRow("three") << 3 << QList<int>{3, 0, 1, 2};
        QTest::newRow("four, as built") << 4 << QList<int>{0, 1, 2, 3};
    }

    // Uses four players so that each position has a seat, then presses the rotate button and
    // checks three things: the board has turned, the panels have moved to the next corners, and
    // panels and tokens are still upright.
    void theRotationTurnsTheCornersRound() {
        QFETCH(int, presses);
        QFETCH(QList<int>, places);
        dashboard()->ClickOnGameModeButton("DICE");
        dashboard()->ClickOnPlayerButton(4);
        dashboard()->ClickOnPLayButton(10);
        find("Canvas/FTUEManager")->getComponent<FTUEManagerOffline>()->EndTutorial();
        GameTime::stepFrames(2);
        // Indexed by position, so that each info panel can be checked together with the player
        // panel of the same corner.
        const char* const infoPanels[] = {"Green", "Blue", "Yellow", "Red"};
        const auto playerAt = [this](int position) {
            return find(QString("Canvas/GamePlay/Players/Player%1").arg(position))->rectTransform();
        };
        const auto infoAt = [&](int position) {
            return find(QString("Canvas/GamePlay/%1InfoPanel").arg(infoPanels[position]))->rectTransform();
        };
        // The layout is noted before the first press, so the test compares places with each other
        // and depends on no pixel numbers.
        QList<QVector2D> built;
        QList<QVector2D> builtInfo;
        for (int position = 0; position < 4; ++position) {
            built << playerAt(position)->anchoredPosition();
            builtInfo << infoAt(position)->anchoredPosition();
        }
        for (int press = 0; press < presses; ++press)
            tap("Canvas/GamePlay/TopBar/RotateButton");

        // The count wraps round: a fourth press gives 0 quarter turns, the same as a board never
        // turned.
        QCOMPARE(BoardRotateManagerOffline::quarterTurns(), presses % 4);
        // A quarter clockwise a press: the bottom left corner goes to the top left.
        const QVector3D corner =
            find("Canvas/GamePlay/Board")->transform()->localRotation().rotatedVector({-1, -1, 0});
        // Indexed by quarter turns. The starting corner (-1, -1) goes to (-1, 1) after one press
        // and (1, 1) after two. The tolerance below absorbs the float rounding of the quaternion.
        const QVector3D expectedCorner[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        QVERIFY((corner - expectedCorner[presses % 4]).length() < 1e-4f);
        for (int position = 0; position < 4; ++position) {
            // Player and info panels trade places but must not turn themselves, or their text
            // would lie on its side.
            QCOMPARE(playerAt(position)->anchoredPosition(), built[places[position]]);
            QCOMPARE(infoAt(position)->anchoredPosition(), builtInfo[places[position]]);
            QVERIFY(playerAt(position)->rotation().isIdentity());
            for (int token = 0; token < LudoBoard::tokensPerSeat; ++token) {
                // Tokens are children of the turning board, so each has to be turned back against
                // it. An upright token keeps its x axis pointing right, which puts the x of the
                // rotated vector close to 1; a quarter turn would put it near 0.
                const QQuaternion upright =
                    find(QString("Canvas/GamePlay/Board/Tokens/Token%1_%2").arg(position).arg(token))
                        ->transform()
                        ->rotation();
                QVERIFY2(upright.rotatedVector({1, 0, 0}).x() > 0.9999f, qPrintable(QString::number(token)));
            }
        }
    }

    // Two separate settings decide on sound, and an emoji is heard only with both on. Two rows
    // switch off one setting each.
    void anEmojiSoundsWhenSoundIsOn_data() {
        QTest::addColumn<QString>("gameSound");
        QTest::addColumn<QString>("clientSound");
        QTest::addColumn<bool>("sounds");
        QTest::newRow("both on") << "On"
                                 << "on" << true;
        QTest::newRow("the game's sound off") << "Off"
                                              << "on" << false;
        QTest::newRow("the client's sound off") << "On"
                                                << "" << false;
    }

    // Swaps in a backend that notes each audio call as a line of text, so playing a clip can be
    // checked without a sound device.
    void anEmojiSoundsWhenSoundIsOn() {
        QFETCH(QString, gameSound);
        QFETCH(QString, clientSound);
        QFETCH(bool, sounds);
        engine::RecordingAudioBackend audio;
        engine::AudioBackend::install(&audio);
        core::AudioUtil::clearCache();
        // The scene under test brings no audio service here, so one is built by hand with its own
        // music source as a child.
        engine::GameObject* service = engine::GameObject::create("AudioManager");
        service->addComponent<core::AudioManager>()->bgAudioSource =
            engine::GameObject::create("BackgroundMusic", service)->addComponent<engine::AudioSource>();
        // Both settings are stored before the game starts and before any emoji is tapped.
        engine::PreferenceStore::setString("isSound", gameSound);
        engine::PreferenceStore::setString("sound", clientSound);
        dashboard()->ClickOnGameModeButton("DICE");
        dashboard()->ClickOnPLayButton(10);
        find("Canvas/FTUEManager")->getComponent<FTUEManagerOffline>()->EndTutorial();
        GameTime::stepFrames(2);
        // Drops whatever was played while the game opened, leaving only the calls the emojis
        // cause.
        audio.clearCalls();

        // Two different emojis are tapped, to show that the clip follows the number of the button.
        for (int emoji : {3, 6}) {
            tap(QString("Canvas/GamePlay/EmojiPanel/Box/Emoji%1").arg(emoji));
            GameTime::stepFrames(3);
            QCOMPARE(audio.lines().contains(QString("play :/Audio/emoji-%1.wav").arg(emoji)), sounds);
        }
        // Counts the emoji plays as a whole: exactly one for each tap, so an emoji that sounded
        // twice or set off another clip would show up here.
        QCOMPARE(audio.lines().filter(QRegularExpression("^play .*emoji-")).size(), sounds ? 2 : 0);
        // The service goes first, and a frame passes, while the backend is still installed. The
        // backend is a local of this function, so it is uninstalled last.
        engine::Object::destroy(service);
        GameTime::stepFrames(1);
        engine::AudioBackend::install(nullptr);
    }

    // The Ludo entry of the game selection: its packaged scene opens the Ludo scene through the loader.
    void theEntrySceneOpensLudo() {
        keepServices<core::SceneLoader>();
        // The flag behind this reset decides which entry scene opens: the first opening goes
        // through LoginSplash, later ones through MenuScene. It is static, so it is cleared to
        // make the next call a first one.
        core::GameSelection::resetLudoLoaded();
        GameTime::stepFrames(1);
        core::GameSelection().openLudo();
        // init() has already loaded a dashboard, so waiting for a dashboard alone would be met at
        // once. The test therefore waits for the entry scene to appear, and then for it to be gone
        // with a dashboard in place.
        QVERIFY(GameTime::stepUntil([this] { return find("LoginSplash") != nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil([this] { return find("LoginSplash") == nullptr && dashboard(); }, 10.0));
        // The second call, with nothing reset between, must take the MenuScene way.
        core::GameSelection().openLudo();
        QVERIFY(GameTime::stepUntil([this] { return find("MenuScene") != nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil([this] { return find("MenuScene") == nullptr && dashboard(); }, 10.0));
    }

    // The tutorial still comes first in this mode, but ending it neither takes coins nor counts a
    // game, unlike a start through a fee button.
    void passAndPlayTakesNoFee() {
        dashboard()->ClickOnGameModeButton("NUMBER");
        dashboard()->CLickOnPassNPlayButton();
        find("Canvas/FTUEManager")->getComponent<FTUEManagerOffline>()->EndTutorial();
        QVERIFY(table().isPassAndPlay());
        QCOMPARE(stored("Totalchips"), 100);
        QCOMPARE(stored("gamePlayed"), 0);
    }

    // The start countdown closes the exit question and keeps it shut until the first turn; the player's own
    // turn closes the leave confirmation and the help.
    void theDialogsGiveWayToTheGame() {
        // With the tutorial seen, the fee button leads directly into the countdown that the next
        // checks need.
        engine::PreferenceStore::setString("diceFTUE", "false");
        dashboard()->ClickOnGameModeButton("DICE");
        dashboard()->ClickOnPLayButton(10);
        QCOMPARE(table().phase(), LudoTable::Phase::Countdown);
        engine::GameObject* exit = find("Canvas/GamePlay/ExitPanel");
        engine::GameObject* leave = find("Canvas/GamePlay/LeavePanel");
        engine::GameObject* help = find("Canvas/GamePlay/HelpPanel");
        auto* back = find("Canvas/GamePlay/TopBar/BackButton")->getComponent<engine::Button>();
        screen()->OnClickBackBtn();
        // Gives the dialog time to open fully before the countdown closes it.
        GameTime::stepSeconds(0.3);
        QVERIFY(exit->activeSelf());
        QVERIFY(GameTime::stepUntil([&] { return !exit->activeSelf(); }, 1.5));
        // The question stays shut because the button that opens it is disabled until the first
        // turn.
        QVERIFY(!back->interactable());

        // The own roll is the first moment at which the user can act, and the back button must
        // work again by then.
        QVERIFY(GameTime::stepUntil([this] { return ownDiceWaits(); }, 30.0));
        QVERIFY(back->interactable());
        // The turn passes to the other seat; the dialogs opened during its turn stay open until the player's
        // own turn comes back.
        for (int frame = 0; frame < 20000 && table().currentSeat() == 0; ++frame) {
            // The user may keep the turn for more than one roll, so this plays on until another
            // seat is current. The bound of 20000 frames at 0.05 s is 1000 s of game time.
            if (ownDiceWaits())
                screen()->onDiceTap(0);
            else if (table().phase() == LudoTable::Phase::AwaitingChoice)
                screen()->onTokenTap(0, table().selectableTokens().back());
            GameTime::stepFrames(1, 0.05f);
        }
        // The loop can also end by its count, so this confirms that the turn really passed.
        QVERIFY(table().currentSeat() != 0);
        // The leave confirmation is reached by way of the exit question, as a player would reach
        // it; the help is opened on top of it.
        screen()->OnClickBackBtn();
        screen()->ExitYesBtn();
        screen()->Help();
        GameTime::stepSeconds(0.3);
        for (int frame = 0; frame < 20000 && !ownDiceWaits(); ++frame) {
            // Checked in every frame of the other seat's turn, so a dialog that closed early fails
            // at that moment and not only at the end.
            QVERIFY(leave->activeSelf() && help->activeSelf());
            GameTime::stepFrames(1, 0.05f);
        }
        QVERIFY(ownDiceWaits());
        // The dialogs shrink before they hide, so they are still active for a moment after the
        // turn comes back.
        GameTime::stepSeconds(0.3);
        QVERIFY(!leave->activeSelf());
        QVERIFY(!help->activeSelf());
    }

    // Each tied seat's line runs along its own path to its furthest token, a point every 0.05 s, and the
    // popup there shows how far it went; the winner's line blinks, then its banner. A tie shows no banner.
    void theTieBreakLines_data() {
        // The value is the winning seat's index; -1 stands for no winner.
        QTest::addColumn<int>("winner");
        QTest::newRow("the opponent wins") << 1;
        QTest::newRow("a tie") << -1;
    }

    // Hands a made-up result straight to the screen, since playing until a real tie came up would
    // depend on the dice. The two paths differ in length, so there is a moment when one line has
    // ended and the other is still growing.
    void theTieBreakLines() {
        QFETCH(int, winner);
        engine::PreferenceStore::setString("diceFTUE", "false");
        dashboard()->ClickOnGameModeButton("DICE");
        dashboard()->ClickOnPLayButton(10);
        TieBreakerModelData tie;
        tie.winnerIndex = winner;
        // Seat 0 has its furthest token at path index 10 and seat 1 at index 20; the last argument
        // names both seats as tied.
        tie.userData = {{0, 10, 2}, {1, 20, 1}};
        screen()->tieBreak(tie, {0, 1});
        // Seat 1 of two sits at position 2, opposite.
        const auto* own = line(0);
        const auto* other = line(2);
        QVERIFY(own->gameObject()->activeSelf() && other->gameObject()->activeSelf());
        // Nobody sits at position 1 in a game of two, so its line must stay hidden.
        QVERIFY(!line(1)->gameObject()->activeSelf());
        QCOMPARE(own->startColor(), QColor::fromRgbF(0, 1, 0));
        QCOMPARE(other->startColor(), QColor::fromRgbF(1, 0.922f, 0.016f));
        // At a point every 0.05 s, 0.32 s makes about six steps, or seven points with the starting
        // one. The range of 6 to 8 allows for where the frames fall.
        GameTime::stepSeconds(0.32);
        QVERIFY(own->positionCount() >= 6 && own->positionCount() <= 8);
        QVERIFY(!find("Canvas/GamePlay/Board/AwayPopups/Away0")->activeSelf());
        // Now at 0.72 s. The own line needed 10 x 0.05 = 0.5 s and has its 11 points, indices 0 to
        // 10; the other needs 1.0 s, so its popup is still hidden.
        GameTime::stepSeconds(0.4);
        QCOMPARE(own->positionCount(), 11);
        QCOMPARE(own->positions().back(), pathPoint(0, 10));
        QVERIFY(find("Canvas/GamePlay/Board/AwayPopups/Away0")->activeSelf());
        QCOMPARE(text("Canvas/GamePlay/Board/AwayPopups/Away0/Value"), QString("10"));
        QVERIFY(!find("Canvas/GamePlay/Board/AwayPopups/Away2")->activeSelf());
        // At 1.12 s the longer line is complete as well, with 21 points for indices 0 to 20.
        GameTime::stepSeconds(0.4);
        QCOMPARE(other->positionCount(), 21);
        QCOMPARE(other->positions().back(), pathPoint(2, 20));
        QCOMPARE(text("Canvas/GamePlay/Board/AwayPopups/Away2/Value"), QString("20"));

        engine::GameObject* banner = find("Canvas/GamePlay/ExtraScore");
        bool blinked = false;
        // Samples the colour every 0.05 s for 1.5 s and remembers any white it sees, because a
        // single look could fall between two blinks.
        for (int frame = 0; frame < 30; ++frame) {
            blinked = blinked || other->startColor() == QColor(Qt::white);
            GameTime::stepSeconds(0.05);
        }
        QCOMPARE(blinked, winner >= 0);
        // Whether it blinked or not, the line has to end in its own yellow.
        QCOMPARE(other->startColor(), QColor::fromRgbF(1, 0.922f, 0.016f));
        QCOMPARE(banner->activeSelf(), winner >= 0);
        // The banner names the winner as the table knows the player, so the expected text is built
        // from the join response of seat 1.
        if (winner >= 0)
            QCOMPARE(text("Canvas/GamePlay/ExtraScore/Text"),
                     table().joinTableResponse().playerInfo[1].username + " GETS +5 POINTS");
    }

private:
    const engine::LineRenderer* line(int position) {
        return find(QString("Canvas/GamePlay/Board/Lines/Line%1").arg(position))
            ->getComponent<engine::LineRenderer>();
    }
    // Gives the place of a path index in pixels from the board's centre. The centre is 7.5 in grid
    // units, and grid y grows downwards while the scene's y grows upwards, hence the swapped
    // subtraction: grid (8.5, 6.5) becomes one cell right and one cell up.
    static QVector3D pathPoint(int corner, int index) {
        const QPointF grid = BoardGeometry::cellCentre(LudoBoard::cellOf(corner, index));
        return QVector3D(float(grid.x() - 7.5) * LudoNumberGsNewOffline::cellPixels,
                         float(7.5 - grid.y()) * LudoNumberGsNewOffline::cellPixels, 0);
    }
    // The path must lead to an object with a Text component; neither is checked here.
    QString text(const QString& path) { return find(path)->getComponent<engine::Text>()->text(); }

    // True only while the user, seat 0, may roll. Another seat's roll has the same phase, so the
    // phase alone would not do.
    bool ownDiceWaits() {
        return table().phase() == LudoTable::Phase::AwaitingRoll && table().currentSeat() == 0;
    }

    // Gives null for a path that is not in the scene, which the waits for a scene to appear or
    // vanish rely on.
    engine::GameObject* find(const QString& path) { return m_engine->findPath(path); }

    // Runs the button's handler directly, with no pointer event. A wrong path fails the test with
    // the path as its message instead of crashing.
    void tap(const QString& path) {
        engine::GameObject* object = find(path);
        QVERIFY2(object, qPrintable(path));
        object->getComponent<engine::Button>()->onClick.invoke();
    }

    // Null while no Ludo scene is loaded, so it can serve as the condition of a wait.
    DashBoardManagerOffline* dashboard() {
        engine::GameObject* object = find("Canvas/DashBoard");
        return object ? object->getComponent<DashBoardManagerOffline>() : nullptr;
    }

    // Unlike dashboard(), this needs the scene to be loaded already.
    LudoNumberGsNewOffline* screen() { return find("Canvas")->getComponent<LudoNumberGsNewOffline>(); }

    // Follows the receiver to its live table, so rules state can be compared with the screen at
    // any frame.
    LudoTable& table() {
        return find("Canvas/LocalTable")->getComponent<SocketNumberEventReceiverOffline>()->table();
    }

    // Text that is not a number reads as 0, so a stored value of 0 cannot be told from a damaged
    // one here.
    static int stored(const QString& key) { return engine::PreferenceStore::getString(key).toInt(); }

    // Every token of the game stands on its cell as the rules have it (side by side with others there).
    void tokensWhereTheRulesHaveThem() {
        // Works out each token's place from the rules alone and compares it with the token object.
        // Objects are named by position, so the seat is translated first: in a game of two, seat
        // 1's tokens are Token2_0 onwards.
        const LudoBoard& board = table().board();
        for (int seat = 0; seat < board.seatCount(); ++seat) {
            const int corner = screen()->positionOfSeat(seat);
            for (int token = 0; token < LudoBoard::tokensPerSeat; ++token) {
                // A token in its yard has no path cell, so its place comes from the yard's own
                // spots.
                const int at = board.position(seat, token);
                const QPointF grid = at == LudoBoard::Base
                                         ? BoardGeometry::baseSpot(corner, token)
                                         : BoardGeometry::cellCentre(LudoBoard::cellOf(corner, at));
                // The same change from grid to pixels as in pathPoint(), with y turned over.
                const QVector2D expected((grid.x() - 7.5) * LudoNumberGsNewOffline::cellPixels,
                                         (7.5 - grid.y()) * LudoNumberGsNewOffline::cellPixels);
                const QVector2D shown =
                    find(QString("Canvas/GamePlay/Board/Tokens/Token%1_%2").arg(corner).arg(token))
                        ->rectTransform()
                        ->anchoredPosition();
                // Tokens sharing a cell are moved aside to stay visible; 21 pixels is the most
                // that is accepted for that.
                QVERIFY2((shown - expected).length() <= 21.0f,
                         qPrintable(QString("seat %1 token %2 at %3").arg(seat).arg(token).arg(at)));
            }
        }
    }

    // Plays the user's seat and lets the other seats play themselves as time is stepped. The table
    // must be finished and the result panel showing before it returns, as the panel may come later
    // than the last move. The limit of 400000 frames at 0.05 s is 20000 s of game time.
    void playToTheEnd() {
        for (int frame = 0; frame < 400000; ++frame) {
            LudoTable& game = table();
            if (game.phase() == LudoTable::Phase::Finished && find("Canvas/GamePlay/WinPanel")->activeSelf())
                return;
            if (game.phase() == LudoTable::Phase::AwaitingRoll && game.currentSeat() == 0) {
                // Looked at before the tap, since the roll it starts will lead to the next move.
                tokensWhereTheRulesHaveThem();
                // A failed check returns only from the helper it stands in, so the loop has to ask
                // for itself and stop at the first misplaced token.
                if (QTest::currentTestFailed())
                    return;
                screen()->onDiceTap(0);
            } else if (game.phase() == LudoTable::Phase::AwaitingChoice && game.currentSeat() == 0) {
                // Any selectable token would be a legal move; taking the last one keeps the choice
                // simple and the same every time.
                screen()->onTokenTap(0, game.selectableTokens().back());
            }
            GameTime::stepFrames(1, 0.05f);
        }
        // Reached only when the frames run out, so a game that hangs becomes a failure and not an
        // endless test.
        QFAIL("the game did not end");
    }
};

// Runs on QCoreApplication, so no window system is needed. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLudoScreen)
#include "tst_LudoScreen.moc"
