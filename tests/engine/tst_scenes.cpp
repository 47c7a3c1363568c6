/*
 * Loads scenes through the engine's scene manager and checks what is destroyed, kept and created,
 * and when. A scene is registered as a function that builds its objects; a load call returns an
 * operation, and the work happens in later engine steps. Tests therefore start a load, attach
 * callbacks or expected warnings, and only then step. References that turn false when their object
 * is destroyed show which roots went. The last test follows a singleton component through a scene
 * change and its own replacement.
 */
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Singleton.h"

#include "support/GameTime.h"

#include <QtTest>

namespace {

class Probe : public engine::Cloneable<Probe> {
public:
    // The log is borrowed and is also written to while the object is torn down, so it has to be
    // declared before the engine that owns the object.
    Probe(QString tag, QStringList* log) : tag(std::move(tag)), log(log) {}
    QString tag;
    QStringList* log;

protected:
    void awake() override { log->append(tag + ".awake"); }
    void onDisable() override { log->append(tag + ".onDisable"); }
    void onDestroy() override { log->append(tag + ".onDestroy"); }
};

class Service : public engine::Cloneable<Service>, public engine::Singleton<Service> {
public:
    bool claimed = false;

protected:
    // Keeps the answer of claimInstance(), so a test can tell the component that became the
    // instance from one that was turned away.
    void awake() override { claimed = claimInstance(); }
};

} // namespace

class SceneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void progressHoldsUntilActivationIsAllowed();
    void oldSceneGoesBeforeNewSceneWakes();
    void downloadableSceneNeedsItsContent();
    void unknownScenesFail_data();
    void unknownScenesFail();
    void builtInScenesByNameAndIndex();
    void secondSingletonDestroysItself();
};

// Walks one load through its stages: 0 when requested, 0.9 when ready but held back, 1 once
// activated. The old scene has to stay untouched until the last stage.
void SceneTest::progressHoldsUntilActivationIsAllowed() {
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    scenes.registerScene("Boot", [] { engine::GameObject::create("BootRoot"); });
    const int homeIndex = scenes.registerScene("Home", [] { engine::GameObject::create("HomeRoot"); });
    QList<engine::Scene> loaded;
    scenes.addSceneLoadedListener([&loaded](const engine::Scene& scene) { loaded.append(scene); });
    // A raw pointer would dangle after the scene change; the reference can be tested afterwards.
    engine::Ref<engine::GameObject> old = engine::GameObject::create("Old");
    engine::Ref<engine::GameObject> keeper = engine::GameObject::create("Keeper");
    engine::GameObject* keptChild = engine::GameObject::create("KeptChild", keeper.get());
    // Only the child is marked, yet the checks below expect its root to survive with the child
    // still in place, so the mark has to protect the whole tree above it.
    engine::Object::dontDestroyOnLoad(keptChild);

    auto operation = scenes.loadSceneAsync("Home");
    // Has to be set before the first step, because a load that may activate completes within a
    // single step, as the second load below does.
    operation->setAllowSceneActivation(false);
    int completions = 0;
    operation->onCompleted([&completions](const engine::SceneLoadOperation&) { ++completions; });
    QCOMPARE(operation->progress(), 0.0f);

    engine.step(0.1f);
    QCOMPARE(operation->progress(), 0.9f);
    QVERIFY(!operation->isDone());
    // Further frames must not creep past 0.9, destroy the old root or call the loaded listener.
    GameTime::stepFrames(5);
    QCOMPARE(operation->progress(), 0.9f);
    QVERIFY(old);
    QVERIFY(loaded.isEmpty());

    operation->setAllowSceneActivation(true);
    engine.step(0.1f);
    QCOMPARE(operation->progress(), 1.0f);
    QVERIFY(operation->isDone());
    QVERIFY(!operation->failed());
    QCOMPARE(completions, 1);
    QVERIFY(!old);
    QVERIFY(keeper);
    QCOMPARE(keeper->child(0), keptChild);
    QVERIFY(engine.find("HomeRoot"));
    QCOMPARE(scenes.activeScene().name, QString("Home"));
    QCOMPARE(scenes.activeScene().buildIndex, homeIndex);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.first().name, QString("Home"));

    // The operation is already done, so the callback runs within this call and the count goes from
    // 1 to 2 without a step.
    operation->onCompleted([&completions](const engine::SceneLoadOperation&) { ++completions; });
    QCOMPARE(completions, 2);

    // A second load replaces the first scene's roots but keeps the kept one again.
    scenes.loadSceneAsync("Boot");
    engine.step(0.1f);
    QVERIFY(!engine.find("HomeRoot"));
    QVERIFY(engine.find("BootRoot"));
    QVERIFY(keeper);
    // The listener sits on the manager and not on one operation, so it hears of the second load
    // too.
    QCOMPARE(loaded.size(), 2);
}

void SceneTest::oldSceneGoesBeforeNewSceneWakes() {
    QStringList log;
    engine::Engine engine;
    engine.scenes().registerScene(
        "Next", [&log] { engine::GameObject::create("New")->addComponent<Probe>("new", &log); });
    engine::GameObject::create("Old")->addComponent<Probe>("old", &log);
    // Removes "old.awake", so that only the events of the change are compared.
    log.clear();

    engine.scenes().loadSceneAsync("Next");
    engine.step(0.1f);
    // The old object is disabled and destroyed in full before the new scene's function runs. A new
    // component can thus wake without meeting its predecessor.
    QCOMPARE(log, QStringList({"old.onDisable", "old.onDestroy", "new.awake"}));
}

