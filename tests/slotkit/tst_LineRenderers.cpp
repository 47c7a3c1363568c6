/*
 * Builds slot machines with one pay line, lets a gradient renderer draw that line, and checks the
 * resulting pieces: their number, place, colour and visibility. The renderer makes its pieces in
 * Create(), which the tests call after machine.start(), and they are looked up by name among its
 * child objects. Other tests cover the optional creator that replaces a line's markers with its
 * own points, the shared gradient texture, and the end of a burn. Time passes only through step(),
 * so changes seen without it happen within the call.
 */
#include "MachineFixture.h"
#include "slotkit/GradientLineRenderer.h"
#include "slotkit/LineCreator.h"

#include <QtTest>

namespace {

// The symbols play no part in these checks; the machine just needs a board.
const QStringList Loss{"23456", "34562", "45623"};

// Collects direct children only, hidden ones included, in child order. The tests count on that
// order: for dots, front() and back() are the two ends of the line.
std::vector<engine::Image*> pieces(engine::GameObject* renderer, const QString& name) {
    std::vector<engine::Image*> found;
    for (engine::GameObject* child : renderer->children())
        if (child->name() == name)
            found.push_back(child->getComponent<engine::Image>());
    return found;
}

} // namespace

// The gradient line over a machine's markers: a segment per step between markers and a dot per joint, in
// the line's colour, hidden until shown; it flashes and burns as the solid line does, and its generated
// texture is made once for every line.
class TestLineRenderers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The texture is static and would outlast a test; dropping it lets each one start without a
    // gradient left by another.
    void init() { slotkit::GradientLineRenderer::resetTexture(); }

    // A line over n markers has n - 1 segments and n dots, so five reels give 4 and 5. A single
    // marker has no step to draw and gets no dot either.
    void gradientLineDrawsSegmentsAndJoints_data() {
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<int>("segments");
        QTest::newRow("five reels") << std::vector<int>{0, 1, 2, 1, 0} << 4;
        QTest::newRow("two reels") << std::vector<int>{1, 1} << 1;
        QTest::newRow("one marker: nothing drawn") << std::vector<int>{1} << 0;
    }
    void gradientLineDrawsSegmentsAndJoints() {
        QFETCH(std::vector<int>, rows);
        QFETCH(int, segments);
        MachineFixture machine;
        machine.reelsShowing(Loss);
        slotkit::LineBehavior* line = machine.line(1, rows);
        line->lineInfoColor = QColor(40, 200, 120);
        machine.start();
        engine::GameObject* object = engine::GameObject::create(
            QStringLiteral("Gradient"), machine.lines->gameObject(), engine::GameObject::TransformKind::Rect);
        auto* renderer = object->addComponent<slotkit::GradientLineRenderer>();
        renderer->Create(machine.lines, line);
        const auto drawn = pieces(object, QStringLiteral("Segment"));
        const auto dots = pieces(object, QStringLiteral("Dot"));
        QCOMPARE(int(drawn.size()), segments);
        QCOMPARE(int(dots.size()), segments ? segments + 1 : 0);
        // Create() leaves the pieces hidden; SetLineVisible() below brings them up.
        for (engine::Image* piece : drawn)
            QVERIFY(!piece->gameObject()->activeSelf());
        if (!segments)
            return;
        // A segment spans its two markers: from the first joint to the second.
        const QVector2D a = dots[0]->gameObject()->rectTransform()->anchoredPosition();
        const QVector2D b = dots[1]->gameObject()->rectTransform()->anchoredPosition();
        // The length comes from a square root in floats, hence the small tolerance.
        QVERIFY(std::abs(drawn[0]->gameObject()->rectTransform()->sizeDelta().x() - (b - a).length()) <
                1e-2f);
        // A segment is placed by its middle, halfway between the two joints, and not by one of its
        // ends.
        QCOMPARE(drawn[0]->gameObject()->rectTransform()->anchoredPosition(), (a + b) / 2.0f);
        QCOMPARE(drawn[0]->color(), QColor(40, 200, 120));
        renderer->SetLineVisible(true);
        for (engine::Image* piece : dots)
            QVERIFY(piece->gameObject()->activeSelf());
        // Flashing takes the dots with the segments; stopping it gives their full colour back.
        renderer->LineFlashing(true);
        // Four frames take the flash to its low point, where the pieces are almost transparent.
        step(4);
        QVERIFY(dots.back()->color().alphaF() < 0.1);
        QVERIFY(drawn.front()->color().alphaF() < 0.1);
        renderer->LineFlashing(false);
        // The full colour is back without another frame.
        QCOMPARE(dots.back()->color().alphaF(), 1.0f);
    }

    // The added points lie half a step beyond each end, in the line's own direction and at the
    // height of the end point. In the first row the outer steps are 100 wide, so 0 becomes -50 and
    // 200 becomes 250; running right to left the signs swap. A single point has no direction and
    // stays alone.
    void extendedLinesReachPastTheirEnds_data() {
        QTest::addColumn<std::vector<QPointF>>("points");
        QTest::addColumn<std::vector<QPointF>>("extended");
        QTest::newRow("left to right")
            << std::vector<QPointF>{{0, 0}, {100, 50}, {200, 0}}
            << std::vector<QPointF>{{-50, 0}, {0, 0}, {100, 50}, {200, 0}, {250, 0}};
        QTest::newRow("right to left") << std::vector<QPointF>{{100, 0}, {0, 10}}
                                       << std::vector<QPointF>{{150, 0}, {100, 0}, {0, 10}, {-50, 10}};
        QTest::newRow("one point stays") << std::vector<QPointF>{{3, 4}} << std::vector<QPointF>{{3, 4}};
        QTest::newRow("none") << std::vector<QPointF>{} << std::vector<QPointF>{};
    }
    void extendedLinesReachPastTheirEnds() {
        QFETCH(std::vector<QPointF>, points);
        QFETCH(std::vector<QPointF>, extended);
        QCOMPARE(slotkit::LineCreator::extended(points), extended);
    }

    void anEnabledCreatorGivesTheRenderersItsPoints_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("joints");
        // Five markers and one extra point at each end make seven joints.
        QTest::newRow("enabled, extended") << true << 7;
        QTest::newRow("disabled: the markers") << false << 5;
    }
    void anEnabledCreatorGivesTheRenderersItsPoints() {
        QFETCH(bool, enabled);
        QFETCH(int, joints);
        MachineFixture machine;
        machine.reelsShowing(Loss);
        slotkit::LineBehavior* line = machine.line(1, {1, 1, 1, 1, 1});
        auto* creator = line->gameObject()->addComponent<slotkit::LineCreator>();
        // Set in both rows, so a disabled creator is shown to be passed over even when it is told
        // to extend.
        creator->extendLine = true;
        creator->setEnabled(enabled);
        machine.start();
        engine::GameObject* object = engine::GameObject::create(
            QStringLiteral("Gradient"), machine.lines->gameObject(), engine::GameObject::TransformKind::Rect);
        auto* renderer = object->addComponent<slotkit::GradientLineRenderer>();
        renderer->Create(machine.lines, line);
        const auto dots = pieces(object, QStringLiteral("Dot"));
        QCOMPARE(int(dots.size()), joints);
        // The reels stand 170 apart: the extra joints are 85 beyond the outer markers.
        const float first = dots.front()->gameObject()->rectTransform()->anchoredPosition().x();
        const float last = dots.back()->gameObject()->rectTransform()->anchoredPosition().x();
        // Five markers span 4 * 170 = 680, and with 85 more at both ends 850.
        QVERIFY(std::abs(last - first - (enabled ? 850.0f : 680.0f)) < 1e-2f);
    }

    void theTextureIsMadeOnceAcrossTheStroke() {
        const QGradientStops first{{0.0, Qt::red}, {1.0, Qt::blue}};
        const QImage& texture = slotkit::GradientLineRenderer::procLineTexture(first);
        QCOMPARE(texture.size(), QSize(4096, 16));
        // The colours run over the 16 rows and not along the 4096 columns: row 0 is near the first
        // stop and row 15 near the last, whatever the column. The bounds are loose because the
        // outer rows needn't hold the pure stop colours.
        QVERIFY(qRed(texture.pixel(2000, 0)) > 200 && qBlue(texture.pixel(2000, 0)) < 60);
        QVERIFY(qBlue(texture.pixel(10, 15)) > 200 && qRed(texture.pixel(10, 15)) < 60);
        QCOMPARE(texture.pixel(0, 0), texture.pixel(4095, 0));
        const QImage& again =
            slotkit::GradientLineRenderer::procLineTexture({{0.0, Qt::green}, {1.0, Qt::green}});
        QCOMPARE(again.pixel(2000, 0), texture.pixel(2000, 0));
    }

    void aDeselectedLineEndsItsBurnAndCallsBack() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        slotkit::LineBehavior* line = machine.line(1, {1, 1, 1, 1, 1});
        machine.start();
        engine::GameObject* object = engine::GameObject::create(
            QStringLiteral("Gradient"), machine.lines->gameObject(), engine::GameObject::TransformKind::Rect);
        auto* renderer = object->addComponent<slotkit::GradientLineRenderer>();
        renderer->Create(machine.lines, line);
        // Selected before the burn starts, since the burn lasts only while the line is selected.
        line->IsSelected = true;
        int done = 0;
        renderer->LineBurn(true, 0.0f, [&] { ++done; });
        step(2);
        QVERIFY(pieces(object, QStringLiteral("Dot"))[0]->gameObject()->activeSelf());
        // Nobody stops the burn directly. The renderer notices the lost selection in the frames
        // that follow, hides its pieces and calls back once.
        line->IsSelected = false;
        step(2);
        QCOMPARE(done, 1);
        QVERIFY(!pieces(object, QStringLiteral("Dot"))[0]->gameObject()->activeSelf());
    }
};

QTEST_GUILESS_MAIN(TestLineRenderers)
#include "tst_LineRenderers.moc"
