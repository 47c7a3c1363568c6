/*
 * Drives a strip of three tab buttons through their pointer handlers and checks the group's
 * selection, the background colours, the windows and the order of events. The group holds the
 * selected tab and the three colours; a button passes its pointer events to it, and the group
 * recolours the buttons and shows or hides their windows. Listeners write each select and deselect
 * into one shared list, so the tests can compare the order across buttons. The buttons need one
 * frame after creation before they belong to the group.
 */
#include "core/ui/TabButton.h"
#include "core/ui/TabGroup.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

// A tab strip: hover, exit, select and deselect colours, windows and events.
class TestTabs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_engine = std::make_unique<engine::Engine>();
        engine::GameObject* strip =
            engine::GameObject::create("Tabs", nullptr, engine::GameObject::TransformKind::Rect);
        // The engine owns the strip and its components; m_group and m_buttons are plain pointers,
        // valid until the engine is reset.
        m_group = strip->addComponent<core::TabGroup>();
        m_group->tabIdle = Qt::white;
        m_group->tabHover = Qt::yellow;
        m_group->tabActive = Qt::green;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* object = engine::GameObject::create(QStringLiteral("Tab%1").arg(i), strip,
                                                                    engine::GameObject::TransformKind::Rect);
            object->addComponent<engine::Image>();
            auto* button = object->addComponent<core::TabButton>();
            // Set before the first frame step, because the button uses it to join when it starts.
            button->tabGroup = m_group;
            button->window = engine::GameObject::create(QStringLiteral("Window%1").arg(i));
            // Windows begin hidden, so an active one later can only come from a selection.
            button->window->setActive(false);
            // The index is captured by value, since the loop variable is gone when the event
            // fires.
            button->onTabSelected.addListener(
                [this, i] { m_events << QStringLiteral("selected %1").arg(i); });
            button->onTabDeselected.addListener(
                [this, i] { m_events << QStringLiteral("deselected %1").arg(i); });
            m_buttons.push_back(button);
        }
        // The buttons join their group when they start.
        GameTime::stepFrames(1);
    }
    void cleanup() {
        m_buttons.clear();
        m_events.clear();
        m_engine.reset();
    }

    void buttonsJoinTheirGroupOnce() {
        QCOMPARE(m_group->tabButtons.size(), std::size_t(3));
        // Joining a second time must not add a second entry, or the button would be handled twice
        // in every pass over the group.
        m_group->subscribe(m_buttons[0]);
        QCOMPARE(m_group->tabButtons.size(), std::size_t(3));
        QCOMPARE(m_buttons[1]->bg(), m_buttons[1]->getComponent<engine::Image>());
    }

    void selectingShowsItsWindowAndDeselectsThePrevious() {
        click(0);
        QCOMPARE(m_group->tab.get(), m_buttons[0]);
        QVERIFY(m_buttons[0]->window->activeSelf());
        click(2);
        // The first click has no previous tab and so gives one event; the second deselects tab 0
        // before it selects tab 2.
        QCOMPARE(m_events, (QStringList{"selected 0", "deselected 0", "selected 2"}));
        QVERIFY(!m_buttons[0]->window->activeSelf());
        QVERIFY(m_buttons[2]->window->activeSelf());
        QCOMPARE(colour(2), QColor(Qt::green));
        QCOMPARE(colour(0), QColor(Qt::white));
        QCOMPARE(colour(1), QColor(Qt::white));
    }

    void hoverAndExit() {
        click(1);
        engine::PointerEventData event;
        m_buttons[0]->onPointerEnter(event);
        QCOMPARE(colour(0), QColor(Qt::yellow));
        // Hovering the selected tab leaves it active.
        m_buttons[1]->onPointerEnter(event);
        QCOMPARE(colour(1), QColor(Qt::green));
        m_buttons[0]->onPointerExit(event);
        // Leaving an unselected tab gives it the idle colour back and does not touch the active
        // one.
        QCOMPARE(colour(0), QColor(Qt::white));
        QCOMPARE(colour(1), QColor(Qt::green));
    }

    void hoverWithoutSelection() {
        engine::PointerEventData event;
        m_buttons[2]->onPointerEnter(event);
        QCOMPARE(colour(2), QColor(Qt::yellow));
    }

    void deselectTabsClearsTheSelection() {
        click(1);
        // Drops the "selected 1" of the click, so that only the events of deselectTabs are
        // compared.
        m_events.clear();
        m_group->deselectTabs();
        QVERIFY(!m_group->tab);
        // Every button reports a deselection, in joining order, including the two that were not
        // selected.
        QCOMPARE(m_events, (QStringList{"deselected 0", "deselected 1", "deselected 2"}));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(colour(i), QColor(Qt::white));
            QVERIFY(!m_buttons[std::size_t(i)]->window->activeSelf());
        }
    }

    void destroyedButtonIsSkipped() {
        click(0);
        // From the next frame on m_buttons[1] points to a destroyed button, so the test uses only
        // 0 and 2. The group must get through a click and a full deselection without it.
        engine::Object::destroy(m_buttons[1]->gameObject());
        GameTime::stepFrames(1);
        click(2);
        m_group->deselectTabs();
        QVERIFY(!m_group->tab);
    }

private:
    // Calls the handler directly with a default event, so no pointer position or hit test is
    // involved.
    void click(int index) {
        engine::PointerEventData event;
        m_buttons[std::size_t(index)]->onPointerClick(event);
    }
    QColor colour(int index) const { return m_buttons[std::size_t(index)]->bg()->color(); }

    std::unique_ptr<engine::Engine> m_engine;
    core::TabGroup* m_group = nullptr;
    std::vector<core::TabButton*> m_buttons;
    QStringList m_events;
};

QTEST_GUILESS_MAIN(TestTabs)
#include "tst_Tabs.moc"
