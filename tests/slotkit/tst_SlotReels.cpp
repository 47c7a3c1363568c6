/*
 * Spins reels assembled by the shared machine fixture and compares the three symbols in the window
 * with the strip entries expected there. Strips and reel settings go in before the machine starts;
 * after that a test either spins to a stop through one helper or asks the reel for a turn itself
 * when it has to look in mid-spin. Time moves only when a test steps a frame, and the waiting
 * loops give up after 200 frames, so a reel that keeps turning fails a check instead of hanging
 * the run.
 */
#include "MachineFixture.h"

#include <QtTest>

namespace {

// Strip i holds symbol i (modulo the icons), so a row names the strip position it shows.
std::vector<int> countingStrip(int length) {
    std::vector<int> strip;
    // The comparisons below use positions up to 44 directly as symbols, which holds only while
    // Icons is greater than 44.
    for (int i = 0; i < length; ++i)
        strip.push_back(i % MachineFixture::Icons);
    return strip;
}

// Asks one reel for a spin, then steps until no reel of the machine turns or the frame limit is
// hit. The swings of 0.3 s and 7 degrees lie under the limits of 1 s and 10 degrees, so they are
// not cut down.
void spinTo(MachineFixture& machine, int reel, int position) {
    machine.built.reels[reel]->NextRotateCylinderEase(
        slotkit::EaseAnim::EaseLinear, slotkit::EaseAnim::EaseLinear, slotkit::EaseAnim::EaseLinear, 2.0f,
        0.1f, 0.3f, 0.3f, 7.0f, 7.0f, position, {});
    for (int frame = 0; frame < 200 && machine.anyReelTurning(); ++frame)
        step();
}

} // namespace

