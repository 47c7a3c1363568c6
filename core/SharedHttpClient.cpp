/*
 * Creates the client on first use, and again if the held one was deleted.
 */
#include "core/SharedHttpClient.h"

#include "net/HttpClient.h"

#include <QCoreApplication>
#include <QPointer>

HttpClient& SharedHttpClient::get() {
    static QPointer<HttpClient> client;
    if (!client)
        client = new HttpClient(QCoreApplication::instance());
    return *client;
}
