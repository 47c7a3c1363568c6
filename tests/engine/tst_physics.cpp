/*
 * Checks ray casts against box colliders, a camera's conversions between screen and world, and the
 * path of a tap through the event system to a collider. The test methods build their scene while a
 * local Engine is alive, run frames() before the first query, and then compare the result with
 * values worked out from the geometry. Rays are either taken from a camera or written out by hand,
 * and the hit tests look along positive z, so a smaller z means nearer.
 */
#include "UiFixture.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Cloneable.h"

#include <QtTest>

using namespace UiFixture;

namespace {

// Compares by straight-line distance, not per axis, and strictly: a gap equal to the tolerance
// already fails.
bool near(const QVector3D& a, const QVector3D& b, float tolerance = 1e-3f) {
    return (a - b).length() < tolerance;
}

// The size is centred on the position and counted before the transform's scale: size 2 at the
// origin spans -1 to 1.
engine::GameObject* box(const QString& name, const QVector3D& position, const QVector3D& size) {
    engine::GameObject* object = engine::GameObject::create(name);
    object->transform()->setPosition(position);
    object->addComponent<engine::BoxCollider>()->setSize(size);
    return object;
}

engine::Camera* perspectiveCamera() {
    engine::GameObject* object = engine::GameObject::create("Main Camera");
    object->transform()->setPosition(QVector3D(0, 0, -10));
    auto* camera = object->addComponent<engine::Camera>();
    camera->setOrthographic(false);
    camera->setFieldOfView(60);
    return camera;
}

// Inheriting the click interface is what lets the event system deliver a click here, so the count
// shows how many taps reached the object.
class ClickCounter : public engine::Cloneable<ClickCounter>, public engine::IPointerClickHandler {
public:
    int clicks = 0;

protected:
    void onPointerClick(engine::PointerEventData&) override { ++clicks; }
};

} // namespace

class PhysicsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rayFromScreenPointPicksNearerBox_data();
    void rayFromScreenPointPicksNearerBox();
    void turnedAndScaledBoxes();
    void levelFlatCardsGoToTheOneDrawnOnTop();
    void cameraConversionsRoundTrip_data();
    void cameraConversionsRoundTrip();
    void tapReachesColliderWhenNoWidgetIsThere();
};

// Runs the same scene in both creation orders, so that a result taken from the order of creation
// instead of the distance fails in one of the rows.
void PhysicsTest::rayFromScreenPointPicksNearerBox_data() {
    QTest::addColumn<bool>("farFirst");
    QTest::newRow("near box made first") << false;
    QTest::newRow("far box made first") << true;
}

void PhysicsTest::rayFromScreenPointPicksNearerBox() {
    QFETCH(bool, farFirst);
    engine::Engine engine;
    engine::Screen::setSize(QSize(1280, 720));
    engine::Camera* camera = perspectiveCamera();
    if (farFirst)
        box("Far", {0.5f, 0, 5}, {2, 2, 2});
    box("Near", {0, 0, 0}, {2, 2, 2});
    if (!farFirst)
        box("Far", {0.5f, 0, 5}, {2, 2, 2});
    frames();

    // The centre of a 1280 x 720 screen gives a ray along x = y = 0. It crosses both boxes, since
    // Far covers x from -0.5 to 1.5.
    const auto hit = engine::Physics::raycast(camera->screenPointToRay(QPointF(640, 360)));
    QVERIFY(hit);
    QCOMPARE(hit->gameObject()->name(), QString("Near"));
    QVERIFY(near(hit->point, QVector3D(0, 0, -1)));
    // Distance counts from the ray's origin on the near clip plane, not from the camera: the front
    // face at z = -1 is 9 units from the camera, less the near plane.
    QVERIFY(qAbs(hit->distance - (10.0f - 1.0f - camera->nearClipPlane())) < 1e-3f);

    const std::vector<engine::RaycastHit> all =
        engine::Physics::raycastAll(camera->screenPointToRay(QPointF(640, 360)));
    QCOMPARE(all.size(), std::size_t(2));
    QCOMPARE(all[1].gameObject()->name(), QString("Far"));

    // The second argument limits the reach. 5 units end before the front face of the nearer box.
    QVERIFY(!engine::Physics::raycast(camera->screenPointToRay(QPointF(640, 360)), 5.0f));
    QVERIFY(!engine::Physics::raycast(camera->screenPointToRay(QPointF(10, 10))));
}

