/*
 * Opens a socket manager on first use and routes listeners and acknowledged messages to the socket
 * of a namespace. Call setHost() before that first use: an existing manager keeps the address and
 * options it was built with.
 */
#include "core/SocketConnection.h"

#include "core/Configuration.h"

// Copies the settings but not the manager, so the copy builds its own when first used.
SocketConnection::SocketConnection(const SocketConnection& other)
    : Cloneable(other), m_url(other.m_url), m_options(other.m_options) {}

void SocketConnection::setHost(const QString& url, SocketIoOptions options) {
    m_url = url;
    m_options = std::move(options);
}

SocketIoSocket* SocketConnection::socket(const QString& nsp) {
    if (!m_manager)
        m_manager = std::make_unique<SocketIoManager>(
            m_url.isEmpty() ? Configuration::BaseSocketUrl() : m_url, m_options);
    return m_manager->socket(nsp);
}

void SocketConnection::on(const QString& nsp, const QString& event, const Object* owner,
                          SocketIoSocket::Handler handler) {
    socket(nsp)->on(event, ownerToken(owner), std::move(handler));
}

bool SocketConnection::emitWithAck(const QString& nsp, const QString& event, const Args& args,
                                   const Object* owner, SocketIoSocket::AckCallback callback) {
    return socket(nsp)->emitWithAck(event, args, ownerToken(owner), std::move(callback));
}

void SocketConnection::onDestroy() {
    m_manager.reset();
}

// Without an owner, the handler is tied to this component's own life token.
SocketIoSocket::Owner SocketConnection::ownerToken(const Object* owner) const {
    return (owner ? owner : this)->lifeToken();
}
