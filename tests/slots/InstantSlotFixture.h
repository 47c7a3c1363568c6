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

// The instant slot scene against the stand-in admin host on game time: a signed-in player, a bet of 9 on
// the 9 lines of the 3 x 5 board (1 a line, so every line win is a whole multiplier), seeded draws and no
// stop delays.
class InstantSlotFixture {
public:
    using Json = PeerProcess::Json;

    InstantSlotFixture();
    ~InstantSlotFixture();

    bool startPeer();
    // A fresh engine and store, the scene opened; freeSpinChance is the scene's freeSpinChanceTrigger.
    bool open(int freeSpinChance);
    void tearDown();

    // The spin reply and the payout reply the peer gives from now on.
    void replySpin(const Json& body, int status = 200);
    void replyPayout(const Json& body);
    static Json accepted(float win, float wallet, const char* slotId = "S1");

    bool stepUntil(const std::function<bool()>& condition, double gameSeconds = 30.0);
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
