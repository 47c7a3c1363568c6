/*
 * Plays panel animations by stepping game time and reads scale and active state at chosen moments.
 * Every test starts with a hidden panel and a hidden dimmer under one canvas. The first half goes
 * through PopUpUtil, whose open and close calls switch the dimmer and animate the panel; the rest
 * goes through the OpenPopup component, which animates when it is enabled or disabled and closes
 * panels handed to it. Steps are placed before, within or after an animation, so changing a
 * duration or a curve means revisiting them.
 */
#include "LogCapture.h"
#include "core/ui/OpenPopup.h"
#include "core/ui/PopUpUtil.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

// Panel open and close animations on game time.
class TestPopUps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_engine = std::make_unique<engine::Engine>();
        m_canvas = engine::GameObject::create("Canvas", nullptr, engine::GameObject::TransformKind::Rect);
        // The name matters: PopUpUtil finds its dimmer as "Blackin", and nothing here passes the
        // object to it.
        m_dimmer = engine::GameObject::create("Blackin", m_canvas, engine::GameObject::TransformKind::Rect);
        m_dimmer->addComponent<engine::Image>();
        m_dimmer->setActive(false);
        m_panel = engine::GameObject::create("Panel", m_canvas, engine::GameObject::TransformKind::Rect);
        m_panel->setActive(false);
    }
    void cleanup() { m_engine.reset(); }

    void openGrowsBackToItsScale_data() {
        QTest::addColumn<float>("scale");
        QTest::newRow("scale 1") << 1.0f;
        QTest::newRow("scale 0.8") << 0.8f;
    }
    void openGrowsBackToItsScale() {
        QFETCH(float, scale);
        m_panel->transform()->setLocalScale(QVector3D(scale, scale, scale));
        core::PopUpUtil::buttonClick(m_panel);
        QVERIFY(m_dimmer->activeSelf());
        QVERIFY(m_panel->activeSelf());
        // The open call itself sets the scale to zero, so the panel is never seen at full size
        // first. The scale it had before the call is the one it must grow back to, which the 0.8
        // row tells apart from a fixed 1.
        QCOMPARE(m_panel->transform()->localScale(), QVector3D(0, 0, 0));
        GameTime::stepSeconds(0.15);
        // Back-out overshoots on the way.
        GameTime::stepSeconds(0.05);
        QVERIFY(m_panel->transform()->localScale().x() > scale);
        GameTime::stepSeconds(0.15);
        QCOMPARE(m_panel->transform()->localScale(), QVector3D(scale, scale, scale));
    }

    void closeEndsHiddenAtItsScale() {
        core::PopUpUtil::buttonClick(m_panel);
        // Longer than the opening takes, so the close starts from a panel at rest.
        GameTime::stepSeconds(0.4);
        core::PopUpUtil::buttonCancel(m_panel);
        QVERIFY(!m_dimmer->activeSelf());
        // Back-in first grows a little, then shrinks.
        GameTime::stepSeconds(0.05);
        QVERIFY(m_panel->transform()->localScale().x() > 1.0f);
        GameTime::stepSeconds(0.1);
        QVERIFY(m_panel->activeSelf());
        QVERIFY(m_panel->transform()->localScale().x() < 1.0f);
        GameTime::stepSeconds(0.1);
        QVERIFY(!m_panel->activeSelf());
        // The shrunken scale is put back once the panel is hidden; otherwise the next open would
        // take zero as its target.
        QCOMPARE(m_panel->transform()->localScale(), QVector3D(1, 1, 1));
    }

    void openDuringACloseEndsOpen() {
        core::PopUpUtil::buttonClick(m_panel);
        GameTime::stepSeconds(0.4);
        core::PopUpUtil::buttonCancel(m_panel);
        // Stops partway through the close, where the scale is neither 0 nor 1. The new open must
        // still aim for 1, and the wait of 0.5 s runs past the moment when the old close would
        // have hidden the panel.
        GameTime::stepSeconds(0.1);
        core::PopUpUtil::buttonClick(m_panel);
        GameTime::stepSeconds(0.5);
        QVERIFY(m_panel->activeSelf());
        QCOMPARE(m_panel->transform()->localScale(), QVector3D(1, 1, 1));
    }

    void withoutDimmerNothingHappens() {
        engine::Object::destroy(m_dimmer);
        // Gives the destruction a frame to take effect, so the search for a dimmer comes up empty.
        GameTime::stepFrames(1);
        LogCapture log;
        core::PopUpUtil::buttonClick(m_panel);
        QVERIFY(!m_panel->activeSelf());
        QVERIFY(log.contains("Blackin"));
    }

    void lastDimmerFoundIsUsed() {
        engine::GameObject* other =
            engine::GameObject::create("Blackin", nullptr, engine::GameObject::TransformKind::Rect);
        other->addComponent<engine::Image>();
        other->setActive(false);
        // Two dimmers exist now, and the one created later wins although it lies outside the
        // panel's canvas.
        core::PopUpUtil::buttonClick(m_panel);
        QVERIFY(other->activeSelf());
        QVERIFY(!m_dimmer->activeSelf());
    }

    void panelDestroyedMidCloseIsLeftAlone() {
        core::PopUpUtil::buttonClick(m_panel);
        GameTime::stepSeconds(0.4);
        core::PopUpUtil::buttonCancel(m_panel);
        GameTime::stepSeconds(0.05);
        engine::Object::destroy(m_panel);
        // Runs well past the end of the close, so an animation still holding the destroyed panel
        // would have to touch it here.
        GameTime::stepSeconds(0.5);
        QVERIFY(!m_engine->find("Panel"));
    }

    void openPopupGrowsAfterADelay() {
        // Activated first, so that the component starts as soon as it is added: instance and zero
        // scale are checked without a frame in between.
        m_panel->setActive(true);
        auto* popup = m_panel->addComponent<core::OpenPopup>();
        QCOMPARE(core::OpenPopup::instance(), popup);
        QCOMPARE(m_panel->transform()->localScale(), QVector3D(0, 0, 0));
        GameTime::stepSeconds(0.18);
        QCOMPARE(m_panel->transform()->localScale(), QVector3D(0, 0, 0));
        // At 0.18 s the growth has not begun; at 0.45 s in total it must be complete.
        GameTime::stepSeconds(0.27);
        QCOMPARE(m_panel->transform()->localScale(), QVector3D(1, 1, 1));
    }

    void openPopupDisableHidesItsPanel() {
        engine::GameObject* content =
            engine::GameObject::create("Content", m_panel, engine::GameObject::TransformKind::Rect);
        auto* popup = content->addComponent<core::OpenPopup>();
        popup->penal = m_panel;
        // The component was added under a hidden parent, so it becomes active only now. The wait
        // lets its opening finish before it is disabled.
        m_panel->setActive(true);
        GameTime::stepSeconds(0.5);
        LogCapture log;
        content->setActive(false);
        QVERIFY(log.contains("Canvas"));
        GameTime::stepSeconds(0.25);
        // Two objects are affected: the content with the component shrinks to zero, while the
        // panel set in penal is the one hidden.
        QCOMPARE(content->transform()->localScale(), QVector3D(0, 0, 0));
        QVERIFY(!m_panel->activeSelf());
    }

    void closePanelRestoresScaleUnlessBackpanel_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("restored");
        QTest::newRow("panel") << "Panel" << 1.0f;
        // The object's name alone selects this case; the test otherwise runs the same steps for
        // both rows.
        QTest::newRow("backpanel") << "backpanel" << 0.0f;
    }
    void closePanelRestoresScaleUnlessBackpanel() {
        QFETCH(QString, name);
        QFETCH(float, restored);
        engine::GameObject* holder = engine::GameObject::create("Holder");
        auto* popup = holder->addComponent<core::OpenPopup>();
        m_panel->setName(name);
        m_panel->setActive(true);
        popup->closePanel(m_panel);
        GameTime::stepSeconds(0.25);
        QVERIFY(!m_panel->activeSelf());
        // The scale is read a further 0.25 s after hiding, leaving time for it to be restored or,
        // for "backpanel", to prove that it stays at zero.
        GameTime::stepSeconds(0.25);
        QCOMPARE(m_panel->transform()->localScale().x(), restored);
    }

    void closePanelIgnoresAHiddenPanel() {
        engine::GameObject* holder = engine::GameObject::create("Holder");
        auto* popup = holder->addComponent<core::OpenPopup>();
        // Half scale is neither the start nor the end of a close, so any animation on the hidden
        // panel would leave a trace.
        m_panel->transform()->setLocalScale(QVector3D(0.5f, 0.5f, 0.5f));
        popup->closePanel(m_panel);
        GameTime::stepSeconds(0.5);
        QCOMPARE(m_panel->transform()->localScale().x(), 0.5f);
    }

    void closeObjectHidesAtScaleOne() {
        engine::GameObject* holder = engine::GameObject::create("Holder");
        auto* popup = holder->addComponent<core::OpenPopup>();
        m_panel->setActive(true);
        popup->onCloseObject(m_panel);
        GameTime::stepSeconds(0.25);
        QVERIFY(!m_panel->activeSelf());
        // The scale is already back when the panel is found hidden, with no further wait.
        QCOMPARE(m_panel->transform()->localScale(), QVector3D(1, 1, 1));
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
    engine::GameObject* m_canvas = nullptr;
    engine::GameObject* m_dimmer = nullptr;
    engine::GameObject* m_panel = nullptr;
};

QTEST_GUILESS_MAIN(TestPopUps)
#include "tst_PopUps.moc"
