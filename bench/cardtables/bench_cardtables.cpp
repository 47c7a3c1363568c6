// Frame cost of a card table as the tables draw it: the felt and rail, six seats with their pictures,
// plates, names and balances, the running turn ring of one seat (its fill changing every frame, as the
// timer's), five board cards, a 13-card hand and a pot of chips with their amounts, at 1280 x 720.
// Each frame is timed in two parts: the update (Engine::step) and the offscreen paint of the whole frame
// into a reused image. Prints the median and the 99th percentile of each over the frames, to hold against
// bench_engine's busy screen.

#include "../FrameScene.h"
#include "core/ui/TableArt.h"
#include "engine/input/EventSystem.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

#include <QGuiApplication>

#include <cstdio>

namespace {
constexpr int WarmFrames = 60;
constexpr int Frames = 1200;

using bench::label;
using bench::made;
using bench::rect;

engine::Image* picture(engine::GameObject* parent, const QString& name, const engine::Sprite& sprite, float x,
                       float y, float width, float height) {
    auto* image = rect(name, parent, x, y, width, height)->addComponent<engine::Image>();
    image->setSprite(sprite);
    image->setRaycastTarget(false);
    return image;
}

// The table; returns the ring that runs.
engine::Image* buildTable() {
    engine::GameObject* root = bench::canvas(QColor(15, 61, 76));
    picture(root, "Felt", core::TableArt::felt(QSize(1040, 470), QColor(0x1B, 0x6E, 0x4F)), 640, 350, 1040,
            470);
    const QPointF seats[] = {{640, 575}, {170, 400}, {340, 170}, {940, 170}, {1110, 400}, {640, 130}};
    const QString names[] = {"Asha Verma", "Ravi", "Meena K", "Arjun", "Priya S", "Vikram"};
    engine::Image* ring = nullptr;
    for (int s = 0; s < 6; ++s) {
        const float x = float(seats[s].x()), y = float(seats[s].y());
        engine::GameObject* seat = rect(QString("Seat%1").arg(s), root, x, y, 200, 200);
        picture(seat, "Frame", engine::ProceduralArt::circle(80, QColor(0xE8, 0xC0, 0x6A)), 100, 100, 80, 80);
        picture(seat, "Picture", core::TableArt::initials(names[s]), 100, 100, 70, 70);
        engine::Image* turn = picture(seat, "Ring", core::TableArt::turnRing(), 100, 100, 120, 120);
        turn->setType(engine::Image::Type::Filled);
        turn->setFillMethod(engine::Image::FillMethod::Radial360);
        turn->setFillOrigin(2);
        turn->gameObject()->setActive(s == 0);
        if (s == 0)
            ring = turn;
        picture(seat, "Plate", core::TableArt::plate(), 100, 35, 166, 48);
        label(seat, names[s], 18, 100, 46, 150, 22);
        label(seat, QString::fromUtf8("\u20B9%1.50").arg(1200 + s * 100), 18, 100, 24, 150, 22);
        for (int c = 0; c < 2; ++c)
            picture(seat, QString("Card%1").arg(c),
                    s == 0 ? engine::ProceduralArt::cardFace(c ? "bp8" : "blk")
                           : engine::ProceduralArt::cardBack(),
                    200.0f + float(c) * 50.0f, 100, 60, 86);
    }
    for (int b = 0; b < 5; ++b)
        picture(root, QString("Board%1").arg(b),
                b < 3 ? engine::ProceduralArt::cardFace(QString("rs%1").arg(b + 5))
                      : core::TableArt::cardSlot(),
                500.0f + float(b) * 70.0f, 330, 60, 84);
    for (int h = 0; h < 13; ++h)
        picture(root, QString("Hand%1").arg(h),
                engine::ProceduralArt::cardFace(QString("rp%1").arg(h % 9 + 2)), 200.0f + float(h) * 60.0f,
                60, 84, 116);
    const engine::Sprite chip = core::TableArt::blankChip(QColor(0xC6, 0x28, 0x28));
    for (int c = 0; c < 8; ++c) {
        engine::Image* coin = picture(root, QString("Chip%1").arg(c), chip, 480.0f + float(c) * 40.0f,
                                      250.0f + float(c % 2) * 20.0f, 68, 68);
        label(coin->gameObject(), QString::fromUtf8("\u20B9%1.00").arg((c + 1) * 50), 22, 34, 34, 54, 27,
              QColor(0x2A, 0x1A, 0x08));
    }
    picture(root, "TotalBetPlate", core::TableArt::plate(), 640, 172, 300, 40);
    label(root, QString::fromUtf8("Total Bet: \u20B9150.00"), 20, 640, 172, 300, 30);
    return ring;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    engine::Screen::setSize(QSize(1280, 720));
    engine::Engine engine;
    engine::EventSystem events;
    engine::Image* ring = buildTable();

    // The turn runs down over 30 seconds and starts again.
    const bench::FrameTimes times = bench::timeFrames(
        engine, WarmFrames, Frames, [ring](int i) { ring->setFillAmount(1.0f - float(i % 1800) / 1800.0f); });
    std::printf("objects %d, frames %d at 1280x720\n", made(), Frames);
    bench::printFrameTimes(times);
    return 0;
}
