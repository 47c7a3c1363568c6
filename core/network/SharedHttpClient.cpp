#include "core/network/SharedHttpClient.h"

#include "net/HttpClient.h"

#include <QCoreApplication>
#include <QPointer>

namespace core {

net::HttpClient& SharedHttpClient::get() {
    static QPointer<net::HttpClient> client;
    if (!client)
        client = new net::HttpClient(QCoreApplication::instance());
    return *client;
}

} // namespace core