void PhysicsTest::turnedAndScaledBoxes() {
    engine::Engine engine;
    engine::GameObject* plank = box("Plank", {0, 0, 0}, {1, 1, 1});
    // Scale acts along the box's own x axis before the turn: a length of 6 gives a half length of
    // 3, which the 90 degrees about z then lay along y.
    plank->transform()->setLocalScale(QVector3D(6, 1, 1));
    plank->transform()->setRotation(QQuaternion::fromEulerAngles(0, 0, 90));
    frames();
    // Turned upright, the plank reaches y = 3 and no longer x = 2.
    QVERIFY(engine::Physics::raycast(engine::Ray{{0, 2.5f, -5}, {0, 0, 1}}));
    QVERIFY(!engine::Physics::raycast(engine::Ray{{2, 0, -5}, {0, 0, 1}}));
    // No frame runs between this and the next cast, so switching an object off must take it out of
    // the query at once.
    plank->setActive(false);
    QVERIFY(!engine::Physics::raycast(engine::Ray{{0, 2.5f, -5}, {0, 0, 1}}));
}

// Boxes of zero depth at the same z are all hit at the same distance. The higher sorting order
// then wins, and between equal orders the object made later. At x = 0 the ray crosses all three
// cards.
void PhysicsTest::levelFlatCardsGoToTheOneDrawnOnTop() {
    engine::Engine engine;
    engine::GameObject* lower = box("Lower", {0, 0, 0}, {1, 1.4f, 0});
    engine::GameObject* upper = box("Upper", {0.3f, 0, 0}, {1, 1.4f, 0});
    engine::GameObject* later = box("Later", {-0.3f, 0, 0}, {1, 1.4f, 0});
    lower->addComponent<engine::SpriteRenderer>()->setSortingOrder(1);
    upper->addComponent<engine::SpriteRenderer>()->setSortingOrder(5);
    later->addComponent<engine::SpriteRenderer>()->setSortingOrder(1);
    frames();
    const engine::Ray down{{0, 0, -10}, {0, 0, 1}};
    QCOMPARE(engine::Physics::raycast(down)->gameObject()->name(), QString("Upper"));
    upper->setActive(false);
    QCOMPARE(engine::Physics::raycast(down)->gameObject()->name(), QString("Later"));
}

void PhysicsTest::cameraConversionsRoundTrip_data() {
    QTest::addColumn<bool>("orthographic");
    QTest::newRow("orthographic") << true;
    QTest::newRow("perspective") << false;
}

void PhysicsTest::cameraConversionsRoundTrip() {
    QFETCH(bool, orthographic);
    engine::Engine engine;
    engine::Screen::setSize(QSize(1280, 720));
    engine::GameObject* object = engine::GameObject::create("Camera");
    object->transform()->setPosition(QVector3D(1, 2, -10));
    // A camera that is both moved and turned exposes a conversion that leaves out the position or
    // the rotation.
    object->transform()->setRotation(QQuaternion::fromEulerAngles(10, 20, 0));
    auto* camera = object->addComponent<engine::Camera>();
    camera->setOrthographic(orthographic);
    frames();

    const QVector3D world(0.5f, -1.0f, 3.0f);
    const QVector3D screen = camera->worldToScreenPoint(world);
    QVERIFY(screen.z() > 0);
    QVERIFY(near(camera->screenToWorldPoint(screen), world));
    const engine::Ray ray = camera->screenPointToRay(QPointF(screen.x(), screen.y()));
    // Projects the point onto the ray. The dot product is a distance along the ray only because
    // the direction has unit length.
    const QVector3D closest = ray.pointAt(QVector3D::dotProduct(world - ray.origin, ray.direction));
    QVERIFY(near(closest, world));

    // The centre of the screen lies straight ahead.
    const QVector3D forward = object->transform()->rotation().rotatedVector(QVector3D(0, 0, 1));
    // The z of a screen point is the depth from the camera itself, so 4 means four units along its
    // forward direction, not four past the near plane.
    QVERIFY(near(camera->screenToWorldPoint(QVector3D(640, 360, 4)), QVector3D(1, 2, -10) + forward * 4));
}

void PhysicsTest::tapReachesColliderWhenNoWidgetIsThere() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::Camera* camera = perspectiveCamera();
    engine::GameObject* target = box("Chip", {0, 0, 0}, {1, 1, 1});
    auto* counter = target->addComponent<ClickCounter>();
    frames();
    const QVector3D screen = camera->worldToScreenPoint(QVector3D(0, 0, 0));
    tap(QPointF(screen.x(), screen.y()));
    // The second tap, near a corner, meets no collider and must leave the count at 1.
    tap(QPointF(5, 5));
    QCOMPARE(counter->clicks, 1);
}

QTEST_GUILESS_MAIN(PhysicsTest)
#include "tst_physics.moc"
