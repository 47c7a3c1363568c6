/*
 * Covers the object tree: lookup, child order, transforms, rectangles, copying, and what becomes
 * of references when objects are destroyed. The tests build small trees, change something and
 * often read the result back by another route, such as setting a local position and reading the
 * world one. World positions are compared with a small tolerance, since they come out of matrix
 * sums. Raw pointers serve while an object lives; once a destroy and the following step are
 * through, the tests look through Ref handles or whileAlive callbacks, because the raw pointers
 * dangle by then.
 */
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/WhileAlive.h"

#include <QtTest>

namespace {

// A component with plain data. The count of awakes is copied along with the value, so a copy's
// count is the original's plus its own.
class Counter : public engine::Cloneable<Counter> {
public:
    // The parameter hides the member of the same name: the outer value in the initialiser is the
    // member, the inner one the parameter. The default allows adding the component without
    // arguments.
    explicit Counter(int value = 0) : value(value) {}
    int value = 0;
    int awakes = 0;
    void add(int amount) { value += amount; }

protected:
    void awake() override { ++awakes; }
};

// Points at one object inside its own subtree and one outside.
class Link : public engine::Cloneable<Link> {
public:
    engine::Ref<engine::GameObject> inside;
    engine::Ref<engine::GameObject> outside;
    engine::Ref<Counter> counter;

protected:
    // Lists the references by name. The copying test expects a reference to be redirected when its
    // target was copied too, and left alone when it was not.
    void declareFields(engine::FieldList& fields) override {
        fields.ref("inside", inside);
        fields.ref("outside", outside);
        fields.ref("counter", counter);
    }
};

bool fuzzyEqual(const QVector3D& a, const QVector3D& b) {
    // The tolerance is an absolute distance, fit for coordinates of a few units. Matrix and
    // quaternion sums leave rounding errors that would upset an exact comparison.
    return (a - b).length() < 1e-4f;
}

} // namespace

class ObjectTreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findByNameAndPathIncludeInactive();
    void childOrderAndSiblingIndex();
    void setParentKeepsWorldOrLocal_data();
    void setParentKeepsWorldOrLocal();
    void setParentRefusesCycles();
    void worldMatrixComposesParents();
    void rectFollowsParent_data();
    void rectFollowsParent();
    void instantiateDeepCopies();
    void instantiateInactiveTemplate();
    void destroyTakesEffectAtEndOfFrame();
    void whileAliveCallsOnlyALivingTarget();
    void getComponentInChildrenSkipsInactive();
};

void ObjectTreeTest::findByNameAndPathIncludeInactive() {
    engine::Engine engine;
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    engine::GameObject* panel = engine::GameObject::create("Panel", canvas);
    engine::GameObject* button = engine::GameObject::create("Button", panel);
    engine::GameObject::create("Other");
    // Button stays active itself and is hidden only through its parent, so finding it below means
    // searching through an inactive object.
    panel->setActive(false);

    QCOMPARE(engine.find("Button"), button);
    QCOMPARE(canvas->find("Button"), button);
    QCOMPARE(engine.findPath("Canvas/Panel/Button"), button);
    // A path given to an object starts at its children, while one given to the engine starts at a
    // root. Each level must be named, which is why Canvas/Button finds nothing.
    QCOMPARE(canvas->findPath("Panel/Button"), button);
    QCOMPARE(engine.findPath("Canvas"), canvas);
    QCOMPARE(engine.findPath("Canvas/Button"), nullptr);
    QCOMPARE(engine.find("Missing"), nullptr);
    QCOMPARE(button->path(), QString("Canvas/Panel/Button"));
    QVERIFY(button->activeSelf());
    QVERIFY(!button->activeInHierarchy());
}

