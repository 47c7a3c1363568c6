/*
 * Drives the kit's navigation components with clicks, key presses and frames, and checks what they
 * ask of the app. A recording implementation of the navigation interface is installed before each
 * test; it opens nothing and keeps the scene keys and addresses it receives, which the tests then
 * compare. Preferences live in a temporary folder and are emptied each time, so that a stored
 * player level reaches only the test that wrote it. Tests that need a link or a level must set it
 * before they add the components that read it.
 */
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/BackButton.h"
#include "slotkit/KitNavigation.h"
#include "slotkit/LinkButtons.h"
#include "slotkit/LobbyController.h"
#include "slotkit/LockButton.h"
#include "slotkit/SceneLoadHelper.h"
#include "slotkit/SlotPlayer.h"
#include "support/FrameStep.h"

#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// The app's side of the kit, recording what the kit asked of it.
class RecordingNavigation : public slotkit::KitNavigation {
public:
    void openScene(const QString& key) override { scenes << key; }
    // An empty QUrl stands for a link the deployment doesn't have. The count() check comes first
    // because at() throws on a missing key.
    QUrl link(Link which) const override { return links.count(which) ? links.at(which) : QUrl(); }
    // Reports success without opening anything, so a click in a test has no effect outside the
    // process.
    bool openUrl(const QUrl& url) override {
        urls << url;
        return true;
    }
    // Empty at first, so a test has just the links it puts in.
    std::map<Link, QUrl> links;
    QStringList scenes;
    QList<QUrl> urls;
};

} // namespace

