#include "ludo/SocketNumberEventReceiverOffline.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/Time.h"

namespace ludo {

SocketNumberEventReceiverOffline::SocketNumberEventReceiverOffline(ludo::LudoTableSettings settings)
    : m_settings(std::move(settings)),
      m_table(std::make_unique<ludo::LudoTable>(engine::RandomSource::shared(), m_preferences, m_settings)) {}

SocketNumberEventReceiverOffline::SocketNumberEventReceiverOffline(
    const SocketNumberEventReceiverOffline& other)
    : Cloneable(other), m_settings(other.m_settings),
      m_table(std::make_unique<ludo::LudoTable>(engine::RandomSource::shared(), m_preferences, m_settings)) {}

void SocketNumberEventReceiverOffline::update() {
    m_table->update(engine::Time::deltaTime());
}

} // namespace ludo
