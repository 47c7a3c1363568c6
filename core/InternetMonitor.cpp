/*
 * Polls connectivity on every update and turns changes into events. start only records the first
 * state, so an app launched offline gets OnInternetRestored first, with no OnInternetLost before
 * it.
 */
#include "core/InternetMonitor.h"

#include "core/Log.h"

#include <QNetworkInformation>

InternetMonitor::AvailabilityCheck& InternetMonitor::availabilityCheck() {
    // A static inside the function is built on first use, so setting the check does not depend on
    // initialisation order between files.
    static AvailabilityCheck check;
    return check;
}

void InternetMonitor::setAvailabilityCheck(AvailabilityCheck check) {
    availabilityCheck() = std::move(check);
}

bool InternetMonitor::IsInternetAvailable() {
    if (const AvailabilityCheck& check = availabilityCheck())
        return check();
    // The backend is loaded once. Without one the network counts as available, and so does any
    // reachability other than Disconnected, unknown included.
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* information = loaded ? QNetworkInformation::instance() : nullptr;
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void InternetMonitor::start() {
    m_hasInternet = IsInternetAvailable();
}

void InternetMonitor::update() {
    const bool available = IsInternetAvailable();
    if (m_hasInternet && !available) {
        m_hasInternet = false;
        OnInternetLost.invoke();
        qCWarning(lcCore).noquote() << QString::fromUtf8("🚨 Internet Lost!");
    } else if (!m_hasInternet && available) {
        m_hasInternet = true;
        OnInternetRestored.invoke();
        qCInfo(lcCore).noquote() << QString::fromUtf8("✅ Internet Restored!");
    }
}
