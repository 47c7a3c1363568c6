#include "ludo/SocketNumberEventReceiverOffline.h"

#include "engine/RandomSource.h"
#include "engine/Time.h"

SocketNumberEventReceiverOffline::SocketNumberEventReceiverOffline(ludo::LudoTableSettings settings)
    : m_settings(std::move(settings)),
      m_table(std::make_unique<ludo::LudoTable>(RandomSource::shared(), m_preferences, m_settings)) {}

SocketNumberEventReceiverOffline::SocketNumberEventReceiverOffline(
    const SocketNumberEventReceiverOffline& other)
    : Cloneable(other), m_settings(other.m_settings),
      m_table(std::make_unique<ludo::LudoTable>(RandomSource::shared(), m_preferences, m_settings)) {}

void SocketNumberEventReceiverOffline::update() {
    m_table->update(Time::deltaTime());
}
