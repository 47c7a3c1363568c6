#include "LogCapture.h"
#include "core/AudioManager.h"
#include "core/AudioSourcePool.h"
#include "core/AudioUtil.h"
#include "core/Configuration.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/SceneManager.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

namespace {

const QString Win = QStringLiteral(":/Audio/win.mp3");
const QString Background = QStringLiteral(":/Audio/background.mp3");
const QString Reel = QStringLiteral(":/Audio/spin-sound-slot.wav");

} // namespace

// The app's sound service over the recording audio backend.
class TestAudioManager : public QObject {
    Q_OBJECT

private slots:
    void init() {
        AudioBackend::install(&m_backend);
        m_backend.clearCalls();
        AudioUtil::clearCache();
        PreferenceStore::deleteAll();
        m_engine = std::make_unique<Engine>();
    }
    void cleanup() {
        m_engine.reset();
        AudioBackend::install(nullptr);
    }

    void enablingSeedsMusicAndSoundAfterTheStoreIsErased() {
        QCOMPARE(Configuration::GetMusic(), QString());
        makeService();
        QCOMPARE(Configuration::GetMusic(), QStringLiteral("on"));
        QCOMPARE(Configuration::GetSound(), QStringLiteral("on"));
    }

    void storedSwitchesAreKept() {
        PreferenceStore::setString("music", "");
        PreferenceStore::setString("sound", "on");
        makeService();
        QCOMPARE(Configuration::GetMusic(), QString());
        QCOMPARE(Configuration::GetSound(), QStringLiteral("on"));
    }

    void soundOffMakesNoSourceAndLoadsNothing() {
        AudioManager* audio = makeService();
        PreferenceStore::setString("sound", "");
        audio->PlayWinSound();
        audio->ButtonClick();
        audio->PlaySlotReelSpin();
        GameTime::stepFrames(2);
        QVERIFY(audio->effectAudioSources().empty());
        QVERIFY(m_backend.callsNamed("load").isEmpty());
    }

    void backgroundFollowsMusic() {
        AudioManager* audio = makeService();
        PreferenceStore::setString("music", "");
        audio->PlayBackgroundAudio();
        GameTime::stepFrames(2);
        QVERIFY(m_backend.playing().isEmpty());

        PreferenceStore::setString("music", "on");
        audio->PlayBackgroundAudio();
        GameTime::stepFrames(2);
        QCOMPARE(m_backend.playing(), QStringList{Background});
        QVERIFY(audio->bgAudioSource->loop());
        audio->SetBackgroundVolume(0.25f);
        QCOMPARE(audio->bgAudioSource->volume(), 0.25f);
        audio->StopBackgroundAudio();
        QVERIFY(m_backend.playing().isEmpty());
    }

    void reelSpinNeedsMusicToo() {
        AudioManager* audio = makeService();
        PreferenceStore::setString("music", "");
        audio->PlaySlotReelSpin();
        GameTime::stepFrames(2);
        QVERIFY(m_backend.playing().isEmpty());
        QVERIFY(audio->effectAudioSources().empty());
        PreferenceStore::setString("music", "on");
        audio->PlaySlotReelSpin();
        GameTime::stepFrames(2);
        QCOMPARE(m_backend.playing(), QStringList{Reel});
    }

    void elevenOverlappingEffectsMakeElevenSources() {
        AudioManager* audio = makeService();
        for (int i = 0; i < 11; ++i)
            audio->PlayWinSound();
        GameTime::stepFrames(2);
        QCOMPARE(audio->effectAudioSources().size(), std::size_t(11));
        QCOMPARE(m_backend.playing().size(), 11);
        QVERIFY(!audio->effectAudioSources().front()->loop());

        // Once they have ended, the next effects reuse the idle sources.
        m_backend.finish(Win);
        audio->PlayLoseSound();
        audio->PlayCoinDrop();
        GameTime::stepFrames(2);
        QCOMPARE(audio->effectAudioSources().size(), std::size_t(11));
        QCOMPARE(m_backend.playing().size(), 2);
        audio->SetEffectVolume(0.5f);
        for (const auto& source : audio->effectAudioSources())
            QCOMPARE(source->volume(), 0.5f);
    }

    void clipsLoadOncePerRun() {
        AudioManager* audio = makeService();
        audio->PlayWinSound();
        GameTime::stepFrames(2);
        m_backend.finish(Win);
        audio->PlayWinSound();
        // A cached clip plays at once.
        QCOMPARE(m_backend.playing(), QStringList{Win});
        GameTime::stepFrames(2);
        QCOMPARE(m_backend.callsNamed("load").size(), 1);
        QVERIFY(AudioUtil::audioClipCache().contains(Win));
    }