// The kit's scene buttons over the app's navigation: links hidden where the deployment has none and opened
// only on its hosts, the back key and button, the home loader, and the lobby's buttons locked by level.
class TestKitNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        // The same file is opened again for each test and data row, hence the deleteAll() after
        // it: a level of 9 stored by one row would otherwise unlock the lobby of the next test.
        engine::PreferenceStore::open(m_folder.filePath("prefs.ini"));
        engine::PreferenceStore::deleteAll();
        m_engine = std::make_unique<engine::Engine>();
        m_events = std::make_unique<engine::EventSystem>();
        auto navigation = std::make_unique<RecordingNavigation>();
        // The plain pointer is taken before the move, since install() receives the ownership and
        // the local unique_ptr is empty afterwards.
        m_navigation = navigation.get();
        slotkit::KitNavigation::install(std::move(navigation));
        m_root = engine::GameObject::create(QStringLiteral("Root"), nullptr,
                                            engine::GameObject::TransformKind::Rect);
    }
    // The recorder stays installed until the event system and the scene are gone, so components
    // torn down with them still have a navigation. m_navigation must not be used after this;
    // init() sets it anew.
    void cleanup() {
        m_events.reset();
        m_engine.reset();
        slotkit::KitNavigation::install(nullptr);
    }

    // The host has to match an allowed one as a whole, whatever its case; path and query don't
    // matter. Both http and https pass, other schemes don't.
    void onlyTheDeploymentsHostsOpen_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the support link") << "https://chat.example/service" << true;
        QTest::newRow("another path on its host") << "https://chat.example/other?x=1" << true;
        QTest::newRow("host in capitals") << "https://CHAT.example/service" << true;
        QTest::newRow("plain http") << "http://store.example/app" << true;
        QTest::newRow("another host") << "https://evil.example/service" << false;
        // The host only begins with an allowed name, so a comparison by prefix would let it
        // through.
        QTest::newRow("a host ending like it") << "https://chat.example.evil.example/" << false;
        QTest::newRow("a subdomain of it") << "https://www.chat.example/" << false;
        // What stands before the @ is a user name; the host of this address is evil.example.
        QTest::newRow("user part before another host") << "https://chat.example@evil.example/" << false;
        // A user part is refused even where the host itself is allowed.
        QTest::newRow("user part on its host") << "https://me@chat.example/" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "/service" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyTheDeploymentsHostsOpen() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(slotkit::KitNavigation::allowedUrl(QUrl(url), {"chat.example", "store.example", ""}),
                 allowed);
    }

    void linkButtonsShowOnlyWithTheirLink() {
        // The link must be there before the buttons are added: no frame runs between adding them
        // and the checks on which is shown.
        m_navigation->links[slotkit::KitNavigation::Link::Support] = QUrl("https://chat.example/service");
        engine::GameObject* support = button("Support");
        engine::GameObject* rate = button("RateUs");
        support->addComponent<slotkit::SupportButton>();
        rate->addComponent<slotkit::RateUsButton>();
        QVERIFY(support->activeSelf());
        QVERIFY(!rate->activeSelf());
        // The click hands the address to openUrl() and asks for no scene.
        support->getComponent<engine::Button>()->onClick.invoke();
        QCOMPARE(m_navigation->urls, QList<QUrl>{QUrl("https://chat.example/service")});
        QVERIFY(m_navigation->scenes.isEmpty());
    }

    // Of the indexes tried, only 2 leads the loader to a scene; 0 and 3 pass the delay without a
    // request. The button's part doesn't depend on the index and gives the same result in every
    // row.
    void theHomeButtonAndTheHomeLoaderOpenTheHomeScene_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("home") << 2 << QStringList{"HomePage"};
        QTest::newRow("the first scene") << 0 << QStringList{};
        QTest::newRow("another") << 3 << QStringList{};
    }
    void theHomeButtonAndTheHomeLoaderOpenTheHomeScene() {
        QFETCH(int, index);
        QFETCH(QStringList, opened);
        auto* helper = m_root->addComponent<slotkit::SceneLoadHelper>();
        helper->loadOnStart = true;
        helper->sceneIndex = index;
        helper->delay = 1.0f;
        // Four frames fall short of the one second delay, so nothing may be recorded yet; the six
        // after them take it past.
        step(4);
        QVERIFY(m_navigation->scenes.isEmpty());
        step(6);
        QCOMPARE(m_navigation->scenes, opened);

        // The loader's request is dropped, so what is recorded below comes from the button alone.
        m_navigation->scenes.clear();
        engine::GameObject* home = button("Home");
        home->addComponent<slotkit::OpenURLButton>();
        home->getComponent<engine::Button>()->onClick.invoke();
        QCOMPARE(m_navigation->scenes, QStringList{"HomePage"});
    }

    // The back key and the back button ask once for the scene behind; a second back button destroys itself.
    void backOpensTheSceneBehindOnce() {
        engine::GameObject* backObject = button("Back");
        auto* back = backObject->addComponent<slotkit::BackButton>();
        back->backScene = QStringLiteral("KitSlot");
        engine::GameObject* other = button("OtherBack");
        other->addComponent<slotkit::BackButton>();
        // The second button is marked for destruction as soon as it is added, but goes later; the
        // frame below lets that happen before Instance() is read.
        QVERIFY(other->destroyPending());
        step();
        QCOMPARE(slotkit::BackButton::Instance(), back);
        // The key is held over one frame and released over another, so the component gets to see
        // the press. The click afterwards is a second request for the same scene, and the list
        // must still have one entry.
        engine::Input::keyDown(Qt::Key_Escape);
        step();
        engine::Input::keyUp(Qt::Key_Escape);
        step();
        backObject->getComponent<engine::Button>()->onClick.invoke();
        QCOMPARE(m_navigation->scenes, QStringList{"KitSlot"});
    }

    void lobbyButtonsLockBelowTheirLevel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<bool>>("locked");
        // Machines of levels 0, 2 and 4.
        QTest::newRow("a new player") << 0 << QList<bool>{false, true, true};
        QTest::newRow("one below the second") << 1 << QList<bool>{false, true, true};
        // Reaching the level is enough: 2 opens the machine of level 2, while 1 doesn't.
        QTest::newRow("at the second's level") << 2 << QList<bool>{false, false, true};
        QTest::newRow("at the last's level") << 4 << QList<bool>{false, false, false};
        QTest::newRow("past every level") << 9 << QList<bool>{false, false, false};
    }
    void lobbyButtonsLockBelowTheirLevel() {
        QFETCH(int, level);
        QFETCH(QList<bool>, locked);
        // Stored before the lobby is made, because the purse takes its level from the preferences;
        // the number is kept as text.
        engine::PreferenceStore::setString(QStringLiteral("tv_slot_level"), QString::number(level));
        slotkit::LobbyController* lobby = makeLobby();
        step();
        for (int i = 0; i < 3; ++i) {
            slotkit::LockButton* button = lobby->buttons[std::size_t(i)].get();
            QCOMPARE(button->IsLocked(), locked[i]);
            QCOMPARE(button->button->interactable(), !locked[i]);
            QCOMPARE(button->lockObject->activeSelf(), locked[i]);
            // Locked buttons are clicked too, so the list of opened scenes also proves that their
            // clicks are ignored.
            button->Click();
        }
        QStringList opened;
        for (int i = 0; i < 3; ++i)
            if (!locked[i])
                opened << QStringLiteral("Machine%1").arg(i);
        QCOMPARE(m_navigation->scenes, opened);
    }

    // A level-up while the lobby is open unlocks what it reaches.
    void aLevelUpUnlocksAtOnce() {
        slotkit::LobbyController* lobby = makeLobby();
        step();
        QVERIFY(lobby->buttons[1]->IsLocked());
        // No level is stored, so the player starts at 0. Progress of 250 brings level 2, which is
        // enough for the second machine and short of the third's 4. No frame runs before the
        // checks, so the buttons must change within this call.
        slotkit::SlotPlayer::Instance()->AddLevelProgress(250.0f);
        QCOMPARE(slotkit::SlotPlayer::Instance()->Level(), 2);
        QVERIFY(!lobby->buttons[1]->IsLocked());
        QVERIFY(lobby->buttons[2]->IsLocked());
        QCOMPARE(lobby->buttons[1]->lockText->text(), QStringLiteral("Unlocks at level 2"));
    }

