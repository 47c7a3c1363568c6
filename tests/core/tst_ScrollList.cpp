#include "core/build/ScrollList.h"
#include "engine/UiFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/render/ScenePainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

#include <QImage>
#include <QtTest>

#include <algorithm>

using namespace UiFixture;
using Axis = core::ScrollList::Axis;
Q_DECLARE_METATYPE(Axis)

namespace {

const QColor RowColour(200, 40, 40);
const QColor ControlColour(40, 200, 40);
// The list: 600 x 300 at the screen's centre; the control right below it.
const QPointF ListCentre(640, 360);
const QSizeF ListSize(600, 300);
const QPointF ControlCentre(640, 160);

// A list of count rows of 100 x 80 (each a button that logs its index) above a control.
struct ListScreen {
    engine::GameObject* viewport = nullptr;
    engine::GameObject* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    QStringList clicks;

    ListScreen(Axis axis, int count, bool asGrid = false) {
        engine::GameObject* root = canvas();
        rect("Control", root, ControlCentre, {600, 100})
            ->addComponent<engine::Image>()
            ->setColor(ControlColour);
        viewport = rect("List", root, ListCentre, ListSize);
        content = asGrid ? core::ScrollList::grid(viewport, axis, {100, 80}, {10, 10})->gameObject()
                         : core::ScrollList::rows(viewport, axis);
        scroll = viewport->getComponent<engine::ScrollRect>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* row = rect(QStringLiteral("Row%1").arg(i), content, {0, 0}, {100, 80});
            row->addComponent<engine::Image>()->setColor(RowColour);
            row->addComponent<engine::Button>()->onClick.addListener(
                [this, i] { clicks << QString::number(i); });
        }
        frames(2);
    }

    // The row's centre on the screen.
    QPointF centreOf(int index) const {
        const engine::RectTransform* area = content->child(index)->rectTransform();
        const QVector3D centre = area->transformPoint(QVector3D(area->rect().center()));
        return QPointF(centre.x(), centre.y());
    }
};

bool near(float a, float b) {
    return std::abs(a - b) < 1e-4f;
}

QRect listArea() {
    return imageRect(ListCentre, ListSize);
}

// Whether the two renders differ anywhere outside the list.
bool differOutsideList(const QImage& a, const QImage& b) {
    const QRect list = listArea();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!list.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return true;
    return false;
}

} // namespace