void SceneTest::downloadableSceneNeedsItsContent() {
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    scenes.registerDownloadableScene("HomePage", [] { engine::GameObject::create("Lobby"); });
    bool present = false;
    QStringList asked;
    // Captures by reference, so setting present later changes the answer for the next load without
    // a new check being installed.
    scenes.setAvailabilityCheck([&](const QString& key) {
        asked.append(key);
        return present;
    });
    engine::Ref<engine::GameObject> current = engine::GameObject::create("Login");

    auto refused = scenes.loadDownloadableSceneAsync("HomePage");
    // Can follow the load call because the refusal is only logged during the step, not when the
    // load is requested.
    QTest::ignoreMessage(QtWarningMsg,
                         "scene load failed: the content holding scene \"HomePage\" is not present");
    engine.step(0.1f);
    QVERIFY(refused->isDone());
    QVERIFY(refused->failed());
    // A refused load counts as done but never moves off 0, so progress alone cannot tell that it
    // has ended.
    QCOMPARE(refused->progress(), 0.0f);
    QVERIFY(refused->errorMessage().contains("HomePage"));
    QVERIFY(current);
    // The check is asked once for this load, with the key of the scene.
    QCOMPARE(asked, QStringList({"HomePage"}));

    present = true;
    auto accepted = scenes.loadDownloadableSceneAsync("HomePage");
    engine.step(0.1f);
    QVERIFY(accepted->isDone());
    QVERIFY(!accepted->failed());
    QVERIFY(!current);
    QVERIFY(engine.find("Lobby"));
    QCOMPARE(scenes.activeScene().name, QString("HomePage"));
    // A downloadable scene has no place among the built-in ones, so its index is -1 even while it
    // is active.
    QCOMPARE(scenes.activeScene().buildIndex, -1);
}

void SceneTest::unknownScenesFail_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("name") << "name"
                          << "scene load failed: no built-in scene named \"Missing\"";
    // Only one scene is registered in the test, with index 0, so 7 is out of range.
    QTest::newRow("index") << "index"
                           << "scene load failed: no built-in scene with build index 7";
    QTest::newRow("key") << "key"
                         << "scene load failed: no downloadable scene with key \"Missing\"";
}

void SceneTest::unknownScenesFail() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    scenes.registerScene("Only", [] {});
    engine::Ref<engine::GameObject> current = engine::GameObject::create("Current");
    // Even a request for an unknown scene yields an operation. The failure arrives through its
    // callback in the next step, and the current scene stays.
    std::shared_ptr<engine::SceneLoadOperation> operation;
    if (kind == "name")
        operation = scenes.loadSceneAsync("Missing");
    else if (kind == "index")
        operation = scenes.loadSceneAsync(7);
    else
        operation = scenes.loadDownloadableSceneAsync("Missing");
    bool failedCallback = false;
    operation->onCompleted(
        [&failedCallback](const engine::SceneLoadOperation& done) { failedCallback = done.failed(); });
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    engine.step(0.1f);
    QVERIFY(failedCallback);
    QVERIFY(current);
}

void SceneTest::builtInScenesByNameAndIndex() {
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    QCOMPARE(scenes.registerScene("Boot", [] { engine::GameObject::create("A"); }), 0);
    QCOMPARE(scenes.registerScene("Loading", [] { engine::GameObject::create("B"); }), 1);
    // Registering a known name again returns its old index and replaces its function: loading
    // index 0 below creates "C" and not "A".
    QCOMPARE(scenes.registerScene("Boot", [] { engine::GameObject::create("C"); }), 0);
    QCOMPARE(scenes.buildIndexOf("Loading"), 1);
    QCOMPARE(scenes.buildIndexOf("Nowhere"), -1);
    QCOMPARE(scenes.activeScene().buildIndex, -1);

    scenes.loadSceneAsync(0);
    engine.step(0.1f);
    QVERIFY(engine.find("C"));
    QCOMPARE(scenes.activeScene().name, QString("Boot"));
}

void SceneTest::secondSingletonDestroysItself() {
    engine::Engine engine;
    engine.scenes().registerScene(
        "Next", [] { engine::GameObject::create("SecondService")->addComponent<Service>(); });
    Service* first = engine::GameObject::create("FirstService")->addComponent<Service>();
    QVERIFY(first->claimed);
    QCOMPARE(Service::instance(), first);

    engine.scenes().loadSceneAsync("Next");
    engine.step(0.1f);
    QCOMPARE(Service::instance(), first);
    // Nothing in the test marks this object to be kept, yet it outlives the scene change, so the
    // singleton side has to see to that.
    QVERIFY(engine.find("FirstService"));
    QVERIFY(!engine.find("SecondService"));

    engine::Object::destroy(first->gameObject());
    engine.step(0.1f);
    QCOMPARE(Service::instance(), nullptr);
    Service* next = engine::GameObject::create("Replacement")->addComponent<Service>();
    QCOMPARE(Service::instance(), next);

    // An instance on its way out does not block the one replacing it in the same frame.
    engine::Object::destroy(next->gameObject());
    Service* successor = engine::GameObject::create("Successor")->addComponent<Service>();
    QVERIFY(successor->claimed);
    // The old instance goes in this step, after the successor has claimed its place. Its removal
    // must not clear the instance that is now registered.
    engine.step(0.1f);
    QCOMPARE(Service::instance(), successor);
}

QTEST_GUILESS_MAIN(SceneTest)
#include "tst_scenes.moc"
