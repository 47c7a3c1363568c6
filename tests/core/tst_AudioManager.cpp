/*
 * Checks the sound service through a backend that records calls and lets a test end or fail a clip
 * by hand. The stored switches "music" and "sound" decide whether a play call has any effect. A
 * clip's first play has to load it, so tests step frames before asking what is playing, while a
 * cached clip starts at once. The clip cache and the installed backend are shared by the whole
 * process, so they are set up again around each test.
 */
#include "LogCapture.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioSourcePool.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Configuration.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

namespace {

// The resource path identifies a clip throughout: in the backend's list of playing clips, in the
// clip cache and in the log.
const QString Win = QStringLiteral(":/Audio/win.mp3");
const QString Background = QStringLiteral(":/Audio/background.mp3");
const QString Reel = QStringLiteral(":/Audio/spin-sound-slot.wav");

} // namespace

// The app's sound service over the recording audio backend.
class TestAudioManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The backend is in place before an engine exists that could use it. The clip cache outlives
    // an engine, so without clearing it a clip from an earlier test would spoil the counts of
    // loads.
    void init() {
        engine::AudioBackend::install(&m_backend);
        m_backend.clearCalls();
        core::AudioUtil::clearCache();
        engine::PreferenceStore::deleteAll();
        m_engine = std::make_unique<engine::Engine>();
    }
    void cleanup() {
        // The engine goes first, so its audio sources are destroyed while the backend is still
        // installed.
        m_engine.reset();
        engine::AudioBackend::install(nullptr);
    }

    // The erased store reads as empty strings, and adding the service writes "on" for both
    // switches.
    void enablingSeedsMusicAndSoundAfterTheStoreIsErased() {
        QCOMPARE(core::Configuration::getMusic(), QString());
        makeService();
        QCOMPARE(core::Configuration::getMusic(), QStringLiteral("on"));
        QCOMPARE(core::Configuration::getSound(), QStringLiteral("on"));
    }

    void storedSwitchesAreKept() {
        // An empty string that is stored means off and must survive the seeding, unlike a key that
        // is absent.
        engine::PreferenceStore::setString("music", "");
        engine::PreferenceStore::setString("sound", "on");
        makeService();
        QCOMPARE(core::Configuration::getMusic(), QString());
        QCOMPARE(core::Configuration::getSound(), QStringLiteral("on"));
    }

    void soundOffMakesNoSourceAndLoadsNothing() {
        core::AudioManager* audio = makeService();
        // Switched off after the service was made, which shows that the switch is looked up when a
        // sound is played and not remembered from the start.
        engine::PreferenceStore::setString("sound", "");
        audio->playWinSound();
        audio->buttonClick();
        audio->playSlotReelSpin();
        GameTime::stepFrames(2);
        QVERIFY(audio->effectAudioSources().empty());
        QVERIFY(m_backend.callsNamed("load").isEmpty());
    }

    void backgroundFollowsMusic() {
        core::AudioManager* audio = makeService();
        engine::PreferenceStore::setString("music", "");
        audio->playBackgroundAudio();
        // The frames give a wrongly started load time to finish, so that a late start would be
        // noticed.
        GameTime::stepFrames(2);
        QVERIFY(m_backend.playing().isEmpty());

        engine::PreferenceStore::setString("music", "on");
        audio->playBackgroundAudio();
        GameTime::stepFrames(2);
        QCOMPARE(m_backend.playing(), QStringList{Background});
        QVERIFY(audio->bgAudioSource->loop());
        audio->setBackgroundVolume(0.25f);
        QCOMPARE(audio->bgAudioSource->volume(), 0.25f);
        // Stopping takes effect at once: the next check steps no frame.
        audio->stopBackgroundAudio();
        QVERIFY(m_backend.playing().isEmpty());
    }

    void reelSpinNeedsMusicToo() {
        core::AudioManager* audio = makeService();
        // Sound is still "on" from the seeding, so music alone holds the reel back here.
        engine::PreferenceStore::setString("music", "");
        audio->playSlotReelSpin();
        GameTime::stepFrames(2);
        QVERIFY(m_backend.playing().isEmpty());
        QVERIFY(audio->effectAudioSources().empty());
        engine::PreferenceStore::setString("music", "on");
        audio->playSlotReelSpin();
        GameTime::stepFrames(2);
        QCOMPARE(m_backend.playing(), QStringList{Reel});
    }

    void elevenOverlappingEffectsMakeElevenSources() {
        core::AudioManager* audio = makeService();
        for (int i = 0; i < 11; ++i)
            audio->playWinSound();
        // The eleven plays come before any of them has ended, so no source is idle and each play
        // needs its own.
        GameTime::stepFrames(2);
        QCOMPARE(audio->effectAudioSources().size(), std::size_t(11));
        QCOMPARE(m_backend.playing().size(), 11);
        QVERIFY(!audio->effectAudioSources().front()->loop());

        // Once they have ended, the next effects reuse the idle sources.
        m_backend.finish(Win);
        audio->playLoseSound();
        audio->playCoinDrop();
        GameTime::stepFrames(2);
        QCOMPARE(audio->effectAudioSources().size(), std::size_t(11));
        // Two of the eleven idle sources are taken again, so the number of sources stays at 11
        // while 2 play.
        QCOMPARE(m_backend.playing().size(), 2);
        // The volume must reach all eleven sources, including the nine that are idle.
        audio->setEffectVolume(0.5f);
        for (const auto& source : audio->effectAudioSources())
            QCOMPARE(source->volume(), 0.5f);
    }

    void clipsLoadOncePerRun() {
        core::AudioManager* audio = makeService();
        audio->playWinSound();
        GameTime::stepFrames(2);
        m_backend.finish(Win);
        audio->playWinSound();
        // A cached clip plays at once.
        QCOMPARE(m_backend.playing(), QStringList{Win});
        // The frames come before the count, so that a needless second load would have been
        // recorded by then.
        GameTime::stepFrames(2);
        QCOMPARE(m_backend.callsNamed("load").size(), 1);
        QVERIFY(core::AudioUtil::audioClipCache().contains(Win));
    }

    void failedLoadIsLoggedAndRetried() {
        core::AudioManager* audio = makeService();
        // A text makes loads of this clip fail with that error; the empty value further down lets
        // them work again.
        m_backend.failLoad(Win, "file not found");
        LogCapture log;
        audio->playWinSound();
        GameTime::stepFrames(2);
        QVERIFY(m_backend.playing().isEmpty());
        QVERIFY(log.contains("Error loading audio file::/Audio/win.mp3 ERROR : file not found"));
        // A failed clip must stay out of the cache, or the next play would find it there and not
        // load again.
        QVERIFY(!core::AudioUtil::audioClipCache().contains(Win));

        m_backend.failLoad(Win, {});
        audio->playWinSound();
        GameTime::stepFrames(2);
        QCOMPARE(m_backend.playing(), QStringList{Win});
        // One load failed and one was the retry.
        QCOMPARE(m_backend.callsNamed("load").size(), 2);
    }

    void stopEffectStopsWhatPlayedSinceTheLastStop() {
        core::AudioManager* audio = makeService();
        engine::PreferenceStore::setString("music", "on");
        audio->playBackgroundAudio();
        audio->playWinSound();
        audio->playTickingSound();
        GameTime::stepFrames(2);
        // The three are the background, the win sound and the ticking; stopping the effects must
        // leave the first.
        QCOMPARE(m_backend.playing().size(), 3);
        core::AudioManager::stopAudio();
        QCOMPARE(m_backend.playing(), QStringList{Background});
    }

    void stopAllAudioRestartsTheBackground() {
        core::AudioManager* audio = makeService();
        audio->playBackgroundAudio();
        audio->playWinSound();
        GameTime::stepFrames(2);
        // The background is heard again without another frame, its clip having been loaded before.
        core::AudioUtil::stopAllAudio();
        QCOMPARE(m_backend.playing(), QStringList{Background});
    }

    void takeOffSourceIsNoted() {
        core::AudioManager* audio = makeService();
        audio->planeTakeOff();
        GameTime::stepFrames(2);
        QVERIFY(audio->planeTakeOffSource);
        QCOMPARE(audio->planeTakeOffSource->clip().path(), QStringLiteral(":/Audio/plane-takeoff.wav"));
    }

    void keptAcrossScenesAndSingle() {
        // The builder runs when the scene is loaded, so a second service appears while the first
        // is alive. The first must survive the change of scene and the newcomer must be gone.
        m_engine->scenes().registerScene("Next", [] {
            engine::GameObject* second = engine::GameObject::create("AudioManager (scene copy)");
            second->addComponent<core::AudioManager>();
        });
        core::AudioManager* audio = makeService();
        m_engine->scenes().loadSceneAsync("Next");
        GameTime::stepFrames(3);
        QCOMPARE(core::AudioManager::instance(), audio);
        QVERIFY(!m_engine->find("AudioManager (scene copy)"));
    }

    void poolHandsOutIdleCopies() {
        engine::GameObject* holder = engine::GameObject::create("Pool");
        engine::GameObject* templateObject = engine::GameObject::create("Voice", holder);
        auto* voice = templateObject->addComponent<engine::AudioSource>();
        templateObject->setActive(false);
        // The holder is inactive while the pool is added and given its template and size.
        // Activating it afterwards fills the pool, which by then needs both values.
        holder->setActive(false);
        auto* pool = holder->addComponent<core::AudioSourcePool>();
        pool->audioSourcePrefab = voice;
        pool->initialPoolSize = 2;
        holder->setActive(true);
        QCOMPARE(pool->audioSourcePool().size(), std::size_t(2));
        QVERIFY(!pool->audioSourcePool()[0]->gameObject()->activeSelf());

        engine::AudioSource* first = pool->getAvailableAudioSource();
        QVERIFY(first->gameObject()->activeSelf());
        // Being handed out does not reserve a source: until it plays, the next request gets the
        // same one.
        QCOMPARE(pool->getAvailableAudioSource(), first);

        // A playing source is not handed out; when all play, the pool grows.
        core::AudioUtil::clearCache();
        const engine::Task<engine::AudioClip> load = engine::AudioClip::load("Audio/win.mp3");
        // The result of the load is read after this frame, once the task has had time to finish.
        GameTime::stepFrames(1);
        first->setClip(load.result());
        first->play();
        engine::AudioSource* second = pool->getAvailableAudioSource();
        QVERIFY(second != first);
        second->setClip(load.result());
        second->play();
        engine::AudioSource* third = pool->getAvailableAudioSource();
        // The pool began with two sources and both are playing, so the third request has to add
        // one.
        QCOMPARE(pool->audioSourcePool().size(), std::size_t(3));
        QVERIFY(third != first && third != second);
        // Giving a source back stops its clip and deactivates its object.
        pool->returnAudioSource(first);
        QVERIFY(!first->isPlaying());
        QVERIFY(!first->gameObject()->activeSelf());
    }

private:
    core::AudioManager* makeService() {
        engine::GameObject* object = engine::GameObject::create("AudioManager");
        engine::GameObject* bg = engine::GameObject::create("Background", object);
        auto* source = bg->addComponent<engine::AudioSource>();
        auto* audio = object->addComponent<core::AudioManager>();
        // The source is assigned after the service was added, so it is not yet there while the
        // service is being enabled. It sits on a child object and thus shares the service's
        // lifetime.
        audio->bgAudioSource = source;
        return audio;
    }

    // One backend serves all tests, and it is declared before the engine so that it is destroyed
    // after it.
    engine::RecordingAudioBackend m_backend;
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestAudioManager)
#include "tst_AudioManager.moc"