void ObjectTreeTest::childOrderAndSiblingIndex() {
    engine::Engine engine;
    engine::GameObject* list = engine::GameObject::create("List");
    engine::GameObject* a = engine::GameObject::create("A", list);
    engine::GameObject* b = engine::GameObject::create("B", list);
    engine::GameObject* c = engine::GameObject::create("C", list);
    QCOMPARE(b->siblingIndex(), 1);

    c->setAsFirstSibling();
    // The brackets around the vector keep the commas inside its braces from splitting the macro's
    // arguments.
    QCOMPARE(list->children(), (std::vector<engine::GameObject*>{c, a, b}));
    // An index past the end means the last place: 10 among three children puts C behind B.
    c->setSiblingIndex(10);
    QCOMPARE(list->children(), (std::vector<engine::GameObject*>{a, b, c}));
    a->setAsLastSibling();
    QCOMPARE(list->child(0), b);
    QCOMPARE(list->child(2), a);
    // Past the last child the answer is null.
    QCOMPARE(list->child(3), nullptr);
}

void ObjectTreeTest::setParentKeepsWorldOrLocal_data() {
    QTest::addColumn<bool>("keepWorld");
    QTest::addColumn<QVector3D>("expectedPosition");
    QTest::addColumn<QVector3D>("expectedLocal");
    // The new parent sits at (10, 0, 0) with scale 2; the child starts at world and local (1, 2, 3).
    QTest::newRow("keep world") << true << QVector3D(1, 2, 3) << QVector3D(-4.5f, 1, 1.5f);
    // Keeping the local position moves the object in the world: 10 + 2 * 1 = 12, 2 * 2 = 4, 2 * 3
    // = 6. The row above undoes the parent instead: (1 - 10) / 2 = -4.5, 2 / 2 = 1, 3 / 2 = 1.5.
    QTest::newRow("keep local") << false << QVector3D(12, 4, 6) << QVector3D(1, 2, 3);
}

void ObjectTreeTest::setParentKeepsWorldOrLocal() {
    QFETCH(bool, keepWorld);
    QFETCH(QVector3D, expectedPosition);
    QFETCH(QVector3D, expectedLocal);
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::create("Parent");
    parent->transform()->setLocalPosition({10, 0, 0});
    parent->transform()->setLocalScale({2, 2, 2});
    engine::GameObject* child = engine::GameObject::create("Child");
    child->transform()->setLocalPosition({1, 2, 3});

    child->setParent(parent, keepWorld);
    QCOMPARE(child->parent(), parent);
    QVERIFY(fuzzyEqual(child->transform()->position(), expectedPosition));
    QVERIFY(fuzzyEqual(child->transform()->localPosition(), expectedLocal));
    // An object with a parent is no longer a root; it joins the list again when it is detached
    // below.
    QCOMPARE(engine.roots(), std::vector<engine::GameObject*>{parent});

    // Detaching keeps the world position, so the value from before must survive in both rows.
    child->setParent(nullptr, true);
    QVERIFY(fuzzyEqual(child->transform()->position(), expectedPosition));
    QCOMPARE(engine.roots().size(), std::size_t(2));
}

void ObjectTreeTest::setParentRefusesCycles() {
    engine::Engine engine;
    engine::GameObject* a = engine::GameObject::create("A");
    engine::GameObject* b = engine::GameObject::create("B", a);
    // The warning has to be announced before the call. B lies below A, so the move would close a
    // loop; it is refused and both links stay as they were.
    QTest::ignoreMessage(QtWarningMsg, "cannot move A under itself");
    a->setParent(b);
    QCOMPARE(a->parent(), nullptr);
    QCOMPARE(b->parent(), a);
}