private:
    // Makes a child of the root with a Button already on it, ready for the kit component that the
    // caller adds next.
    engine::GameObject* button(const char* name) {
        engine::GameObject* object = engine::GameObject::create(QString::fromLatin1(name), m_root,
                                                                engine::GameObject::TransformKind::Rect);
        object->addComponent<engine::Button>();
        return object;
    }

    // A purse on play coins that keeps its level, and a lobby of machines of levels 0, 2 and 4.
    slotkit::LobbyController* makeLobby() {
        // The root is off while the parts are put together, so the purse and the lobby become
        // active only once their keys, levels and button list are filled in. Switching it on
        // earlier would let them start with default values.
        m_root->setActive(false);
        auto* purse = m_root->addComponent<slotkit::SlotPlayer>();
        purse->coinsKey = QStringLiteral("tv_slot_coins");
        purse->saveData = true;
        auto* lobby = m_root->addComponent<slotkit::LobbyController>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* object = button(qPrintable(QStringLiteral("Card%1").arg(i)));
            auto* lock = object->addComponent<slotkit::LockButton>();
            lock->button = object->getComponent<engine::Button>();
            lock->sceneKey = QStringLiteral("Machine%1").arg(i);
            lock->unlockLevel = 2 * i;
            // The text sits on the cover itself, so hiding the cover hides the unlock message with
            // it.
            engine::GameObject* cover = engine::GameObject::create(QStringLiteral("Lock"), object,
                                                                   engine::GameObject::TransformKind::Rect);
            lock->lockObject = cover;
            lock->lockText = cover->addComponent<engine::Text>();
            lobby->buttons.emplace_back(lock);
        }
        m_root->setActive(true);
        return lobby;
    }

    // One folder serves the whole run and is removed with the test object.
    QTemporaryDir m_folder;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
    // Not owned: the object belongs to the installed navigation.
    RecordingNavigation* m_navigation = nullptr;
    engine::GameObject* m_root = nullptr;
};

QTEST_GUILESS_MAIN(TestKitNavigation)
#include "tst_KitNavigation.moc"
