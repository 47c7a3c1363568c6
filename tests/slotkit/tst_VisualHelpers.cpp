/*
 * Drives the helpers by hand: a test makes its own Engine, builds objects under it, sets their
 * fields, advances time with steps() and compares positions, colours or texts. The Engine comes
 * before the objects, and fields are set before the first step so that the components start with
 * them. Time passes only through steps(), so an animation can be caught half way and then run to
 * its end without waiting. Table tests take their cases from the function of the same name ending
 * in _data. The screen size is static state shared by the tests, and cleanup() puts it back.
 */
#include "engine/input/PointerEventData.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "slotkit/ColorFlasher.h"
#include "slotkit/GuiSlider.h"
#include "slotkit/OutText.h"
#include "slotkit/ToggleButton.h"
#include "slotkit/UIGradient.h"
#include "slotkit/VisualHelpers.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// The kit's visual helpers: screen fitting, eases, flashes, the gradient, pages and the texts they write.
class TestVisualHelpers : public QObject {
    Q_OBJECT

    static engine::GameObject* rectObject(const QString& name, engine::GameObject* parent = nullptr) {
        // The kind is spelled out because create() falls back to another default when it is
        // omitted; tests that need a rectTransform() or a graphic build their objects here.
        return engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    }

    // Durations in the tests are counts of these steps: at the default 0.05 s, 3 steps are 0.15 s,
    // 100 are 5 s and 200 are 10 s. Changing the default shifts every check made in mid-animation.
    static void steps(engine::Engine& engine, int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i)
            engine.step(dt);
    }