void ObjectTreeTest::worldMatrixComposesParents() {
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::create("Parent");
    parent->transform()->setLocalPosition({5, 0, 0});
    parent->transform()->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 0, 1, 90));
    engine::GameObject* child = engine::GameObject::create("Child", parent);
    child->transform()->setLocalPosition({1, 0, 0});

    // Rotating the parent by 90 degrees about z turns the child's x offset into y.
    QVERIFY(fuzzyEqual(child->transform()->position(), QVector3D(5, 1, 0)));
    // The child's own world position maps back to the origin of its local space.
    QVERIFY(fuzzyEqual(child->transform()->inverseTransformPoint({5, 1, 0}), QVector3D(0, 0, 0)));

    // Seen from the parent the target is (0, 3, 0); turning that back by 90 degrees gives (3, 0,
    // 0).
    child->transform()->setPosition({5, 3, 0});
    QVERIFY(fuzzyEqual(child->transform()->localPosition(), QVector3D(3, 0, 0)));
    // To have no rotation in the world, the child needs -90 degrees locally to cancel its parent,
    // and that takes x to -y.
    child->transform()->setRotation(QQuaternion());
    QVERIFY(fuzzyEqual(child->transform()->localRotation().rotatedVector({1, 0, 0}), QVector3D(0, -1, 0)));
}

void ObjectTreeTest::rectFollowsParent_data() {
    QTest::addColumn<QVector2D>("anchorMin");
    QTest::addColumn<QVector2D>("anchorMax");
    QTest::addColumn<QVector2D>("pivot");
    QTest::addColumn<QVector2D>("anchoredPosition");
    QTest::addColumn<QVector2D>("sizeDelta");
    QTest::addColumn<QRectF>("expectedRect");
    QTest::addColumn<QVector2D>("expectedLocal");
    // The parent is 200 x 100 with its pivot in the middle: its rectangle spans (-100, -50) to (100, 50).
    QTest::newRow("centred fixed size")
        << QVector2D(0.5f, 0.5f) << QVector2D(0.5f, 0.5f) << QVector2D(0.5f, 0.5f) << QVector2D(10, 20)
        << QVector2D(40, 30) << QRectF(-20, -15, 40, 30) << QVector2D(10, 20);
    // With the anchors apart, sizeDelta is added to the span between them: 200 - 20 = 180 and 100
    // - 10 = 90.
    QTest::newRow("stretched with margins")
        << QVector2D(0, 0) << QVector2D(1, 1) << QVector2D(0.5f, 0.5f) << QVector2D(0, 0)
        << QVector2D(-20, -10) << QRectF(-90, -45, 180, 90) << QVector2D(0, 0);
    // The anchor sits at the parent's corner (-100, -50), and the offset (5, 5) makes that (-95,
    // -45). With the pivot in its own corner, the rectangle starts at (0, 0).
    QTest::newRow("bottom-left corner, pivot at corner")
        << QVector2D(0, 0) << QVector2D(0, 0) << QVector2D(0, 0) << QVector2D(5, 5) << QVector2D(50, 20)
        << QRectF(0, 0, 50, 20) << QVector2D(-95, -45);
    // Stretched in x only, so the width is 200 + 0 and the height 0 + 30. The pivot on the upper
    // edge makes the rectangle reach from 0 down to -30, and it sits at the middle of the parent's
    // upper edge, (0, 50).
    QTest::newRow("top stripe") << QVector2D(0, 1) << QVector2D(1, 1) << QVector2D(0.5f, 1) << QVector2D(0, 0)
                                << QVector2D(0, 30) << QRectF(-100, -30, 200, 30) << QVector2D(0, 50);
}

