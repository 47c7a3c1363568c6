#include "engine/input/PointerEventData.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "slotkit/SimpleTween.h"
#include "slots/AnimateColor.h"
#include "slots/ButtonClickAnim.h"
#include "slots/RotateMe.h"

#include "support/GameTime.h"

#include <QtTest>

namespace {

bool near(const QColor& a, const QColor& b) {
    return qAbs(a.redF() - b.redF()) < 0.02 && qAbs(a.greenF() - b.greenF()) < 0.02 &&
           qAbs(a.blueF() - b.blueF()) < 0.02;
}

bool near(const QVector3D& a, const QVector3D& b) {
    return (a - b).length() < 0.001f;
}

engine::GameObject* object(const QString& name) {
    return engine::GameObject::create(name, nullptr, engine::GameObject::TransformKind::Rect);
}

} // namespace

// The instant slot's small effects on game time: the colour cycle, the press scale and the steady turn.
class TestSlotEffects : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each step reaches its colour in its duration and the next starts from there; disabled, it holds.
    void theColourCyclesWhileEnabled() {
        engine::Engine engine;
        engine::GameObject* rays = object("Rays");
        auto* image = rays->addComponent<engine::Image>();
        image->setColor(Qt::white);
        rays->setActive(false);
        auto* cycle = rays->addComponent<slots::AnimateColor>();
        cycle->useRandomColor = false;
        cycle->fixedTargetColor = Qt::blue;
        cycle->duration = 1.0f;
        rays->setActive(true);
        QCOMPARE(cycle->_image.get(), image);
        GameTime::stepSeconds(0.5);
        QVERIFY(near(image->color(), QColor::fromRgbF(0.5, 0.5, 1.0)));
        GameTime::stepSeconds(0.6);
        QVERIFY(near(image->color(), Qt::blue));
        QVERIFY(cycle->animating());

        cycle->setEnabled(false);
        QVERIFY(!cycle->animating());
        image->setColor(Qt::green);
        GameTime::stepSeconds(1.0);
        QCOMPARE(image->color(), QColor(Qt::green));

        // Random colours: every step goes somewhere new.
        cycle->useRandomColor = true;
        cycle->setEnabled(true);
        QList<QColor> seen;
        for (int step = 0; step < 4; ++step) {
            GameTime::stepSeconds(1.0);
            seen.push_back(image->color());
        }
        for (int i = 1; i < seen.size(); ++i)
            QVERIFY(!near(seen[i], seen[i - 1]));
    }

    // Pressed it shrinks to 0.9 of its own scale; released, also halfway, it grows back to it.
    void aPressedControlGivesAndComesBack() {
        engine::Engine engine;
        engine::GameObject* spin = object("SpinButton");
        spin->transform()->setLocalScale(QVector3D(2, 2, 1));
        auto* press = spin->addComponent<slots::ButtonClickAnim>();
        engine::PointerEventData event;
        press->onPointerDown(event);
        GameTime::stepSeconds(0.2);
        QVERIFY(near(spin->transform()->localScale(), QVector3D(1.8f, 1.8f, 0.9f)));
        press->onPointerUp(event);
        GameTime::stepSeconds(0.2);
        QVERIFY(near(spin->transform()->localScale(), QVector3D(2, 2, 1)));

        press->onPointerDown(event);
        GameTime::stepSeconds(0.05);
        press->onPointerUp(event);
        GameTime::stepSeconds(0.2);
        QVERIFY(near(spin->transform()->localScale(), QVector3D(2, 2, 1)));
    }

    // Clockwise about z at Speed degrees a second, only while its object is active.
    void itTurnsAtItsSpeed() {
        engine::Engine engine;
        engine::GameObject* rays = object("Rays");
        rays->addComponent<slots::RotateMe>()->Speed = 45.0f;
        GameTime::stepSeconds(1.0);
        const float turned = rays->transform()->localRotation().toEulerAngles().z();
        QVERIFY2(qAbs(turned + 45.0f) < 1.5f, qPrintable(QString::number(turned)));
        rays->setActive(false);
        GameTime::stepSeconds(1.0);
        QCOMPARE(rays->transform()->localRotation().toEulerAngles().z(), turned);
    }
};

QTEST_GUILESS_MAIN(TestSlotEffects)
#include "tst_SlotEffects.moc"