private Q_SLOTS:
    // QtTest calls this after each test and after each row of a table, so a size set by one row
    // can't leak into the next. The offsets below are counted from this same size.
    void cleanup() { engine::Screen::setSize({1280, 720}); }

    void offsetFollowsTheScreenSize_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QVector2D>("factor");
        QTest::addColumn<QVector3D>("expected");
        // Expected is the start position (10, 20) plus the screen's growth over 1280x720 times the
        // factor; here the growth is zero.
        QTest::newRow("reference screen") << QSize(1280, 720) << QVector2D(1, 1) << QVector3D(10, 20, 0);
        // 1480 - 1280 = 200 extra pixels, times 0.5 is 100, so x goes from 10 to 110.
        QTest::newRow("wider, half a pixel")
            << QSize(1480, 720) << QVector2D(0.5f, 1) << QVector3D(110, 20, 0);
        // 820 - 720 = 100, times -1, takes y from 20 to -80. The width hasn't grown and its factor
        // is 0, so x stays.
        QTest::newRow("taller, downwards") << QSize(1280, 820) << QVector2D(0, -1) << QVector3D(10, -80, 0);
        // A smaller screen gives negative growth: 10 - 200 = -190 and 20 - 100 = -80.
        QTest::newRow("smaller both ways") << QSize(1080, 620) << QVector2D(1, 1) << QVector3D(-190, -80, 0);
    }
    void offsetFollowsTheScreenSize() {
        QFETCH(QSize, screen);
        QFETCH(QVector2D, factor);
        QFETCH(QVector3D, expected);
        engine::Engine engine;
        engine::Screen::setSize(screen);
        engine::GameObject* object = engine::GameObject::create(QStringLiteral("Badge"));
        object->transform()->setLocalPosition({10, 20, 0});
        object->addComponent<slotkit::AutoOffset>()->factor = factor;
        // One step is enough: the offset is applied at once and not eased in.
        steps(engine, 1);
        QCOMPARE(object->transform()->localPosition(), expected);
    }

    void sceneScalesToTheAspect_data() {
        // Expected is the screen's aspect divided by 1280/720, but no more than 1: a wide screen
        // leaves the scale alone and a narrow one shrinks it.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<float>("expected");
        QTest::newRow("same aspect, larger") << QSize(1920, 1080) << 1.0f;
        QTest::newRow("wider keeps its scale") << QSize(2560, 1080) << 1.0f;
        // 1024/768 is 1.333 and 1280/720 is 1.778; their quotient is 0.75.
        QTest::newRow("4:3 shrinks to fit the width") << QSize(1024, 768) << 0.75f;
        QTest::newRow("portrait") << QSize(720, 1280) << float((720.0 / 1280.0) / (1280.0 / 720.0));
    }
    void sceneScalesToTheAspect() {
        QFETCH(QSize, screen);
        QFETCH(float, expected);
        engine::Engine engine;
        engine::Screen::setSize(screen);
        engine::GameObject* root = engine::GameObject::create(QStringLiteral("Kit"));
        // A start scale other than 1 shows that the fit multiplies the scene's own scale: at 4:3
        // it becomes 2 * 0.75 = 1.5. The z scale must stay 1.
        root->transform()->setLocalScale({2, 2, 1});
        root->addComponent<slotkit::SceneScaler>();
        // The expected line is registered before the step that logs it. QtTest fails the test if
        // the message never comes, so this checks the log as well as silencing it.
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("base size: 1280x720, current size: %1x%2")
                                                       .arg(screen.width())
                                                       .arg(screen.height())));
        steps(engine, 1);
        QVERIFY(qFuzzyCompare(root->transform()->localScale().x(), 2 * expected));
        QVERIFY(qFuzzyCompare(root->transform()->localScale().y(), 2 * expected));
        QCOMPARE(root->transform()->localScale().z(), 1.0f);

        // A screen change rescales from the scene's own scale, not from the last fit.
        QTest::ignoreMessage(QtInfoMsg, "base size: 1280x720, current size: 1280x720");
        engine::Screen::setSize({1280, 720});
        steps(engine, 1);
        QCOMPARE(root->transform()->localScale(), QVector3D(2, 2, 1));
    }

    void lerpScaleReachesItsTargetAndStops() {
        engine::Engine engine;
        engine::GameObject* object = engine::GameObject::create(QStringLiteral("Coin"));
        auto* lerp = object->addComponent<slotkit::LerpScale>();
        lerp->targetScale = {3, 3, 1};
        steps(engine, 1);
        // After a single step the scale must lie strictly between start and target, which rules
        // out both a jump and a standstill.
        const float first = object->transform()->localScale().x();
        QVERIFY(first > 1.0f && first < 3.0f);
        steps(engine, 200);
        QCOMPARE(object->transform()->localScale(), QVector3D(3, 3, 1));
        // A new target set after the first one was reached has to start the movement again, this
        // time downwards.
        lerp->targetScale = {1, 1, 1};
        steps(engine, 200);
        QCOMPARE(object->transform()->localScale(), QVector3D(1, 1, 1));
    }

    void flashColourOverTime_data() {
        QTest::addColumn<float>("t");
        QTest::addColumn<QColor>("expected");
        // With a period of 1 the colour runs to the flash colour in the first half and back in the
        // second, so t = 0.25 is half way there and t = 1.5 has the phase of 0.5.
        QTest::newRow("start is the original") << 0.0f << QColor(0, 0, 0);
        QTest::newRow("quarter is half way") << 0.25f << QColor::fromRgbF(0.5f, 0.5f, 0.0f);
        QTest::newRow("half period is the flash") << 0.5f << QColor(255, 255, 0);
        QTest::newRow("full period is back") << 1.0f << QColor(0, 0, 0);
        QTest::newRow("next period flashes again") << 1.5f << QColor(255, 255, 0);
    }
    void flashColourOverTime() {
        QFETCH(float, t);
        QFETCH(QColor, expected);
        const QColor colour = slotkit::flashColorAt(Qt::black, Qt::yellow, 1.0f, t);
        // Comparing rgba() values brings both colours to 8 bits a channel, so the half-way colour
        // isn't compared at a finer precision or by how it was specified.
        QCOMPARE(colour.rgba(), expected.rgba());
    }

    void aFlashEndsOnTheOriginalColour() {
        engine::Engine engine;
        engine::GameObject* object = rectObject(QStringLiteral("Win"));
        auto* text = object->addComponent<engine::Text>();
        // White is set before Flash() is called, so it is the colour the flasher has to bring
        // back.
        text->setColor(Qt::white);
        auto* flasher = object->addComponent<slotkit::ColorFlasher>();
        flasher->graphic = text;
        flasher->flashColor = Qt::red;
        flasher->Flash();
        steps(engine, 3);
        QVERIFY(text->color() != QColor(Qt::white));
        // Asked again mid-flash: the colour kept for the end is still the true one.
        flasher->Flash();
        // 5 seconds have to outlast the flash that was asked for a second time, at its default
        // length.
        steps(engine, 100);
        QVERIFY(!flasher->isFlashing());
        QCOMPARE(text->color(), QColor(Qt::white));
    }

    void aLastingFlashGivesTheColourBackWhenDisabled() {
        engine::Engine engine;
        engine::GameObject* object = rectObject(QStringLiteral("Win"));
        auto* text = object->addComponent<engine::Text>();
        text->setColor(Qt::green);
        // Neither a graphic nor a Flash() call is given: the component finds the Text on its own
        // object and starts by itself.
        auto* flash = object->addComponent<slotkit::FlashColorComponent>();
        steps(engine, 3);
        QVERIFY(text->color() != QColor(Qt::green));
        // No step follows, so the colour has to be restored within setEnabled() itself.
        flash->setEnabled(false);
        QCOMPARE(text->color(), QColor(Qt::green));
    }

    void gradientRunsAcrossTheRectangle_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("nearStart");
        QTest::addColumn<QPoint>("nearEnd");
        QTest::newRow("vertical") << int(slotkit::UIGradient::Direction::Vertical) << QPoint(50, 1)
                                  << QPoint(50, 98);
        QTest::newRow("horizontal") << int(slotkit::UIGradient::Direction::Horizontal) << QPoint(1, 50)
                                    << QPoint(98, 50);
    }
    void gradientRunsAcrossTheRectangle() {
        QFETCH(int, direction);
        QFETCH(QPoint, nearStart);
        QFETCH(QPoint, nearEnd);
        engine::Engine engine;
        engine::GameObject* object = rectObject(QStringLiteral("Band"));
        auto* gradient = object->addComponent<slotkit::UIGradient>();
        gradient->startColor = Qt::red;
        gradient->endColor = Qt::blue;
        gradient->direction = slotkit::UIGradient::Direction(direction);
        QImage image(100, 100, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; clearing it means that the colours read below come
        // from paint().
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before any pixel is read.
            QPainter painter(&image);
            gradient->paint(painter, QRectF(0, 0, 100, 100));
        }
        // The sampled pixels lie one in from each edge, where the blend is about 98% pure, roughly
        // 250 of 255. The limit of 240 leaves room for rounding.
        QVERIFY(image.pixelColor(nearStart).red() > 240);
        QVERIFY(image.pixelColor(nearEnd).blue() > 240);
        // The graphic's colour tints the whole band: a new colour is a new paint.
        const auto before = gradient->paintSummary(QRectF(0, 0, 100, 100));
        gradient->setColor(QColor(255, 255, 255, 128));
        QVERIFY(before->hash != gradient->paintSummary(QRectF(0, 0, 100, 100))->hash);
    }

    void cameraLogLines() {
        engine::Engine engine;
        engine::GameObject* canvas = rectObject(QStringLiteral("Canvas"));
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<slotkit::CanvasSetCam>();
        // This object has no Canvas, so its component takes the warning branch while the first one
        // logs success.
        engine::GameObject::create(QStringLiteral("Loose"))->addComponent<slotkit::CanvasSetCam>();
        QTest::ignoreMessage(QtInfoMsg, "Camera set complete");
        QTest::ignoreMessage(QtWarningMsg, "Camera not set to canvas, canvas component not found");
        steps(engine, 1);
    }

    void sliderPagesStayInBounds_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("prev");
        QTest::addColumn<bool>("next");
        QTest::newRow("first") << 0 << 0 << false << true;
        QTest::newRow("middle") << 1 << 1 << true << true;
        QTest::newRow("last") << 2 << 2 << true << false;
        // Requests outside 0 to 2 are clamped to the nearest page, and the buttons follow the
        // clamped page: 7 becomes 2, where only the previous button works.
        QTest::newRow("past the last") << 7 << 2 << true << false;
        QTest::newRow("before the first") << -1 << 0 << false << true;
    }
    void sliderPagesStayInBounds() {
        QFETCH(int, asked);
        QFETCH(int, expected);
        QFETCH(bool, prev);
        QFETCH(bool, next);
        engine::Engine engine;
        engine::GameObject* root = rectObject(QStringLiteral("Pages"));
        engine::RectTransform* content = rectObject(QStringLiteral("Content"), root)->rectTransform();
        auto* slider = root->addComponent<slotkit::GuiSlider>();
        slider->content = content;
        slider->prevButton =
            engine::GameObject::create(QStringLiteral("Prev"), root)->addComponent<engine::Button>();
        slider->nextButton =
            engine::GameObject::create(QStringLiteral("Next"), root)->addComponent<engine::Button>();
        slider->pageCount = 3;
        slider->pageWidth = 400;
        steps(engine, 1);
        slider->SetPage(asked);
        // Page number and buttons are checked without a step in between: they change inside
        // SetPage(), while the content takes time to slide.
        QCOMPARE(slider->page(), expected);
        QCOMPARE(slider->prevButton->interactable(), prev);
        QCOMPARE(slider->nextButton->interactable(), next);
        steps(engine, 100);
        // Each page moves the content one width to the left, so page 2 rests at -800. Page 0 gives
        // -0, which compares equal to 0.
        QCOMPARE(content->anchoredPosition(), QVector2D(-400.0f * float(expected), 0));
    }

    void slideGoesInAndOut() {
        engine::Engine engine;
        engine::GameObject* root = rectObject(QStringLiteral("Root"));
        auto* panel = rectObject(QStringLiteral("Panel"), root)->rectTransform();
        panel->setAnchoredPosition({-300, 0});
        auto* slide = root->addComponent<slotkit::GuiSlide>();
        slide->panel = panel;
        slide->hiddenPosition = {-300, 0};
        slide->shownPosition = {0, 0};
        steps(engine, 1);
        slide->SlideIn();
        steps(engine, 1);
        // One step in, the panel must be on its way, strictly between its hidden and shown
        // positions.
        QVERIFY(panel->anchoredPosition().x() > -300 && panel->anchoredPosition().x() < 0);
        steps(engine, 100);
        QCOMPARE(panel->anchoredPosition(), QVector2D(0, 0));
        slide->SlideOut();
        steps(engine, 100);
        QCOMPARE(panel->anchoredPosition(), QVector2D(-300, 0));
    }

    void toggleButtonFlipsItsFace() {
        engine::Engine engine;
        engine::GameObject* object = rectObject(QStringLiteral("Sound"));
        auto* toggle = object->addComponent<slotkit::ToggleButton>();
        toggle->onFace = engine::GameObject::create(QStringLiteral("On"), object);
        toggle->offFace = engine::GameObject::create(QStringLiteral("Off"), object);
        QList<bool> told;
        toggle->onToggle.addListener([&told](bool on) { told.append(on); });
        steps(engine, 1);
        // The toggle starts on, and the first step has brought the faces in line with that.
        QVERIFY(toggle->onFace->activeSelf() && !toggle->offFace->activeSelf());
        engine::PointerEventData event;
        static_cast<engine::IPointerClickHandler*>(toggle)->onPointerClick(event);
        // The listener receives the new state, so the first click reports false, once.
        QCOMPARE(told, QList<bool>{false});
        QVERIFY(!toggle->onFace->activeSelf() && toggle->offFace->activeSelf());
        toggle->setInteractable(false);
        static_cast<engine::IPointerClickHandler*>(toggle)->onPointerClick(event);
        // A click while not interactable changes nothing: the list still holds its single entry
        // and the state stays off.
        QCOMPARE(told, QList<bool>{false});
        QVERIFY(!toggle->isOn());
    }

    void outTextWritesThroughItsFormat() {
        engine::Engine engine;
        engine::GameObject* object = rectObject(QStringLiteral("Counter"));
        auto* text = object->addComponent<engine::Text>();
        auto* out = object->addComponent<slotkit::OutText>();
        out->text = text;
        out->Out(qint64(12));
        QCOMPARE(text->text(), QString("12"));
        // Each {0} is replaced, not just the first one, and the sign of a negative number is kept.
        out->format = QStringLiteral("Spins: {0} / {0}");
        out->Out(qint64(-3));
        QCOMPARE(text->text(), QString("Spins: -3 / -3"));
    }
};

// Only a QCoreApplication is created. Filling a gradient into a QImage works with that, but a test
// that draws text would need a QGuiApplication.
QTEST_GUILESS_MAIN(TestVisualHelpers)
#include "tst_VisualHelpers.moc"