    void failedLoadIsLoggedAndRetried() {
        AudioManager* audio = makeService();
        m_backend.failLoad(Win, "file not found");
        LogCapture log;
        audio->PlayWinSound();
        GameTime::stepFrames(2);
        QVERIFY(m_backend.playing().isEmpty());
        QVERIFY(log.contains("Error loading audio file::/Audio/win.mp3 ERROR : file not found"));
        QVERIFY(!AudioUtil::audioClipCache().contains(Win));

        m_backend.failLoad(Win, {});
        audio->PlayWinSound();
        GameTime::stepFrames(2);
        QCOMPARE(m_backend.playing(), QStringList{Win});
        QCOMPARE(m_backend.callsNamed("load").size(), 2);
    }

    void stopEffectStopsWhatPlayedSinceTheLastStop() {
        AudioManager* audio = makeService();
        PreferenceStore::setString("music", "on");
        audio->PlayBackgroundAudio();
        audio->PlayWinSound();
        audio->PlayTickingSound();
        GameTime::stepFrames(2);
        QCOMPARE(m_backend.playing().size(), 3);
        AudioManager::StopAudio();
        QCOMPARE(m_backend.playing(), QStringList{Background});
    }

    void stopAllAudioRestartsTheBackground() {
        AudioManager* audio = makeService();
        audio->PlayBackgroundAudio();
        audio->PlayWinSound();
        GameTime::stepFrames(2);
        AudioUtil::StopAllAudio();
        QCOMPARE(m_backend.playing(), QStringList{Background});
    }

    void takeOffSourceIsNoted() {
        AudioManager* audio = makeService();
        audio->PlaneTakeOff();
        GameTime::stepFrames(2);
        QVERIFY(audio->planetakeof);
        QCOMPARE(audio->planetakeof->clip().path(), QStringLiteral(":/Audio/plane-takeoff.wav"));
    }

    void keptAcrossScenesAndSingle() {
        m_engine->scenes().registerScene("Next", [] {
            GameObject* second = GameObject::create("AudioManager (scene copy)");
            second->addComponent<AudioManager>();
        });
        AudioManager* audio = makeService();
        m_engine->scenes().loadSceneAsync("Next");
        GameTime::stepFrames(3);
        QCOMPARE(AudioManager::Instance(), audio);
        QVERIFY(!m_engine->find("AudioManager (scene copy)"));
    }

    void poolHandsOutIdleCopies() {
        GameObject* holder = GameObject::create("Pool");
        GameObject* templateObject = GameObject::create("Voice", holder);
        auto* voice = templateObject->addComponent<AudioSource>();
        templateObject->setActive(false);
        holder->setActive(false);
        auto* pool = holder->addComponent<AudioSourcePool>();
        pool->audioSourcePrefab = voice;
        pool->initialPoolSize = 2;
        holder->setActive(true);
        QCOMPARE(pool->audioSourcePool().size(), std::size_t(2));
        QVERIFY(!pool->audioSourcePool()[0]->gameObject()->activeSelf());

        AudioSource* first = pool->GetAvailableAudioSource();
        QVERIFY(first->gameObject()->activeSelf());
        QCOMPARE(pool->GetAvailableAudioSource(), first);

        // A playing source is not handed out; when all play, the pool grows.
        AudioUtil::clearCache();
        const Task<AudioClip> load = AudioClip::load("Audio/win.mp3");
        GameTime::stepFrames(1);
        first->setClip(load.result());
        first->play();
        AudioSource* second = pool->GetAvailableAudioSource();
        QVERIFY(second != first);
        second->setClip(load.result());
        second->play();
        AudioSource* third = pool->GetAvailableAudioSource();
        QCOMPARE(pool->audioSourcePool().size(), std::size_t(3));
        QVERIFY(third != first && third != second);
        pool->ReturnAudioSource(first);
        QVERIFY(!first->isPlaying());
        QVERIFY(!first->gameObject()->activeSelf());
    }

private:
    AudioManager* makeService() {
        GameObject* object = GameObject::create("AudioManager");
        GameObject* bg = GameObject::create("Background", object);
        auto* source = bg->addComponent<AudioSource>();
        auto* audio = object->addComponent<AudioManager>();
        audio->bgAudioSource = source;
        return audio;
    }

    RecordingAudioBackend m_backend;
    std::unique_ptr<Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestAudioManager)
#include "tst_AudioManager.moc"