// A reel of the kit: a ring of tiles fed from its strip, whose window shows strip position p at the bottom
// and the following entries above it after a spin to p, whatever the strip's length.
class TestSlotReels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBuiltReelShowsTheStripFromPositionZero() {
        MachineFixture machine;
        machine.reels({countingStrip(12)});
        machine.start();
        QCOMPARE(machine.column(0), (std::vector<int>{0, 1, 2}));
        // The ring keeps its full number of tiles although the strip has only 12 entries.
        QCOMPARE(machine.built.reels[0]->slotSymbols().size(), std::size_t(MachineFixture::TileCount));
    }

    // Each row's stops run one after another on the same reel, so a spin starts where the last one
    // ended. Stop 6 on a strip of 7 wraps round to show 6, 0, 1.
    void aStripPositionLandsInTheWindow_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("extraStrips");
        QTest::addColumn<QList<int>>("stops");
        // The repeated 0 asks for the position already in the window.
        QTest::newRow("short strip") << 7 << 1 << QList<int>{3, 6, 0, 0};
        QTest::newRow("strip as long as the ring") << 30 << 1 << QList<int>{29, 4, 17};
        QTest::newRow("strip longer than the ring") << 45 << 1 << QList<int>{40, 2, 44, 21};
        QTest::newRow("no extra strips") << 12 << 0 << QList<int>{5, 11, 1};
    }
    void aStripPositionLandsInTheWindow() {
        QFETCH(int, length);
        QFETCH(int, extraStrips);
        QFETCH(QList<int>, stops);
        MachineFixture machine;
        machine.reels({countingStrip(length)});
        machine.built.reels[0]->spinSpeedMultiplier = extraStrips;
        machine.start();
        for (int stop : stops) {
            spinTo(machine, 0, stop);
            // Tells a reel that stopped from a loop that ran out of frames.
            QVERIFY(!machine.anyReelTurning());
            QCOMPARE(machine.built.reels[0]->CurrOrderPosition, stop);
            QCOMPARE(machine.column(0),
                     (std::vector<int>{stop % length, (stop + 1) % length, (stop + 2) % length}));
        }
    }

    void turningToTheShownPositionTurnsWholeStrips() {
        MachineFixture machine;
        machine.reels({countingStrip(12)});
        machine.built.reels[0]->spinSpeedMultiplier = 1;
        machine.start();
        slotkit::SlotGroupBehavior* reel = machine.built.reels[0];
        // The way to the shown position is one full strip of 12 tiles, not zero.
        QCOMPARE(reel->GetAngleToNextSymb(0), 12 * reel->anglePerTileDeg());
        const float before = reel->angle();
        spinTo(machine, 0, 0);
        // Spinning lowers the angle. The 12 tiles to the position plus one extra strip of 12 make
        // 24; rounding absorbs float error.
        QCOMPARE(qRound(before - reel->angle()), qRound(24 * reel->anglePerTileDeg()));
        QCOMPARE(machine.column(0), (std::vector<int>{0, 1, 2}));
    }

    void aSimulatedReelStopsAtItsPosition() {
        MachineFixture machine;
        machine.reels({countingStrip(12)});
        machine.built.reels[0]->simulate = true;
        machine.built.reels[0]->simPos = 8;
        machine.start();
        // With simulate on, simPos replaces the requested stop: 3 is asked for and 8 comes up.
        spinTo(machine, 0, 3);
        QCOMPARE(machine.column(0), (std::vector<int>{8, 9, 10}));
    }

    void swingsAreKeptWithinTheirLimits() {
        MachineFixture machine;
        machine.reels({countingStrip(12)});
        machine.start();
        slotkit::SlotGroupBehavior* reel = machine.built.reels[0];
        const float before = reel->angle();
        // Swings of 40 degrees and 5 s come down to 10 degrees and 1 s: the net turn is still the strip's.
        reel->NextRotateCylinderEase(slotkit::EaseAnim::EaseLinear, slotkit::EaseAnim::EaseLinear,
                                     slotkit::EaseAnim::EaseLinear, 1.0f, 0.0f, 5.0f, 5.0f, 40.0f, 40.0f, 4,
                                     {});
        float highest = before;
        int frames = 0;
        for (; frames < 200 && reel->rotating(); ++frames) {
            step();
            highest = std::max(highest, reel->angle());
        }
        // The turn itself lowers the angle, so a value above the start can come only from a swing.
        QVERIFY(highest <= before + 10.0f + 1e-3f);
        // One second for each swing and one for the turn make 3 s, with 0.25 s of slack for whole
        // frames; uncut swings would need 11 s.
        QVERIFY2(frames * Dt <= 3.25f, qPrintable(QString::number(frames * Dt)));
        QCOMPARE(machine.column(0), (std::vector<int>{4, 5, 6}));
    }

    void aStripRewrittenDuringTheSpinLandsAsWritten() {
        MachineFixture machine;
        machine.reels({countingStrip(12)});
        machine.start();
        slotkit::SlotGroupBehavior* reel = machine.built.reels[0];
        reel->NextRotateCylinderEase(slotkit::EaseAnim::EaseLinear, slotkit::EaseAnim::EaseLinear,
                                     slotkit::EaseAnim::EaseLinear, 4.0f, 0.0f, 0.3f, 0.3f, 7.0f, 7.0f, 0,
                                     {});
        // Late in the turn: the tiles for the stop are already fed.
        for (int frame = 0; frame < 28; ++frame)
            step();
        // The rewrite has to happen while the reel still turns, or the test would not cover a late
        // change.
        QVERIFY(reel->rotating());
        // The strip held only 0 to 11, so 31 to 33 in the window can come only from this rewrite.
        reel->symbOrder[0] = 31;
        reel->symbOrder[1] = 32;
        reel->symbOrder[2] = 33;
        // Brings the tiles already on the ring into line with the changed strip entries.
        reel->refreshFedTiles();
        for (int frame = 0; frame < 200 && reel->rotating(); ++frame)
            step();
        QCOMPARE(machine.column(0), (std::vector<int>{31, 32, 33}));
    }
};

QTEST_GUILESS_MAIN(TestSlotReels)
#include "tst_SlotReels.moc"
