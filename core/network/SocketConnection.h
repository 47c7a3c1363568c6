#pragma once

#include "engine/scene/Cloneable.h"
#include "net/SocketIoManager.h"
#include "net/SocketIoOptions.h"
#include "net/SocketIoSocket.h"

#include <QString>

#include <memory>

namespace core {

// A scene's connection to the socket host; put it on the scene's root. Destroying it (leaving the scene)
// closes the connection, and nothing registered on it is called after that.
// Ownership: each handler and ack belongs to an owner object and is dropped, never called, once that
// owner is deleted, so a late push or ack reply cannot reach a component that is gone.
class SocketConnection : public engine::Cloneable<SocketConnection> {
public:
    using Args = net::SocketIoSocket::Args;

    // The first argument of a push as text: a string as it is, an object or array as its JSON; empty
    // without arguments.
    static QString payloadOf(const Args& args);

    SocketConnection() = default;
    // A copy gets the host and options, and its own connection.
    SocketConnection(const SocketConnection& other);

    // The host ("http://host:port") and options of the connection; an empty url (the default) is the app's
    // socket host, Configuration::baseSocketUrl(). Takes effect when the connection is created.
    void setHost(const QString& url, net::SocketIoOptions options = {});

    // The namespace's socket ("/rummy"), creating the connection on first use; open() it to join.
    net::SocketIoSocket* socket(const QString& nsp);
    // Null until the first socket() and after the component is destroyed.
    net::SocketIoManager* manager() const { return m_manager.get(); }

    // Registers on the namespace's socket for owner; a null owner is this component.
    void on(const QString& nsp, const QString& event, const engine::Object* owner,
            net::SocketIoSocket::Handler handler);
    // Emits with the options' ack timeout; see SocketIoSocket::emitWithAck.
    bool emitWithAck(const QString& nsp, const QString& event, const Args& args, const engine::Object* owner,
                     net::SocketIoSocket::AckCallback callback);

protected:
    void onDestroy() override;

private:
    net::SocketIoSocket::Owner ownerToken(const engine::Object* owner) const;

    QString m_url;
    net::SocketIoOptions m_options;
    std::unique_ptr<net::SocketIoManager> m_manager;
};

} // namespace core
