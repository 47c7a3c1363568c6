/*
 * Runs the instant slot scene in the test's own process, frame by frame, while a peer process
 * answers its HTTP calls. startPeer comes first and once; open then builds the engine, the
 * services and the scene, and tearDown takes them apart while the peer keeps running. Replies are
 * set after open, because open resets the peer. stepUntil is the clock of the fixture: opening the
 * scene and settling both go through it, and it alternates between Qt's events and engine frames
 * on one thread.
 */
#include "InstantSlotFixture.h"

#include "core/config/DeploymentSettings.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/LoaderUtil.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "slots/FreeSpinManager.h"
#include "slots/InstantSlotScene.h"
#include "slots/MainLogic.h"
#include "slots/SlotSocketIOManager.h"
#include "slots/SlotsScenes.h"
#include "support/PeerSetup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
const QString apiToken = QString(64, u'a') + QString(64, u'7');
// Game time of one frame: a second of game time is twenty steps.
constexpr float dt = 0.05f;
// Real time one reply may take on a loaded machine before the wait gives up.
constexpr int replyWaitMs = 60000;
} // namespace

// Defined here because the header only forward declares the engine classes, and a unique_ptr needs
// the full type to delete what it owns.
InstantSlotFixture::InstantSlotFixture() = default;
InstantSlotFixture::~InstantSlotFixture() = default;

bool InstantSlotFixture::startPeer() {
    if (!peer.start())
        return false;
    // The deployment is built from the peer, so the peer has to be running by now.
    core::DeploymentSettings::setCurrent(support::peerDeployment(peer, apiToken));
    return true;
}

// Returns false when the scene isn't active in time or has no Canvas/InstantSlot; the component
// pointers are then not set.
bool InstantSlotFixture::open(int freeSpinChance, int bet) {
    peer.reset();
    engine::PreferenceStore::deleteAll();
    engine::PreferenceStore::setString("id", "1001");
    engine::PreferenceStore::setString("token", "session-1");
    engine::PreferenceStore::setString("wallet", "100.00");
    platform.clearCalls();
    engine::Platform::install(&platform);
    // The fixed seed gives each test the same sequence of draws. The shared source is a plain
    // pointer, so m_random has to stay alive while it is installed.
    m_random = std::make_unique<engine::SeededRandom>(7);
    engine::RandomSource::setShared(m_random.get());
    m_engine = std::make_unique<engine::Engine>();
    m_events = std::make_unique<engine::EventSystem>();
    slots::registerScenes(m_engine->scenes());
    engine::GameObject* services = engine::GameObject::create(QStringLiteral("Services"));
    services->addComponent<core::LoaderUtil>();
    services->addComponent<core::SceneLoader>();
    const QString key = QString::fromLatin1(slots::InstantSlotScene::Key);
    m_engine->scenes().loadDownloadableSceneAsync(key);
    // Loading is asynchronous and finishes during frames, here at most twenty of them. After
    // tearDown network is still null at this point, so stepUntil just steps.
    if (!stepUntil([this, key] { return m_engine->scenes().activeScene().name == key; }, 1.0))
        return false;
    engine::GameObject* root = m_engine->findPath(QStringLiteral("Canvas/InstantSlot"));
    if (!root)
        return false;
    logic = root->getComponent<slots::MainLogic>();
    network = root->getComponent<slots::SlotSocketIOManager>();
    freeSpins = root->getComponent<slots::FreeSpinManager>();
    // Two bet steps, the second twice the first: a bet of 9 gives 9 and 18. betCounter 0 selects
    // the first.
    logic->betsData = {bet, 2 * bet};
    logic->betCounter = 0;
    logic->reelSpeedTrigger = 0;
    logic->freeSpinChanceTrigger = freeSpinChance;
    logic->setLayout(slots::BoardLayout::Layout3x5);
    return true;
}

// The pointers go first, since the components they point to end with the engine. The random source
// and the platform are uninstalled after the engine is gone, so they are still in place while it
// is destroyed.
void InstantSlotFixture::tearDown() {
    logic = nullptr;
    network = nullptr;
    freeSpins = nullptr;
    m_events.reset();
    m_engine.reset();
    engine::RandomSource::setShared(nullptr);
    engine::Platform::install(nullptr);
}

void InstantSlotFixture::replySpin(const Json& body, int status, int delayMs) {
    peer.setReply("POST", "/api/user/slot_spin",
                  Json{{"status", status}, {"json", body}, {"delayMs", delayMs}});
}

void InstantSlotFixture::replyPayout(const Json& body, int delayMs) {
    peer.setReply("POST", "/api/user/slot_payout",
                  Json{{"status", 200}, {"json", body}, {"delayMs", delayMs}});
}

// The code of 200 is the one inside the body, apart from the HTTP status that replySpin sets.
InstantSlotFixture::Json InstantSlotFixture::accepted(double win, double wallet, const char* slotId) {
    return {{"win_amount", win}, {"message", "Success"}, {"bet_id", 1},
            {"wallet", wallet},  {"slot_id", slotId},    {"code", 200}};
}

// The condition is tested before the deadline, so it gets a last look after the final step. It
// must not rely on being called once per frame, as waiting for a reply calls it too.
bool InstantSlotFixture::stepUntil(const std::function<bool()>& condition, double gameSeconds) {
    const double end = engine::Time::unscaledTime() + gameSeconds;
    QTimer wake;
    // Wakes the blocking wait below at least about every 10 ms, so the time limit is checked even
    // when no reply comes.
    wake.start(10);
    QEventLoop loop;
    QElapsedTimer waiting;
    while (true) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
        if (network && network->requestsInFlight() > 0) {
            if (!waiting.isValid())
                waiting.start();
            else if (waiting.elapsed() > replyWaitMs)
                return false;
            loop.processEvents(QEventLoop::WaitForMoreEvents);
            // A zero-length frame resumes the routine awaiting the reply.
            engine::Engine::instance().step(0.0f);
            continue;
        }
        // The limit is for one unbroken wait: once nothing is in flight the next request starts
        // its own minute.
        waiting.invalidate();
        // The small tolerance keeps rounding in the summed frame times from adding one more step.
        if (engine::Time::unscaledTime() + 1e-6 >= end)
            return false;
        engine::Engine::instance().step(dt);
    }
}

void InstantSlotFixture::settle(double gameSeconds) {
    // The condition never holds, so the full time runs. The deadline is looked at only with no
    // request in flight, which is why late replies are waited for.
    stepUntil([] { return false; }, gameSeconds);
}

std::vector<InstantSlotFixture::Json> InstantSlotFixture::postsTo(const std::string& path) {
    std::vector<Json> found;
    for (const Json& record : peer.httpRecords()) {
        if (record["method"] != "POST" || record["path"] != path)
            continue;
        // A post without form fields still counts, as an empty object; a repeated field keeps its
        // last value.
        Json form = Json::object();
        if (record.contains("urlencoded"))
            for (const Json& field : record["urlencoded"])
                form[field["name"].get<std::string>()] = field["value"];
        found.push_back(form);
    }
    return found;
}

QStringList InstantSlotFixture::toasts() const {
    return support::toastsOf(platform);
}
