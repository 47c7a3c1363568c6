/*
 * Renders one scene containing many kinds of widget, a world sprite, a line and particles, then
 * inspects the resulting image. Widgets with text or artwork are noted in a list of areas and need
 * only differ from the background in a small share of their pixels. Plainly coloured ones are
 * sampled at single points. Layout uses canvas units with y up, while the image has y down, so the
 * helpers convert before reading pixels. The frames must run before the render, and the picture is
 * saved before the checks that read it.
 */
#include "UiFixture.h"

#include "engine/input/EventSystem.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <QDir>
#include <QImage>
#include <QtTest>

using namespace UiFixture;

namespace {

// Serves both as the camera's clear colour and as the reference for "nothing drawn here". The
// expected colour of the half transparent widget also depends on it.
const QColor Background(30, 30, 30);

// A widget's place on the screen, with what the image must show there.
struct Check {
    // Used in the failure message, so that it tells which widget is missing.
    QString name;
    QPointF centre;
    QSizeF size;
};

// The centre is relative to the parent's lower left corner, as for the other widgets built through
// rect().
engine::Image* image(const QString& name, engine::GameObject* parent, const QPointF& centre,
                     const QSizeF& size, const QColor& color) {
    auto* picture = rect(name, parent, centre, size)->addComponent<engine::Image>();
    picture->setColor(color);
    return picture;
}

engine::Text* label(const QString& name, engine::GameObject* parent, const QPointF& centre,
                    const QSizeF& size, const QString& text, const QColor& color) {
    auto* words = rect(name, parent, centre, size)->addComponent<engine::Text>();
    words->setText(text);
    words->setColor(color);
    words->setFontSize(28);
    words->setAlignment(engine::TextAnchor::MiddleCenter);
    return words;
}

// Qt image coordinates of a canvas point.
QPoint pixel(const QPointF& canvasPoint) {
    // Flips y, because image rows count downwards: canvas y = 620 becomes row 100. The 720 must
    // match the screen height set in the test.
    return QPoint(int(canvasPoint.x()), int(720 - canvasPoint.y()));
}

// Each channel must lie within the tolerance on its own. Alpha is not compared.
bool closeTo(const QColor& a, const QColor& b, int tolerance = 4) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The share of pixels in a canvas rectangle that differ clearly from the background.
double drawnShare(const QImage& frame, const QPointF& centre, const QSizeF& size) {
    // Cutting the area down to the frame keeps the pixel reads inside the image.
    const QRect area = imageRect(centre, size).intersected(frame.rect());
    int drawn = 0;
    // The bottom and right of a QRect are its last pixels, not one past them, hence the inclusive
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!closeTo(frame.pixelColor(x, y), Background, 24))
                ++drawn;
    // An area wholly outside the frame counts as nothing drawn, which also avoids a division by
    // zero.
    return area.isEmpty() ? 0.0 : double(drawn) / (area.width() * area.height());
}

} // namespace

class RenderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWidgetIsDrawn();
};

