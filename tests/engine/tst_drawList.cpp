/*
 * Checks the flat list of drawable items collected from a scene against values worked out another
 * way. One test asks each object for its own world matrix and rectangle and compares them with the
 * item's; the other stacks two masks on one object and looks at the clip of a child below it. Each
 * test starts its own engine before building objects, and collects only once the scene is
 * complete.
 */
#include "UiFixture.h"

#include "engine/render/UiDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

#include <QtTest>

using namespace UiFixture;

namespace {

// What each item's place must be: the transform chain asked from the object up, as everything else asks.
QTransform expectedToScreen(const engine::GameObject* object) {
    const QMatrix4x4 m = object->transform()->worldMatrix();
    return QTransform(m(0, 0), -m(1, 0), -m(0, 1), m(1, 1), m(0, 3), 720.0 - m(1, 3));
}

bool near(const QTransform& a, const QTransform& b) {
    for (const auto& [x, y] : {std::pair{a.m11(), b.m11()},
                               {a.m12(), b.m12()},
                               {a.m21(), b.m21()},
                               {a.m22(), b.m22()},
                               {a.dx(), b.dx()},
                               {a.dy(), b.dy()}})
        if (std::abs(x - y) > 1e-3)
            return false;
    return true;
}

engine::GameObject* stretched(const QString& name, engine::GameObject* parent, float inset) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* area = object->rectTransform();
    // Anchors, pivot and sizes differ between x and y, so a mix-up of the two axes would show in
    // the result.
    area->setAnchorMin(QVector2D(0.1f, 0.2f));
    area->setAnchorMax(QVector2D(0.9f, 0.7f));
    area->setPivot(QVector2D(0.25f, 0.75f));
    area->setSizeDelta(QVector2D(-inset, -inset / 2));
    area->setAnchoredPosition(QVector2D(inset, -inset));
    return object;
}

} // namespace

class DrawListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Stretched anchors inside stretched parents, a plain transform between rectangles, a rotation and a
    // scale: every item sits where its own transform chain puts it, with its own rectangle.
    void itemsSitWhereTheirTransformChainPutsThem() {
        engine::Engine engine;
        engine::GameObject* root = canvas();
        engine::GameObject* panel = stretched("Panel", root, 40);
        engine::GameObject* inner = stretched("Inner", panel, 10);
        inner->transform()->setLocalRotation(QQuaternion::fromEulerAngles(0, 0, 30));
        inner->transform()->setLocalScale(QVector3D(1.5f, 0.5f, 1));
        engine::GameObject* leaf = stretched("Leaf", inner, 4);
        engine::GameObject* plain = engine::GameObject::create("Plain", panel);
        plain->transform()->setLocalPosition(QVector3D(30, 20, 0));
        engine::GameObject* underPlain = stretched("UnderPlain", plain, 6);
        // Expected draw order: a parent before its children, siblings in the order they were made.
        // Plain carries no graphic and so must yield no item, though its position still moves
        // UnderPlain.
        std::vector<engine::GameObject*> drawn{panel, inner, leaf, underPlain};
        for (engine::GameObject* object : drawn)
            object->addComponent<engine::Image>();

        const std::vector<engine::UiDrawList::Item> items = engine::UiDrawList::collect();
        // A failed QCOMPARE leaves the test here, so drawn[i] below stays in range.
        QCOMPARE(items.size(), drawn.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::GameObject* object = drawn[i];
            QCOMPARE(items[i].graphic->gameObject(), object);
            QVERIFY2(near(items[i].toScreen, expectedToScreen(object)), qPrintable(object->name()));
            QCOMPARE(items[i].rect, object->rectTransform()->rect());
        }
    }

    // The first mask of an object decides whether it clips, as it did when it was looked up.
    void theFirstMaskDecidesTheClip_data() {
        QTest::addColumn<bool>("firstEnabled");
        QTest::addColumn<bool>("clipped");
        QTest::newRow("first enabled") << true << true;
        QTest::newRow("first disabled, second enabled") << false << false;
    }
    void theFirstMaskDecidesTheClip() {
        QFETCH(bool, firstEnabled);
        QFETCH(bool, clipped);
        engine::Engine engine;
        engine::GameObject* root = canvas();
        engine::GameObject* view = rect("View", root, {200, 300}, {100, 80});
        view->addComponent<engine::RectMask2D>()->setEnabled(firstEnabled);
        // Added second and left enabled, so when the first is disabled an enabled mask is still
        // present; the item must be unclipped all the same.
        view->addComponent<engine::RectMask2D>();
        rect("Child", view, {10, 10}, {300, 300})->addComponent<engine::Image>();

        const std::vector<engine::UiDrawList::Item> items = engine::UiDrawList::collect();
        QCOMPARE(items.size(), std::size_t(1));
        QCOMPARE(items[0].clipped, clipped);
        if (clipped)
            QCOMPARE(items[0].clip, QRectF(imageRect({200, 300}, {100, 80})));
    }
};

QTEST_GUILESS_MAIN(DrawListTest)
#include "tst_drawList.moc"
