/*
 * Compares connectivity with the last known state on each update and calls the listeners only when
 * it changes. A check set by setAvailabilityCheck takes precedence over the device's report.
 */
#include "core/scenes/InternetMonitor.h"

#include "core/Log.h"

#include <QNetworkInformation>

namespace core {

InternetMonitor::AvailabilityCheck& InternetMonitor::availabilityCheck() {
    static AvailabilityCheck check;
    return check;
}

void InternetMonitor::setAvailabilityCheck(AvailabilityCheck check) {
    availabilityCheck() = std::move(check);
}

bool InternetMonitor::isInternetAvailable() {
    if (const AvailabilityCheck& check = availabilityCheck())
        return check();
    // The backend is loaded once, on the first call that needs it, and the outcome is kept.
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* information = loaded ? QNetworkInformation::instance() : nullptr;
    // Without a backend, or with reachability unknown, the device counts as online.
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void InternetMonitor::holdChecks(bool held) {
    s_held = held;
}

void InternetMonitor::start() {
    if (s_held)
        return;
    m_hasInternet = isInternetAvailable();
    m_started = true;
}

void InternetMonitor::update() {
    if (s_held)
        return;
    if (!m_started) {
        start();
        return;
    }
    const bool available = isInternetAvailable();
    if (m_hasInternet && !available) {
        // The state changes before the listeners run, so hasInternet already agrees with the
        // event.
        m_hasInternet = false;
        onInternetLost.invoke();
        qCWarning(lcCore).noquote() << QString::fromUtf8("🚨 Internet Lost!");
    } else if (!m_hasInternet && available) {
        m_hasInternet = true;
        onInternetRestored.invoke();
        qCInfo(lcCore).noquote() << QString::fromUtf8("✅ Internet Restored!");
    }
}

} // namespace core
