#include "crash/aviator/AxisScroll.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <QtTest>

// The flight's axes scroll a few units a second but are shown on whole units: frames in between leave the
// labels where they were, and the pace over many frames is still the one asked for.
class TestAxisScroll : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsWholeUnitsAtThePaceAsked_data() {
        QTest::addColumn<int>("axis");
        QTest::addColumn<float>("step");
        QTest::addColumn<int>("steps");
        QTest::addColumn<float>("shown");
        QTest::newRow("y, a frame's worth") << 1 << 0.08f << 1 << 0.0f;
        QTest::newRow("y, just short of a unit") << 1 << 0.08f << 12 << 0.0f;
        QTest::newRow("y, past a unit") << 1 << 0.08f << 13 << 1.0f;
        QTest::newRow("x, a second and a tenth at 60 frames") << 0 << 5.0f / 60.0f << 66 << 5.0f;
        QTest::newRow("x, four seconds and a tenth at 60 frames") << 0 << 5.0f / 60.0f << 246 << 20.0f;
    }
    void showsWholeUnitsAtThePaceAsked() {
        QFETCH(int, axis);
        QFETCH(float, step);
        QFETCH(int, steps);
        QFETCH(float, shown);
        engine::Engine engine;
        engine::Transform* transform = engine::GameObject::create(QStringLiteral("YAxis"))->transform();
        const QVector3D from(10.25f, -25.5f, 0.0f);
        transform->setLocalPosition(from);
        crash::AxisScroll scroll;
        for (int i = 0; i < steps; ++i)
            scroll.advance(*transform, axis, step);
        QVector3D expected = from;
        expected[axis] -= shown;
        QCOMPARE(transform->localPosition(), expected);
    }

    // A flight's reset puts the axis back; it scrolls on from there, not from where it had got to.
    void scrollsOnFromANewPlace() {
        engine::Engine engine;
        engine::Transform* transform = engine::GameObject::create(QStringLiteral("XAxis"))->transform();
        crash::AxisScroll scroll;
        for (int i = 0; i < 30; ++i)
            scroll.advance(*transform, 0, 0.5f);
        QCOMPARE(transform->localPosition().x(), -15.0f);
        transform->setLocalPosition(QVector3D(550.0f, 0.0f, 0.0f));
        scroll.advance(*transform, 0, 0.6f);
        QCOMPARE(transform->localPosition().x(), 550.0f);
        scroll.advance(*transform, 0, 0.6f);
        QCOMPARE(transform->localPosition().x(), 549.0f);
    }
};

QTEST_MAIN(TestAxisScroll)
#include "tst_AxisScroll.moc"
