/*
 * Builds and drives the account screens for the tests, with a peer process answering the requests.
 * startPeer comes first and points the deployment settings at the peer; each test then runs
 * between setUp and tearDown, which make and destroy the engine and its event system. In between,
 * the step functions advance game time and the query functions read what the peer, the platform
 * and the scenes hold.
 */
#include "AccountFixture.h"

#include "account/AccountScenes.h"
#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/config/DeploymentSettings.h"
#include "core/scenes/InternetMonitor.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/LoaderUtil.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/GameTime.h"
#include "support/PeerSetup.h"

const QString AccountFixture::ApiToken = QString(64, u'c') + QString(64, u'4');
const QString AccountFixture::SignUpOtp = QStringLiteral("4321");
const QString AccountFixture::SignUpOtpId = QStringLiteral("654321");

// Defined here because the header only forward-declares Engine and EventSystem, and unique_ptr
// needs the complete types to delete them.
AccountFixture::AccountFixture() = default;
AccountFixture::~AccountFixture() = default;

// On failure the current deployment settings stay as they were, and peerError() gives the peer's
// last error.
bool AccountFixture::startPeer() {
    if (!peer.start())
        return false;
    core::DeploymentSettings settings = support::peerDeployment(peer, ApiToken);
    settings.signUpOtp = SignUpOtp;
    settings.signUpOtpId = SignUpOtpId;
    settings.chatChannelUrl = QStringLiteral("https://chat.example/service");
    core::DeploymentSettings::setCurrent(settings);
    return true;
}

void AccountFixture::setUp() {
    peer.reset();
    engine::PreferenceStore::deleteAll();
    platform.clearCalls();
    platform.setClipboardText(QString());
    // Installed before the engine is made, so that whatever is created from here on finds the
    // recording platform.
    engine::Platform::install(&platform);
    m_engine = std::make_unique<engine::Engine>();
    m_events = std::make_unique<engine::EventSystem>();
    account::AccountScenes::registerWith(m_engine->scenes());
    // The app's kept services, made before any scene as the boot scene has them.
    engine::GameObject* services = engine::GameObject::create(QStringLiteral("Services"));
    services->addComponent<core::LoaderUtil>();
    services->addComponent<core::SceneLoader>();
    services->addComponent<account::ImageUtil>();
    services->addComponent<account::SpriteManager>();
}

void AccountFixture::tearDown() {
    // Clears what setOnline installed, so one test's connectivity does not leak into the next. The
    // rest goes in the reverse order of setUp, so the platform outlives the engine.
    core::InternetMonitor::setAvailabilityCheck({});
    m_events.reset();
    m_engine.reset();
    engine::Platform::install(nullptr);
}

void AccountFixture::setOnline(bool online) {
    core::InternetMonitor::setAvailabilityCheck([online] { return online; });
}

bool AccountFixture::openScene(const QString& key) {
    m_engine->scenes().loadDownloadableSceneAsync(key);
    return stepUntil([this, key] { return activeScene() == key; }, 1.0);
}

QString AccountFixture::activeScene() const {
    return m_engine->scenes().activeScene().name;
}

bool AccountFixture::stepUntil(const std::function<bool()>& condition, double gameSeconds) {
    return GameTime::stepUntil(condition, gameSeconds);
}

void AccountFixture::settle(double gameSeconds) {
    // The condition never holds, so stepping does not end early; the result says nothing and is
    // dropped.
    GameTime::stepUntil([] { return false; }, gameSeconds, GameTime::Frame, 200);
}

QStringList AccountFixture::toasts() const {
    return support::toastsOf(platform);
}

AccountFixture::Json AccountFixture::posts() {
    // Starts as an array so that no POSTs gives an empty list and not null.
    Json found = Json::array();
    for (const Json& record : peer.httpRecords())
        if (record["method"] == "POST")
            found.push_back(record);
    return found;
}

std::vector<std::string> AccountFixture::postedPaths() {
    std::vector<std::string> paths;
    for (const Json& record : posts())
        paths.push_back(record["path"].get<std::string>());
    return paths;
}

AccountFixture::Fields AccountFixture::fields(const Json& record) {
    Fields out;
    if (record.contains("multipart"))
        for (const Json& part : record["multipart"])
            out.emplace_back(part["name"].get<std::string>(), part.value("value", std::string()));
    if (record.contains("urlencoded"))
        for (const Json& field : record["urlencoded"])
            out.emplace_back(field["name"].get<std::string>(), field["value"].get<std::string>());
    return out;
}

engine::GameObject* AccountFixture::find(const QString& path) const {
    return m_engine->findPath(path);
}
