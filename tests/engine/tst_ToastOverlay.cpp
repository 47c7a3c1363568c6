#include "engine/platform/DesktopPlatform.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToastOverlay.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

// The desktop's toasts: drawn over every scene for their seconds of unscaled time, stacked newest lowest.
class TestToastOverlay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_engine = std::make_unique<engine::Engine>();
        m_engine->scenes().registerScene("Next", [] { engine::GameObject::create("NextRoot"); });
        GameTime::stepFrames(1);
    }
    void cleanup() { m_engine.reset(); }

    void desktopToastShowsItsText() {
        m_platform.showToast("Registered Successfully", 3.0);
        const engine::GameObject* text = m_engine->findPath("Toasts/Toast/Text");
        QVERIFY(text);
        QCOMPARE(text->getComponent<engine::Text>()->text(), QString("Registered Successfully"));
    }

    void expiresAfterItsSecondsEvenWithGameTimeFrozen() {
        engine::Time::setTimeScale(0.0f);
        m_platform.showToast("No Internet Connection!", 3.0);
        GameTime::stepSeconds(2.9);
        QVERIFY(m_engine->findPath("Toasts/Toast"));
        GameTime::stepSeconds(0.2);
        GameTime::stepFrames(1);
        QVERIFY(!m_engine->findPath("Toasts/Toast"));
        engine::Time::setTimeScale(1.0f);
    }

    void newestSitsLowestAndOthersMoveDownAsTheyGo() {
        m_platform.showToast("first", 1.0);
        m_platform.showToast("second", 3.0);
        engine::GameObject* toasts = m_engine->find("Toasts");
        QCOMPARE(toasts->childCount(), 2);
        const float firstY = toasts->child(0)->rectTransform()->anchoredPosition().y();
        const float secondY = toasts->child(1)->rectTransform()->anchoredPosition().y();
        QVERIFY(firstY > secondY);
        GameTime::stepSeconds(1.1);
        GameTime::stepFrames(1);
        QCOMPARE(toasts->childCount(), 1);
        QCOMPARE(toasts->child(0)->rectTransform()->anchoredPosition().y(), secondY);
    }

    void staysOverASceneLoadAndIsPainted() {
        const QImage before = engine::ScenePainter::render();
        m_platform.showToast("Unable to load, please try again.", 3.0);
        m_engine->scenes().loadSceneAsync("Next");
        GameTime::stepFrames(3);
        QVERIFY(m_engine->find("NextRoot"));
        QVERIFY(m_engine->findPath("Toasts/Toast"));
        const QImage after = engine::ScenePainter::render();
        const QPoint pill(engine::Screen::size().width() / 2, engine::Screen::size().height() - 80);
        QVERIFY(after.pixelColor(pill) != before.pixelColor(pill));
    }

private:
    engine::DesktopPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_MAIN(TestToastOverlay)
#include "tst_ToastOverlay.moc"
