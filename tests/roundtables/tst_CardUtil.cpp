#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "roundtables/CardUtil.h"
#include "roundtables/DealSlots.h"
#include "roundtables/QueueUtil.h"

#include "support/GameTime.h"

#include <QPainter>
#include <QtTest>

#include <deque>

namespace {

// Runs the card routines as a screen does.
class Table : public engine::Cloneable<Table> {};

engine::Sprite named(const QString& name) {
    return engine::Sprite::fromDrawing(
        QSize(6, 8), [](QPainter&, const QRectF&) {}, name);
}

} // namespace

// Turning a card back, the slots a draw of any length is dealt to, and the queue's tail and head moves.
class TestCardUtil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_engine = std::make_unique<engine::Engine>(); }
    void cleanup() { m_engine.reset(); }

    // The face shows for the first quarter turn, the back from then on; the card ends on its back, its
    // scale untouched.
    void aCardTurnsBackHalfwayThroughTheFlip() {
        engine::GameObject* card =
            engine::GameObject::create("rp7", nullptr, engine::GameObject::TransformKind::Rect);
        auto* image = card->addComponent<engine::Image>();
        image->setSprite(named("face"));
        auto* table = card->addComponent<Table>();
        table->startRoutine(roundtables::CardUtil::animateFlipBackCard(card, image, named("back"), 0.4f));
        GameTime::stepSeconds(0.1);
        QCOMPARE(image->sprite().name(), QString("face"));
        GameTime::stepSeconds(0.15);
        QCOMPARE(image->sprite().name(), QString("back"));
        GameTime::stepSeconds(0.3);
        const QVector3D right = card->transform()->localRotation().rotatedVector(QVector3D(1, 0, 0));
        QVERIFY2((right - QVector3D(-1, 0, 0)).length() < 0.01f, qPrintable(QString::number(right.x())));
        QCOMPARE(card->transform()->localScale(), QVector3D(1, 1, 1));
    }

    void aCardGoneMidFlipEndsTheTurn() {
        engine::GameObject* card =
            engine::GameObject::create("bl2", nullptr, engine::GameObject::TransformKind::Rect);
        auto* image = card->addComponent<engine::Image>();
        engine::GameObject* screen = engine::GameObject::create("Screen");
        auto* table = screen->addComponent<Table>();
        table->startRoutine(roundtables::CardUtil::animateFlipBackCard(card, image, named("back"), 0.4f));
        GameTime::stepSeconds(0.1);
        engine::Object::destroy(card);
        GameTime::stepSeconds(0.5);
        QVERIFY(screen->getComponent<Table>());
    }

    // Cards alternate between two rows inside the area; a long row closes up, never below a readable step.
    void everyDrawFitsTheArea_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("sixteen") << 16;
        QTest::newRow("seventeen") << 17;
        QTest::newRow("fifty-one") << 51;
    }
    void everyDrawFitsTheArea() {
        QFETCH(int, count);
        engine::GameObject* area =
            engine::GameObject::create("Slots", nullptr, engine::GameObject::TransformKind::Rect);
        area->rectTransform()->setSizeDelta(QVector2D(600, 200));
        auto* slots = area->addComponent<roundtables::DealSlots>();
        // A longer draw before leaves its slots; this one is placed for its own length.
        slots->layout(60);
        const auto& laid = slots->layout(count);
        QVERIFY(int(laid.size()) >= count);
        QList<float> rows[2];
        for (int i = 0; i < count; ++i) {
            const QVector2D at = laid[i]->rectTransform()->anchoredPosition();
            QVERIFY(qAbs(at.x()) + 30.0f <= 300.0f);
            QCOMPARE(at.y(), i % 2 == 0 ? 45.0f : -45.0f);
            rows[i % 2].push_back(at.x());
        }
        for (const QList<float>& row : rows)
            for (int i = 1; i < row.size(); ++i) {
                const float step = row[i] - row[i - 1];
                QVERIFY2(step >= 15.0f && step <= slots->maxStep, qPrintable(QString::number(step)));
            }
    }

    void theQueueGivesUpItsTailAndTakesAHead() {
        std::deque<int> queue{1, 2, 3};
        QCOMPARE(roundtables::QueueUtil::dequeueLast(queue), std::optional<int>(3));
        QCOMPARE(queue, std::deque<int>({1, 2}));
        roundtables::QueueUtil::enqueueFront(queue, 0);
        QCOMPARE(queue.front(), 0);
        QCOMPARE(queue, std::deque<int>({0, 1, 2}));
        std::deque<int> empty;
        QCOMPARE(roundtables::QueueUtil::dequeueLast(empty), std::optional<int>());
        QVERIFY(empty.empty());
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestCardUtil)
#include "tst_CardUtil.moc"