// The one list piece every screen builds its lists with.
class TestScrollList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_engine = std::make_unique<engine::Engine>();
        m_events = std::make_unique<engine::EventSystem>();
    }
    void cleanup() {
        m_events.reset();
        m_engine.reset();
    }

    void rowsBeyondTheViewportAreNotDrawn_data() {
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<bool>("asGrid");
        QTest::newRow("column") << Axis::Vertical << false;
        QTest::newRow("row") << Axis::Horizontal << false;
        QTest::newRow("grid growing down") << Axis::Vertical << true;
        QTest::newRow("grid growing right") << Axis::Horizontal << true;
    }
    void rowsBeyondTheViewportAreNotDrawn() {
        QFETCH(Axis, axis);
        QFETCH(bool, asGrid);
        const QImage empty = [&] {
            ListScreen screen(axis, 0, asGrid);
            const QImage image = engine::ScenePainter::render();
            engine::Object::destroy(engine::Engine::instance().findPath("Canvas"));
            frames();
            return image;
        }();
        ListScreen screen(axis, 60, asGrid);
        const QImage full = engine::ScenePainter::render();
        // Sixty rows reach far beyond the list, and no pixel of them lies outside it.
        const QRectF bounds = screen.content->rectTransform()->rect();
        QVERIFY(bounds.width() > 3 * ListSize.width() || bounds.height() > 3 * ListSize.height());
        QVERIFY(!differOutsideList(empty, full));
        QCOMPARE(QColor(full.pixel(imageRect(ControlCentre, {1, 1}).topLeft())), ControlColour);
        // The first row shows at the list's start.
        const QPointF first = screen.centreOf(0);
        QCOMPARE(QColor(full.pixel(int(first.x()), 720 - int(first.y()))), RowColour);
        QVERIFY(listArea().contains(int(first.x()), 720 - int(first.y())));
    }

    void dragAndWheelStayWithinTheEnds_data() {
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<QPointF>("along");
        QTest::newRow("column") << Axis::Vertical << QPointF(0, 1);
        QTest::newRow("row") << Axis::Horizontal << QPointF(-1, 0);
    }
    void dragAndWheelStayWithinTheEnds() {
        QFETCH(Axis, axis);
        QFETCH(QPointF, along);
        ListScreen screen(axis, 30);
        const int index = axis == Axis::Vertical ? 1 : 0;
        const auto position = [&] { return screen.scroll->normalizedPosition()[index]; };
        const float start = axis == Axis::Vertical ? 1.0f : 0.0f;
        const float end = 1.0f - start;
        QVERIFY(near(position(), start));

        // The wheel towards the user reads on; a few notches go part of the way.
        engine::Input::pointerScroll(ListCentre, {0, -3});
        frames();
        const float partWay = position();
        QVERIFY(partWay > 0.0f && partWay < 1.0f);
        // Dragging the rows back towards the start moves back, and no further than it.
        drag(ListCentre, ListCentre - along * 50);
        QVERIFY(std::abs(position() - start) < std::abs(partWay - start));
        drag(ListCentre, ListCentre - along * 2000);
        QVERIFY(near(position(), start));
        // Far on, by the wheel or by the pointer, it stops at the end.
        engine::Input::pointerScroll(ListCentre, {0, -1000});
        frames();
        QVERIFY(near(position(), end));
        drag(ListCentre, ListCentre + along * 2000);
        QVERIFY(near(position(), end));
        // Between rows the list still takes the wheel: its own area is a hit target.
        QCOMPARE(engine::EventSystem::raycast(QPointF(ListCentre.x() + 295, ListCentre.y() + 145)),
                 screen.viewport);
    }

    void tapStillReachesARowsButton() {
        ListScreen screen(Axis::Vertical, 30);
        tap(screen.centreOf(1));
        QCOMPARE(screen.clicks, QStringList{"1"});
        // A drag that starts on a row scrolls the list and clicks nothing.
        drag(screen.centreOf(2), screen.centreOf(2) + QPointF(0, 150));
        QCOMPARE(screen.clicks, QStringList{"1"});
        QVERIFY(screen.scroll->verticalNormalizedPosition() < 1.0f);
        // The control right below the list takes its own taps, though clipped rows lie under it.
        const std::vector<engine::GameObject*> rows = screen.content->children();
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](engine::GameObject* row) {
            return engine::RectTransformUtility::rectangleContainsScreenPoint(row->rectTransform(),
                                                                              ControlCentre, nullptr);
        }));
        tap(ControlCentre);
        QCOMPARE(screen.clicks, QStringList{"1"});
        QCOMPARE(engine::EventSystem::raycast(ControlCentre)->name(), QStringLiteral("Control"));

        // The last row, beyond the list, is not under its centre; scrolled to, it taps.
        QVERIFY(!listArea().contains(int(screen.centreOf(29).x()), 720 - int(screen.centreOf(29).y())));
        engine::Input::pointerScroll(ListCentre, {0, -1000});
        frames();
        tap(screen.centreOf(29));
        QCOMPARE(screen.clicks, (QStringList{"1", "29"}));
        tap(screen.centreOf(0));
        QCOMPARE(screen.clicks, (QStringList{"1", "29"}));
    }

    void gridGrowingRightHoldsTheRowsItsHeightFits() {
        ListScreen screen(Axis::Horizontal, 12, true);
        auto* grid = screen.content->getComponent<engine::GridLayoutGroup>();
        // 300 units hold three rows of 80 with 10 between; twelve cells make four columns, centred in the
        // list they do not fill.
        QCOMPARE(grid->constraint(), engine::GridLayoutGroup::Constraint::FixedRowCount);
        QCOMPARE(grid->constraintCount(), 3);
        QCOMPARE(screen.content->rectTransform()->rect().size(), ListSize);
        const double left = ListCentre.x() - ListSize.width() / 2;
        QCOMPARE(screen.centreOf(0).x(), left + (600 - (4 * 100 + 3 * 10)) / 2 + 50);
        // Thirty cells make ten columns: the content grows right from the list's left edge.
        for (int i = 12; i < 30; ++i)
            rect(QStringLiteral("Row%1").arg(i), screen.content, {0, 0}, {100, 80});
        frames(2);
        QCOMPARE(screen.content->rectTransform()->rect().width(), 10 * 100.0 + 9 * 10.0);
        QCOMPARE(screen.centreOf(0).x(), left + 50);
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
};

QTEST_GUILESS_MAIN(TestScrollList)
#include "tst_ScrollList.moc"