void ObjectTreeTest::rectFollowsParent() {
    QFETCH(QVector2D, anchorMin);
    QFETCH(QVector2D, anchorMax);
    QFETCH(QVector2D, pivot);
    QFETCH(QVector2D, anchoredPosition);
    QFETCH(QVector2D, sizeDelta);
    QFETCH(QRectF, expectedRect);
    QFETCH(QVector2D, expectedLocal);
    engine::Engine engine;
    engine::GameObject* canvas =
        engine::GameObject::create("Canvas", nullptr, engine::GameObject::TransformKind::Rect);
    canvas->rectTransform()->setSizeDelta({200, 100});
    engine::GameObject* item =
        engine::GameObject::create("Item", canvas, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* rect = item->rectTransform();
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    rect->setPivot(pivot);
    rect->setAnchoredPosition(anchoredPosition);
    rect->setSizeDelta(sizeDelta);

    // The canvas has no parent to stretch in, so its size is sizeDelta alone.
    QCOMPARE(canvas->rectTransform()->rect(), QRectF(-100, -50, 200, 100));
    QCOMPARE(rect->rect(), expectedRect);
    QCOMPARE(rect->localPosition().toVector2D(), expectedLocal);

    // The link works backwards too: the anchors stay put, so a shift of (1, 2) in local space is
    // the same shift in the anchored position. The depth of 7 is kept beside it.
    rect->setLocalPosition(QVector3D(expectedLocal + QVector2D(1, 2), 7));
    QCOMPARE(rect->anchoredPosition(), anchoredPosition + QVector2D(1, 2));
    QCOMPARE(rect->localPosition().z(), 7.0f);
}

void ObjectTreeTest::instantiateDeepCopies() {
    engine::Engine engine;
    engine::GameObject* outsideObject = engine::GameObject::create("Outside");
    engine::GameObject* container = engine::GameObject::create("Container");
    engine::GameObject* original =
        engine::GameObject::create("Row", nullptr, engine::GameObject::TransformKind::Rect);
    original->rectTransform()->setSizeDelta({300, 40});
    // The object is active, so the counter awakes at once and its count is already 1 when the copy
    // is made.
    original->addComponent<Counter>(7);
    Link* link = original->addComponent<Link>();
    engine::GameObject* label = engine::GameObject::create("Label", original);
    engine::GameObject::create("Icon", original);
    engine::GameObject* badge = engine::GameObject::create("Badge", original);
    badge->setActive(false);
    // The references to the label and the counter point into the tree about to be copied; the one
    // to the outside object leaves it.
    link->inside = label;
    link->outside = outsideObject;
    link->counter = original->getComponent<Counter>();

    engine::GameObject* copy = engine::Object::instantiate(*original, container);
    QCOMPARE(copy->parent(), container);
    QCOMPARE(copy->name(), QString("Row"));
    QVERIFY(copy->rectTransform());
    QCOMPARE(copy->rectTransform()->sizeDelta(), QVector2D(300, 40));
    QCOMPARE(copy->childCount(), 3);
    QCOMPARE(copy->child(0)->name(), QString("Label"));
    QCOMPARE(copy->child(1)->name(), QString("Icon"));
    QCOMPARE(copy->child(2)->name(), QString("Badge"));
    QVERIFY(!copy->child(2)->activeSelf());
    QVERIFY(copy->child(0) != label);

    auto* counterCopy = copy->getComponent<Counter>();
    QVERIFY(counterCopy);
    QVERIFY(counterCopy != original->getComponent<Counter>());
    QCOMPARE(counterCopy->value, 7);
    // The copy carries the original's count and adds its own awake.
    QCOMPARE(counterCopy->awakes, 2);
    QCOMPARE(counterCopy->gameObject(), copy);
    auto* linkCopy = copy->getComponent<Link>();
    // References into the copied tree must lead to the matching copies, and the one leading out
    // must still name the same object. The original's own references stay as they were.
    QCOMPARE(linkCopy->inside.get(), copy->child(0));
    QCOMPARE(linkCopy->outside.get(), outsideObject);
    QCOMPARE(linkCopy->counter.get(), counterCopy);
    QCOMPARE(link->inside.get(), label);

    // Copying by way of a component copies the object it sits on and returns the matching
    // component of the copy. That makes two children in the container.
    Counter* byComponent = engine::Object::instantiate(*original->getComponent<Counter>(), container);
    QVERIFY(byComponent && byComponent != counterCopy);
    QCOMPARE(byComponent->gameObject()->parent(), container);
    QCOMPARE(container->childCount(), 2);
}

void ObjectTreeTest::instantiateInactiveTemplate() {
    engine::Engine engine;
    engine::GameObject* prefab = engine::GameObject::create("Chip");
    prefab->setActive(false);
    prefab->addComponent<Counter>(3);
    QCOMPARE(prefab->getComponent<Counter>()->awakes, 0);

    // An inactive template gives an inactive copy, so neither awakes, and a copy can be filled in
    // before it is switched on.
    engine::GameObject* copy = engine::Object::instantiate(*prefab);
    QVERIFY(!copy->activeSelf());
    QCOMPARE(copy->getComponent<Counter>()->awakes, 0);
    copy->setActive(true);
    // The copy starts from the copied 0 and awakes once, while the template still has not.
    QCOMPARE(copy->getComponent<Counter>()->awakes, 1);
    QCOMPARE(prefab->getComponent<Counter>()->awakes, 0);
}

void ObjectTreeTest::destroyTakesEffectAtEndOfFrame() {
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::create("Parent");
    engine::GameObject* child = engine::GameObject::create("Child", parent);
    engine::Ref<engine::GameObject> parentRef = parent;
    engine::Ref<engine::GameObject> childRef = child;
    engine::Ref<Counter> counter = child->addComponent<Counter>();
    engine::Ref<engine::Transform> transform = child->transform();

    engine::Object::destroy(parent);
    // A second destroy in the same frame changes nothing.
    engine::Object::destroy(parent);
    // Until the frame ends both objects are alive and can be found. The child is marked as well,
    // though only its parent was named.
    QVERIFY(parentRef);
    QVERIFY(childRef->destroyPending());
    QCOMPARE(engine.find("Child"), child);

    engine.step(0.1f);
    // The child, its component and its transform go with the parent, and the handles to them turn
    // null. The raw pointers must not be followed from here on.
    QVERIFY(!parentRef);
    QVERIFY(!childRef);
    QVERIFY(!counter);
    QVERIFY(!transform);
    QCOMPARE(engine.find("Child"), nullptr);
    QVERIFY(engine.roots().empty());
}

void ObjectTreeTest::whileAliveCallsOnlyALivingTarget() {
    engine::Engine engine;
    engine::GameObject* holder = engine::GameObject::create("Holder");
    auto* counter = holder->addComponent<Counter>();
    int calls = 0;
    // The trailing 2 is bound now and passed to add() at each call, so the result takes no
    // arguments.
    const std::function<void()> method = engine::whileAlive(counter, &Counter::add, 2);
    const std::function<void()> callable = engine::whileAlive(counter, [&calls](Counter* c) {
        ++calls;
        c->value *= 10;
    });

    method();
    callable();
    // 0 + 2 = 2, then 2 * 10 = 20; the other order would give 2.
    QCOMPARE(counter->value, 20);
    QCOMPARE(calls, 1);

    // The handlers outlive their target, as a button's do when its controller leaves first.
    engine::Object::destroy(holder);
    engine.step(0.1f);
    // Neither call may reach the target any more. The counter itself cannot be read now, so the
    // check goes through the local count of calls.
    method();
    callable();
    QCOMPARE(calls, 1);
}

void ObjectTreeTest::getComponentInChildrenSkipsInactive() {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    engine::GameObject* hidden = engine::GameObject::create("Hidden", root);
    // The hidden object comes first among the children, so a search that did not skip it would
    // return its counter.
    hidden->setActive(false);
    Counter* inHidden = hidden->addComponent<Counter>(1);
    engine::GameObject* shown = engine::GameObject::create("Shown", root);
    Counter* inShown = shown->addComponent<Counter>(2);

    QCOMPARE(root->getComponentInChildren<Counter>(), inShown);
    // With true, inactive objects count as well, and sibling order decides which comes first.
    QCOMPARE(root->getComponentInChildren<Counter>(true), inHidden);
    QCOMPARE(root->getComponentsInChildren<Counter>(), std::vector<Counter*>{inShown});
    QCOMPARE(root->getComponentsInChildren<Counter>(true), (std::vector<Counter*>{inHidden, inShown}));
    // The starting object is no exception: it carries a Counter but is inactive itself, so nothing
    // is found.
    QCOMPARE(hidden->getComponentInChildren<Counter>(), nullptr);
}

// Vectors, matrices and rectangles need no GUI application, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(ObjectTreeTest)
#include "tst_objects.moc"
