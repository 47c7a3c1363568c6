// Frame cost of a busy lobby-like screen: 500 objects under a 1280 x 720 canvas (panels, buttons with
// labels, chips, cards, texts) with 50 tweens running (moves, scales and fades, looping back and forth).
// Each frame is timed in two parts: the update (Engine::step, which runs the tweens) and the offscreen paint
// of the whole frame into a reused image. Prints the median and the 99th percentile of each over the frames.

#include "../FrameScene.h"
#include "engine/input/EventSystem.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <QGuiApplication>

#include <cstdio>
#include <vector>

namespace {
// A floor rather than a cap: buildScene tops the scene up to this count, but would not trim a
// scene that already exceeds it.
constexpr int Objects = 500;
// Up to 200 the tweens land on distinct objects, since buildScene returns 20 x (6 chips + 4 cards)
// = 200 movers; above that, some objects would carry two.
constexpr int TweenCount = 50;
constexpr int WarmFrames = 60;
// About 12 of 1200 frames lie above the 99th percentile, so a single slow frame does not set it.
constexpr int Frames = 1200;

using bench::label;
using bench::made;
using bench::rect;

// Twenty panels of 24 objects each, in a 5 x 4 grid.
std::vector<engine::GameObject*> buildScene() {
    engine::GameObject* root = bench::canvas(QColor(16, 48, 36));
    // Built once before the loop, so the panels share one sprite and the buttons another.
    const engine::Sprite panelArt = engine::ProceduralArt::panel({240, 165}, QColor(30, 70, 120));
    const engine::Sprite buttonArt = engine::ProceduralArt::button({70, 28}, QColor(200, 120, 30));
    std::vector<engine::GameObject*> movers;
    for (int p = 0; p < 20; ++p) {
        const float px = 130.0f + float(p % 5) * 255.0f;
        // The integer division picks the row and the remainder above the column: p = 7 gives
        // column 2, row 1, so px = 640 and py = 270.
        const float py = 90.0f + float(p / 5) * 180.0f;
        engine::GameObject* panel = rect(QString("Panel %1").arg(p), root, px, py, 240, 165);
        panel->addComponent<engine::Image>()->setSprite(panelArt);
        label(panel, QString("<b>Table %1</b> <color=#ffd700>LIVE</color>").arg(p + 1), 16, 120, 150, 220,
              24);
        for (int b = 0; b < 5; ++b) {
            engine::GameObject* button =
                rect(QString("Button %1").arg(b), panel, 26.0f + float(b) * 47.0f, 120, 44, 24);
            button->addComponent<engine::Image>()->setSprite(buttonArt);
            button->addComponent<engine::Button>();
            label(button, QString::number((b + 1) * 10), 12, 22, 12, 44, 24);
        }
        for (int c = 0; c < 6; ++c) {
            engine::GameObject* chip =
                rect(QString("Chip %1").arg(c), panel, 24.0f + float(c) * 38.0f, 85, 34, 34);
            chip->addComponent<engine::Image>()->setSprite(
                engine::ProceduralArt::chip((c + 1) * 50, QColor::fromHsv(c * 55, 200, 200)));
            // Only chips and cards become movers, and each has its Image by now, which the fade in
            // startTweens looks up.
            movers.push_back(chip);
        }
        for (int k = 0; k < 4; ++k) {
            engine::GameObject* card =
                rect(QString("Card %1").arg(k), panel, 40.0f + float(k) * 45.0f, 40, 36, 50);
            card->addComponent<engine::Image>()->setSprite(
                k % 2 ? engine::ProceduralArt::cardBack()
                      : engine::ProceduralArt::cardFace(QString("rp%1").arg(k + 2)));
            movers.push_back(card);
        }
        label(panel, QString("Boot %1").arg((p + 1) * 5), 12, 205, 45, 60, 20);
        label(panel, QString("Players %1/6").arg(p % 6 + 1), 12, 205, 25, 60, 20);
    }
    // Ends because each rect call raises made(); the name takes the count from before its own
    // object is added.
    while (made() < Objects)
        rect(QString("Spare %1").arg(made()), root, 10, 10, 4, 4)->addComponent<engine::Image>();
    return movers;
}

void startTweens(const std::vector<engine::GameObject*>& movers) {
    for (int i = 0; i < TweenCount; ++i) {
        // Multiplying before dividing spreads the targets over the whole list: with 200 movers,
        // tween i takes mover 4i, from 0 to 196, so all the panels have some motion.
        engine::GameObject* target = movers[std::size_t(i) * movers.size() / TweenCount];
        engine::RectTransform* area = target->rectTransform();
        // Of 50 tweens, 17 move, 17 scale and 16 fade.
        switch (i % 3) {
        case 0:
            // The end point is relative to where buildScene placed the object, 12 units further
            // along y.
            engine::Tweens::anchorPos(area, area->anchoredPosition() + QVector2D(0, 12), 0.8f)
                .setLoops(-1, engine::LoopType::Yoyo);
            break;
        case 1:
            engine::Tweens::scale(area, 1.25f, 0.6f).setLoops(-1, engine::LoopType::Yoyo);
            break;
        default:
            engine::Tweens::fade(target->getComponent<engine::Image>(), 0.3f, 1.0f)
                .setLoops(-1, engine::LoopType::Yoyo);
            break;
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    engine::Screen::setSize(QSize(1280, 720));
    engine::Engine engine;
    engine::EventSystem events;
    startTweens(buildScene());

    // The per-frame callback is empty because the endless tweens already change the scene.
    const bench::FrameTimes times = bench::timeFrames(engine, WarmFrames, Frames, [](int) {});
    std::printf("objects %d, tweens %d, frames %d at 1280x720\n", made(), engine::Tweens::count(), Frames);
    bench::printFrameTimes(times);
    return 0;
}
