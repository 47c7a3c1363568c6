/*
 * Gives a scene its own Socket.IO connection, created by the first call that needs a namespace.
 * Registering and emitting both go through socket(), so either can create the manager, and the
 * host and options have to be set before them.
 */
#include "core/network/SocketConnection.h"

#include "core/config/Configuration.h"

namespace core {

QString SocketConnection::payloadOf(const Args& args) {
    if (args.empty())
        return {};
    const auto& first = args.front();
    // dump() would put quotes round a string, so strings are taken directly. Other values become
    // JSON text: the number 5 gives "5".
    return first.is_string() ? QString::fromStdString(first.get<std::string>())
                             : QString::fromStdString(first.dump());
}

SocketConnection::SocketConnection(const SocketConnection& other)
    : Cloneable(other), m_url(other.m_url), m_options(other.m_options) {}

void SocketConnection::setHost(const QString& url, net::SocketIoOptions options) {
    m_url = url;
    m_options = std::move(options);
}

net::SocketIoSocket* SocketConnection::socket(const QString& nsp) {
    if (!m_manager)
        m_manager = std::make_unique<net::SocketIoManager>(
            m_url.isEmpty() ? Configuration::baseSocketUrl() : m_url, m_options);
    return m_manager->socket(nsp);
}

void SocketConnection::on(const QString& nsp, const QString& event, const engine::Object* owner,
                          net::SocketIoSocket::Handler handler) {
    socket(nsp)->on(event, ownerToken(owner), std::move(handler));
}

bool SocketConnection::emitWithAck(const QString& nsp, const QString& event, const Args& args,
                                   const engine::Object* owner, net::SocketIoSocket::AckCallback callback) {
    return socket(nsp)->emitWithAck(event, args, ownerToken(owner), std::move(callback));
}

void SocketConnection::onDestroy() {
    // Drops the manager at destruction; socket() would build a new one if called after this.
    m_manager.reset();
}

net::SocketIoSocket::Owner SocketConnection::ownerToken(const engine::Object* owner) const {
    return (owner ? owner : this)->lifeToken();
}

} // namespace core
