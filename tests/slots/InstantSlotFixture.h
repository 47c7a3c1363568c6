#pragma once

#include "PeerProcess.h"
#include "engine/platform/RecordingPlatform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Engine;
class EventSystem;
class SeededRandom;
} // namespace engine

namespace slots {
class FreeSpinManager;
class MainLogic;
class SlotSocketIOManager;
} // namespace slots

// The instant slot scene against the stand-in admin host on game time: a signed-in player, the 9 lines of
// the 3 x 5 board (a bet of 9 is 1 a line, so every line win is a whole multiplier), seeded draws and no
// stop delays. Game time stands still while a request of the slot is on its way, so a reply lands at the
// same moment of the game however slowly a loaded machine delivers it.
class InstantSlotFixture {
public:
    using Json = PeerProcess::Json;

    InstantSlotFixture();
    ~InstantSlotFixture();

    bool startPeer();
    // A fresh engine and store, the scene opened; freeSpinChance is the scene's freeSpinChanceTrigger, bet
    // the first bet step.
    bool open(int freeSpinChance, int bet = 9);
    void tearDown();

    // The spin reply and the payout reply the peer gives from now on, delayMs late.
    void replySpin(const Json& body, int status = 200, int delayMs = 0);
    void replyPayout(const Json& body, int delayMs = 0);
    static Json accepted(double win, double wallet, const char* slotId = "S1");

    // Steps game time until condition holds, for at most gameSeconds of it; a reply is waited for up to a
    // minute of real time. Returns whether the condition held.
    bool stepUntil(const std::function<bool()>& condition, double gameSeconds = 120.0);
    // Runs gameSeconds of game time and waits for the replies still on their way.
    void settle(double gameSeconds);
    // Posts to path, oldest first, as their form fields.
    std::vector<Json> postsTo(const std::string& path);
    QStringList toasts() const;

    PeerProcess peer;
    engine::RecordingPlatform platform;
    slots::MainLogic* logic{nullptr};
    slots::SlotSocketIOManager* network{nullptr};
    slots::FreeSpinManager* freeSpins{nullptr};

private:
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
    std::unique_ptr<engine::SeededRandom> m_random;
};