void RenderTest::everyWidgetIsDrawn() {
    engine::Engine engine;
    engine::EventSystem events;
    // A fixed seed makes the random numbers drawn from the shared source the same in each run.
    engine::SeededRandom seeded(3);
    engine::RandomSource::setShared(&seeded);
    engine::Screen::setSize(QSize(1280, 720));

    engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->transform()->setPosition(QVector3D(0, 0, -10));
    auto* camera = cameraObject->addComponent<engine::Camera>();
    // The size is half the visible height: 7.2 units over 720 pixels give the 100 pixels per unit
    // used below.
    camera->setOrthographicSize(3.6f);
    camera->setBackgroundColor(Background);
    // World sprite: 100 pixels per unit, so (5.2, 2.6) lands at canvas point (1160, 620).
    engine::GameObject* card = engine::GameObject::create("Card");
    card->transform()->setPosition(QVector3D(5.2f, 2.6f, 0));
    card->addComponent<engine::SpriteRenderer>()->setSprite(engine::ProceduralArt::cardFace("rp10"));

    engine::GameObject* root = canvas();
    // Collects the areas that are checked only for having something drawn in them.
    std::vector<Check> drawn;

    auto* title = label("Title", root, {160, 620}, {280, 60}, "Lobby <color=#ff4040>LIVE</color>", Qt::white);
    title->setFontStyle(engine::Text::FontStyle::Bold);
    drawn.push_back({"rich text", {160, 620}, {280, 60}});
    image("Solid", root, {440, 620}, {200, 80}, QColor(0, 120, 255));
    engine::Image* bar = image("Bar", root, {720, 620}, {200, 80}, QColor(0, 200, 0));
    bar->setType(engine::Image::Type::Filled);
    bar->setFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar runs from x = 620 to 820, so half of it ends at 720. Later samples at 670 and 770
    // fall on either side of that edge.
    bar->setFillAmount(0.5f);
    engine::Image* pie = image("Pie", root, {960, 620}, {100, 100}, QColor(250, 220, 0));
    pie->setType(engine::Image::Type::Filled);
    pie->setFillMethod(engine::Image::FillMethod::Radial360);
    pie->setFillOrigin(2);
    // A quarter from this origin is expected to cover the upper right of the disc around (960,
    // 620). The sample at (985, 645) lies in it, and the one at (935, 595) lies in the opposite,
    // empty quarter.
    pie->setFillAmount(0.25f);

    engine::GameObject* play = rect("Play", root, {160, 470}, {220, 70});
    play->addComponent<engine::Image>()->setColor(QColor(200, 60, 60));
    play->addComponent<engine::Button>();
    label("Label", play, {110, 35}, {200, 60}, "PLAY", Qt::white);
    drawn.push_back({"button", {160, 470}, {220, 70}});

    engine::Image* box = image("Music", root, {440, 470}, {60, 60}, Qt::white);
    auto* musicToggle = box->gameObject()->addComponent<engine::Toggle>();
    // The checkmark sits in the middle of its box, so a sample at the box's centre tells the
    // state: green when on, white when off. This toggle is never switched on explicitly, so the
    // check relies on it starting that way.
    musicToggle->setGraphic(image("Checkmark", box->gameObject(), {30, 30}, {40, 40}, QColor(0, 180, 0)));
    engine::Image* offBox = image("Sound", root, {520, 470}, {60, 60}, Qt::white);
    auto* soundToggle = offBox->gameObject()->addComponent<engine::Toggle>();
    soundToggle->setGraphic(image("Checkmark", offBox->gameObject(), {30, 30}, {40, 40}, QColor(0, 180, 0)));
    soundToggle->setIsOn(false);

    engine::Image* track = image("Boot", root, {760, 470}, {260, 30}, QColor(120, 120, 120));
    // Starts without any size, so its colour can appear only once the slider has stretched it. At
    // value 0.5 the track from x = 630 to 890 is filled up to 760, which puts the sample at 680 on
    // the fill and the one at 840 on the bare track.
    engine::Image* fill = image("Fill", track->gameObject(), {0, 0}, {0, 0}, QColor(255, 140, 0));
    fill->rectTransform()->setAnchoredPosition(QVector2D(0, 0));
    fill->rectTransform()->setPivot(QVector2D(0, 0));
    auto* slider = track->gameObject()->addComponent<engine::Slider>();
    slider->setFillRect(fill->rectTransform());
    slider->setValue(0.5f);

    engine::Image* fieldBack = image("Password", root, {1040, 470}, {260, 60}, Qt::white);
    auto* field = fieldBack->gameObject()->addComponent<engine::InputField>();
    engine::Text* fieldText =
        label("Text", fieldBack->gameObject(), {130, 30}, {240, 50}, "", QColor(20, 20, 20));
    field->setTextComponent(fieldText);
    field->setContentType(engine::InputField::ContentType::Password);
    field->setText("hunter2");
    drawn.push_back({"password field text", {1040, 470}, {200, 40}});

    engine::Image* view = image("Scroll View", root, {160, 300}, {260, 160}, QColor(60, 60, 90));
    view->gameObject()->addComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->addComponent<engine::ScrollRect>();
    // The view covers y from 220 to 380. The content is 400 high and centred 40 below the view's
    // lower edge, at y = 180, so its top meets the view's top at 380.
    engine::GameObject* content = rect("Content", view->gameObject(), {130, -40}, {240, 400});
    scroll->setContent(content->rectTransform());
    const QColor rowColors[] = {QColor(230, 80, 80), QColor(80, 230, 80), QColor(80, 80, 230),
                                QColor(230, 230, 80)};
    // Row centres land at canvas y = 330, 230, 130 and 30. The second row covers 185 to 275 and
    // therefore crosses the view's lower edge at 220.
    for (int i = 0; i < 4; ++i)
        image(QString("Row %1").arg(i), content, {120, 350.0 - 100 * i}, {240, 90}, rowColors[i]);

    engine::Image* pick = image("Category", root, {440, 300}, {240, 50}, QColor(220, 220, 220));
    auto* dropdown = pick->gameObject()->addComponent<engine::Dropdown>();
    dropdown->setCaptionText(
        label("Label", pick->gameObject(), {120, 25}, {220, 44}, "", QColor(20, 20, 20)));
    dropdown->addOptions({"Option A", "Option B"});
    dropdown->setValue(1);
    drawn.push_back({"dropdown caption", {440, 300}, {180, 36}});

    engine::GameObject* chips = rect("Chips", root, {720, 300}, {260, 160});
    auto* grid = chips->addComponent<engine::GridLayoutGroup>();
    // Three cells of 80 with two gaps of 10 fill the width of 260 exactly. Two rows of 70 with one
    // gap need 150 of the 160 available.
    grid->setCellSize({80, 70});
    grid->setSpacing({10, 10});
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(3);
    const int values[] = {10, 50, 100, 500, 1000, 5000};
    for (int i = 0; i < 6; ++i) {
        auto* chip =
            rect(QString("Chip %1").arg(values[i]), chips, {0, 0}, {10, 10})->addComponent<engine::Image>();
        // The hue rises by 50 for each chip and ends at 250, within the range up to 359 that
        // fromHsv accepts.
        chip->setSprite(engine::ProceduralArt::chip(values[i], QColor::fromHsv(i * 50, 200, 200)));
        chip->setPreserveAspect(true);
    }
    // Repeats the grid's arithmetic from its upper left corner at (590, 380): a step is cell plus
    // gap, 90 across and 80 down. The last chip is therefore centred at (810, 265).
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            drawn.push_back({QString("chip %1").arg(row * 3 + column),
                             {590.0 + 40 + 90 * column, 380.0 - 35 - 80 * row},
                             {60, 50}});

    engine::GameObject* faded = rect("Faded", root, {1000, 300}, {200, 100});
    // The alpha belongs to the group, so it must carry over to the opaque white child.
    faded->addComponent<engine::CanvasGroup>()->setAlpha(0.5f);
    image("White", faded, {100, 50}, {200, 100}, Qt::white);

    // The rect has no size and sits at the canvas origin, so the line's points read directly as
    // canvas coordinates.
    auto* line = rect("Line", root, {0, 0}, {0, 0})->addComponent<engine::LineRenderer>();
    line->setPositions({QVector3D(60, 120, 0), QVector3D(300, 120, 0)});
    line->setWidth(8);
    line->setColor(QColor(255, 0, 0));
    engine::ParticleSystem::Settings glow;
    glow.startSize = 40;
    glow.startSpeed = 30;
    glow.rateOverTime = 40;
    glow.startColor = QColor(255, 255, 180);
    engine::GameObject* sparks = rect("Sparks", root, {440, 100}, {10, 10});
    sparks->addComponent<engine::ParticleSystem>(glow);
    // The area reaches from y = 70 to 190, more above the emitter at y = 100 than below it.
    drawn.push_back({"particles", {440, 130}, {120, 120}});
    rect("Panel", root, {720, 120}, {240, 120})
        ->addComponent<engine::Image>()
        ->setSprite(engine::ProceduralArt::panel({240, 120}, QColor(40, 90, 160)));
    drawn.push_back({"panel", {720, 120}, {220, 100}});
    rect("Back", root, {960, 120}, {100, 136})
        ->addComponent<engine::Image>()
        ->setSprite(engine::ProceduralArt::cardBack());
    drawn.push_back({"card back", {960, 120}, {90, 120}});
    rect("Deal", root, {1160, 120}, {180, 60})
        ->addComponent<engine::Image>()
        ->setSprite(engine::ProceduralArt::button({180, 60}, QColor(30, 160, 90)));
    drawn.push_back({"procedural button", {1160, 120}, {160, 50}});
    drawn.push_back({"card face sprite", {1160, 620}, {140, 190}});

    // Gives the layout time to settle and the emitter time to release particles, which it does at
    // a rate over time.
    frames(30);
    const QImage frame = engine::ScenePainter::render();
    QCOMPARE(frame.size(), QSize(1280, 720));

    // The environment variable chooses where the screenshot goes. If it is unset or empty, the
    // system's temporary folder is used.
    const QString folder = qEnvironmentVariableIsEmpty("CLIENT_ARTIFACTS_DIR")
                               ? QDir::tempPath()
                               : qEnvironmentVariable("CLIENT_ARTIFACTS_DIR");
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath("widgets.png");
    // Saved ahead of the pixel checks, because a failed check leaves the function at once and the
    // picture is then needed most.
    QVERIFY(frame.save(file, "PNG"));
    qInfo("widgets screenshot: %s", qPrintable(file));

    // The threshold is a low 5 percent because thin lettering covers little of its area.
    for (const Check& check : drawn)
        QVERIFY2(drawnShare(frame, check.centre, check.size) > 0.05, qPrintable(check.name));

    // Exact colours where a widget is plainly one colour.
    QVERIFY(closeTo(frame.pixelColor(pixel({440, 620})), QColor(0, 120, 255)));
    QVERIFY(closeTo(frame.pixelColor(pixel({670, 620})), QColor(0, 200, 0)));
    QVERIFY(closeTo(frame.pixelColor(pixel({770, 620})), Background));
    QVERIFY(closeTo(frame.pixelColor(pixel({985, 645})), QColor(250, 220, 0)));
    QVERIFY(closeTo(frame.pixelColor(pixel({935, 595})), Background));
    QVERIFY(closeTo(frame.pixelColor(pixel({440, 470})), QColor(0, 180, 0)));
    QVERIFY(closeTo(frame.pixelColor(pixel({520, 470})), Qt::white));
    QVERIFY(closeTo(frame.pixelColor(pixel({680, 470})), QColor(255, 140, 0)));
    QVERIFY(closeTo(frame.pixelColor(pixel({840, 470})), QColor(120, 120, 120)));
    QVERIFY(closeTo(frame.pixelColor(pixel({180, 120})), QColor(255, 0, 0)));
    // White at alpha 0.5 over a background of 30 gives 30 + 0.5 * 225 = 142.5 per channel, so the
    // tolerance has to allow for rounding.
    QVERIFY(closeTo(frame.pixelColor(pixel({1000, 300})), QColor(142, 142, 142), 3));
    // The scroll view shows its first row and clips the rows below its bottom edge.
    QVERIFY(closeTo(frame.pixelColor(pixel({160, 340})), rowColors[0]));
    // This point lies inside the second row's bounds but 8 units below the view's edge, so only
    // clipping can leave the background visible.
    QVERIFY(closeTo(frame.pixelColor(pixel({160, 212})), Background));
    // The password is drawn as stars, not as its text.
    QCOMPARE(fieldText->text(), QString("*******"));
    // The shared source points to a generator local to this function, so the pointer must not stay
    // in use after the function returns.
    engine::RandomSource::setShared(nullptr);
}

// Unlike a guiless main, this one creates a QGuiApplication when Qt GUI is in use, which Qt needs
// for fonts and so for drawing text.
QTEST_MAIN(RenderTest)
#include "tst_render.moc"
