#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"

#include <functional>

namespace core {

// Watches connectivity once per frame and tells the app when it is lost and when it comes back. The state
// it starts with raises nothing.
class InternetMonitor : public engine::Cloneable<InternetMonitor> {
public:
    using AvailabilityCheck = std::function<bool()>;

    static inline engine::Listeners<> onInternetLost;
    static inline engine::Listeners<> onInternetRestored;

    // True unless the device reports no reachability at all.
    static bool isInternetAvailable();
    // Replaces the device's report (tests); an empty check restores it.
    static void setAvailabilityCheck(AvailabilityCheck check);
    // While held no monitor asks (loading the device's report takes a while, so the app holds it until its
    // first frame is shown); the first look after it is the state a monitor starts with.
    static void holdChecks(bool held);

    bool hasInternet() const { return m_hasInternet; }

protected:
    void start() override;
    void update() override;

private:
    static AvailabilityCheck& availabilityCheck();
    static inline bool s_held = false;

    bool m_started = false;
    bool m_hasInternet = false;
};

} // namespace core
