#include "app/FrameSignature.h"

#include "engine/UiFixture.h"

#include "engine/render/ScenePainter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <QPainter>
#include <QtTest>

#include <iterator>
#include <memory>

using namespace UiFixture;

namespace {
const QPointF BoxCentre(200, 200);
const QSizeF BoxSize(100, 100);
const QPointF LabelCentre(640, 360);
const QSizeF LabelSize(300, 60);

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

QRect labelArea() {
    return imageRect(LabelCentre, LabelSize);
}

constexpr Change Changes[] = {
    {"text", [](Shown& s) { s.label->setText("Goodbye, everyone"); }},
    {"text colour", [](Shown& s) { s.label->setColor(Qt::yellow); }},
    {"colour", [](Shown& s) { s.box->setColor(Qt::red); }},
    {"alpha", [](Shown& s) { s.box->setAlpha(0.5f); }},
    {"position", [](Shown& s) { s.box->rectTransform()->setAnchoredPosition(QVector2D(300, 300)); }},
    {"scale", [](Shown& s) { s.box->transform()->setLocalScale(QVector3D(1.2f, 1.2f, 1)); }},
    {"hidden", [](Shown& s) { s.label->gameObject()->setActive(false); }},
    {"sprite", useGreenArt},
};

// Items that come, go or change order beside the box and the label. The box's place is where each happens,
// so nothing near the label needs repainting, except when overlapping items swap (expected: anywhere).
struct ListChange {
    const char* name;
    void (*apply)(Shown&);
    bool staysLocal;
};

engine::Image* coinOver(Shown&) {
    auto* coin = UiFixture::rect("Coin", engine::Engine::instance().roots().front(),
                                 BoxCentre + QPointF(20, 0), QSizeF(40, 40))
                     ->addComponent<engine::Image>();
    coin->setColor(Qt::yellow);
    return coin;
}

constexpr ListChange ListChanges[] = {
    {"added over", [](Shown& s) { coinOver(s); }, true},
    {"added under", [](Shown& s) { coinOver(s)->gameObject()->setAsFirstSibling(); }, true},
    {"removed", [](Shown& s) { engine::Object::destroy(s.box->gameObject()); }, true},
    {"disabled", [](Shown& s) { s.box->setEnabled(false); }, true},
    {"swapped apart", [](Shown& s) { s.label->gameObject()->setAsFirstSibling(); }, true},
    {"swapped overlapping",
     [](Shown& s) {
         coinOver(s);
         s.box->gameObject()->setAsLastSibling();
     },
     false},
};

QImage fullFrame() {
    return engine::ScenePainter::render();
}

// Every pixel that differs between two frames of the same size.
QRegion differing(const QImage& a, const QImage& b) {
    QRegion region;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width();) {
            if (left[x] == right[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < a.width() && left[x] != right[x])
                ++x;
            region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

// Repaints only area over a frame already shown, leaving out what drew elsewhere, as the window does.
void repaint(QImage& shown, const QRegion& area, const app::FrameSignature& signature) {
    if (area.isEmpty())
        return;
    QPainter painter(&shown);
    engine::ScenePainter::paint(painter, area, nullptr, &signature);
}
} // namespace

// The window repaints only where the signature finds a change, so every visible change must be found where
// it shows, a still scene must show none, and repainting only what was found must give the full frame.
class FrameSignatureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stillSceneShowsNoChange() {
        engine::Engine engine;
        build();
        app::FrameSignature signature;
        QCOMPARE(signature.take(), QRegion(0, 0, 1280, 720));
        for (int i = 0; i < 5; ++i) {
            engine.step(1.0f / 60.0f);
            QVERIFY(signature.take().isEmpty());
        }
    }

    void visibleChangesAreFoundWhereTheyShow_data() {
        QTest::addColumn<int>("change");
        for (int i = 0; i < int(std::size(Changes)); ++i)
            QTest::newRow(Changes[i].name) << i;
    }

    void visibleChangesAreFoundWhereTheyShow() {
        QFETCH(int, change);
        engine::Engine engine;
        QRegion changed;
        const QRegion shows = checkChange(Changes[change].apply, changed);
        QVERIFY(!shows.isEmpty());
    }

    void itemsComingAndGoingAreFoundWhereTheyShow_data() {
        QTest::addColumn<int>("change");
        for (int i = 0; i < int(std::size(ListChanges)); ++i)
            QTest::newRow(ListChanges[i].name) << i;
    }

    void itemsComingAndGoingAreFoundWhereTheyShow() {
        QFETCH(int, change);
        engine::Engine engine;
        QRegion changed;
        checkChange(ListChanges[change].apply, changed);
        if (ListChanges[change].staysLocal)
            QVERIFY(!changed.intersects(labelArea()));
    }

    // A pulse on the box repaints the box's neighbourhood only, every frame once it runs, and what is shown
    // stays the full frame.
    void pulseIsFoundAroundItselfEachFrame() {
        engine::Engine engine;
        Shown shown = build();
        app::FrameSignature signature;
        engine::Tweens::fade(shown.box, 0.0f, 1.0f);
        engine.step(1.0f / 60.0f);
        signature.take();
        QImage frame = fullFrame();
        for (int i = 0; i < 10; ++i) {
            engine.step(1.0f / 60.0f);
            const QRegion changed = signature.take();
            QVERIFY2(!changed.isEmpty(), qPrintable(QString("frame %1 looked the same").arg(i)));
            QVERIFY(!changed.intersects(labelArea()));
            repaint(frame, changed, signature);
        }
        QCOMPARE(frame, fullFrame());
    }

    // A drawing that grows on every frame is rendered a few times for the whole growth, not once a frame,
    // and once it stops the screen shows its exact rendering again.
    void growingDrawingIsRenderedAFewTimesAndExactOnceStill() {
        engine::Engine engine;
        Shown shown = build();
        auto renders = std::make_shared<int>(0);
        shown.box->setSprite(
            engine::Sprite::fromDrawing(QSize(64, 64), [renders](QPainter& painter, const QRectF& rect) {
                ++*renders;
                QRadialGradient fade(rect.center(), rect.width() / 2);
                fade.setColorAt(0.0, Qt::yellow);
                fade.setColorAt(1.0, Qt::transparent);
                painter.fillRect(rect, fade);
            }));
        engine.step(1.0f / 60.0f);
        app::FrameSignature signature;
        signature.take();
        QImage frame = fullFrame();
        const int steps = 30;
        for (int i = 1; i <= steps; ++i) {
            const float scale = 1.0f + 0.01f * float(i);
            shown.box->transform()->setLocalScale(QVector3D(scale, scale, 1));
            engine.step(1.0f / 60.0f);
            repaint(frame, signature.take(), signature);
        }
        QVERIFY2(*renders < steps / 3, qPrintable(QString("%1 renderings").arg(*renders)));
        for (int i = 0; i < 4; ++i) {
            engine.step(1.0f / 60.0f);
            repaint(frame, signature.take(), signature);
        }
        QCOMPARE(frame, fullFrame());
    }

    // Items drawn with the same painter state as the one before them still count as changed when that
    // state changes for all of them (a group fading).
    void groupFadeIsFoundOnEveryMember() {
        engine::Engine engine;
        engine::GameObject* root = canvas();
        engine::GameObject* group = rect("Group", root, {640, 360}, {1280, 720});
        auto* fade = group->addComponent<engine::CanvasGroup>();
        fade->setAlpha(0.5f);
        const QRect left = imageRect({200, 200}, {80, 80});
        const QRect right = imageRect({1000, 500}, {80, 80});
        rect("Left", group, {200, 200}, {80, 80})->addComponent<engine::Image>();
        rect("Right", group, {1000, 500}, {80, 80})->addComponent<engine::Image>();
        engine.step(0.0f);
        app::FrameSignature signature;
        signature.take();
        QImage frame = fullFrame();
        fade->setAlpha(0.8f);
        engine.step(0.0f);
        const QRegion changed = signature.take();
        QVERIFY(changed.contains(left));
        QVERIFY(changed.contains(right));
        repaint(frame, changed, signature);
        QCOMPARE(frame, fullFrame());
    }

private:
    // Applies change to the built scene: the area the check reports (into changed) covers every pixel that
    // changed, and repainting only it gives the full frame. Returns the pixels that changed.
    static QRegion checkChange(void (*change)(Shown&), QRegion& changed) {
        Shown shown = build();
        app::FrameSignature signature;
        signature.take();
        QImage frame = fullFrame();
        change(shown);
        engine::Engine::instance().step(0.0f);
        changed = signature.take();
        const QRegion shows = differing(frame, fullFrame());
        repaint(frame, changed, signature);
        [&] {
            QVERIFY((shows - changed).isEmpty());
            QCOMPARE(frame, fullFrame());
        }();
        return shows;
    }

    static Shown build() {
        engine::GameObject* root = canvas();
        Shown shown;
        shown.box = rect("Box", root, BoxCentre, BoxSize)->addComponent<engine::Image>();
        shown.label = rect("Label", root, LabelCentre, LabelSize)->addComponent<engine::Text>();
        shown.label->setText("Hello");
        shown.label->setFontSize(30);
        engine::Engine::instance().step(0.0f);
        return shown;
    }
};

QTEST_MAIN(FrameSignatureTest)
#include "tst_FrameSignature.moc"
