#include "app/FrameSignature.h"

#include "engine/UiFixture.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <QtTest>

#include <iterator>

using namespace UiFixture;

namespace {
struct Shown {
    engine::Image* box = nullptr;
    engine::Text* label = nullptr;
};

struct Change {
    const char* name;
    void (*apply)(Shown&);
};

void useGreenArt(Shown& shown) {
    QImage art(8, 8, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::green);
    shown.box->setSprite(engine::Sprite::fromImage(art));
}

constexpr Change Changes[] = {
    {"text", [](Shown& s) { s.label->setText("Bye"); }},
    {"colour", [](Shown& s) { s.box->setColor(Qt::red); }},
    {"alpha", [](Shown& s) { s.box->setAlpha(0.5f); }},
    {"position", [](Shown& s) { s.box->rectTransform()->setAnchoredPosition(QVector2D(300, 300)); }},
    {"hidden", [](Shown& s) { s.label->gameObject()->setActive(false); }},
    {"sprite", useGreenArt},
};
} // namespace

// The window repaints only when the signature changes, so every visible change must change it and a still
// scene must keep it.
class FrameSignatureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stillSceneKeepsItsSignature() {
        engine::Engine engine;
        build();
        app::FrameSignature signature;
        const auto first = signature.take();
        for (int i = 0; i < 5; ++i)
            engine.step(1.0f / 60.0f);
        QCOMPARE(signature.take(), first);
    }

    void visibleChangesChangeIt_data() {
        QTest::addColumn<int>("change");
        for (int i = 0; i < int(std::size(Changes)); ++i)
            QTest::newRow(Changes[i].name) << i;
    }

    void visibleChangesChangeIt() {
        QFETCH(int, change);
        engine::Engine engine;
        Shown shown = build();
        app::FrameSignature signature;
        const auto before = signature.take();
        Changes[change].apply(shown);
        engine.step(0.0f);
        QVERIFY(signature.take() != before);
    }

    void runningAnimationChangesItEachFrame() {
        engine::Engine engine;
        Shown shown = build();
        app::FrameSignature signature;
        engine::Tweens::fade(shown.box, 0.0f, 1.0f);
        auto last = signature.take();
        for (int i = 0; i < 10; ++i) {
            engine.step(1.0f / 60.0f);
            const auto now = signature.take();
            QVERIFY2(now != last, qPrintable(QString("frame %1 looked the same").arg(i)));
            last = now;
        }
    }

private:
    static Shown build() {
        engine::GameObject* root = canvas();
        Shown shown;
        shown.box = rect("Box", root, {200, 200}, {100, 100})->addComponent<engine::Image>();
        shown.label = rect("Label", root, {640, 360}, {300, 60})->addComponent<engine::Text>();
        shown.label->setText("Hello");
        engine::Engine::instance().step(0.0f);
        return shown;
    }
};

QTEST_MAIN(FrameSignatureTest)
#include "tst_FrameSignature.moc"
