/*
 * Holds the newest roulette status and answers what the round is from it, and subscribes to the
 * two socket events of the rounds. The subscriptions only hand the payload on: the round changes
 * when the receiver passes a status to accept.
 */
#include "roulette/RouletteRound.h"

#include "core/network/SocketConnection.h"
#include "roulette/Log.h"

namespace roulette {

namespace {

// Only the first argument counts. A number becomes its JSON text, so 12 gives "12"; a bare event
// or another JSON type gives an empty string.
QString textOf(const core::SocketConnection::Args& args) {
    if (args.empty())
        return {};
    const records::Json& value = args.front();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number())
        return QString::fromStdString(value.dump());
    return {};
}

} // namespace

bool RouletteRound::accept(const records::Json& payload) {
    std::optional<RouletteRootObject> status;
    if (payload.is_string())
        status = records::parse<RouletteRootObject>(payload.get<std::string>());
    else if (payload.is_object())
        status = payload.get<RouletteRootObject>();
    if (!status) {
        qCWarning(lcRoulette) << "a roulette status that is not a JSON object is ignored";
        return false;
    }
    // Replaced only after the payload was read, so a bad push cannot wipe the round in play.
    m_data = std::move(status);
    return true;
}

QStringList RouletteRound::lastWinnings() const {
    QStringList values;
    if (m_data)
        for (const RouletteLastWinning& row : m_data->last_winning)
            values.push_back(row.winning);
    return values;
}

void followRoundPushes(core::SocketConnection& connection, const QString& nsp, const engine::Object* owner,
                       std::function<void(const QString&)> onTimer,
                       std::function<void(const records::Json&)> onStatus) {
    connection.on(nsp, QStringLiteral("roulette_timer"), owner,
                  [onTimer](const core::SocketConnection::Args& args) { onTimer(textOf(args)); });
    connection.on(nsp, QStringLiteral("roulette_status"), owner,
                  [onStatus](const core::SocketConnection::Args& args) {
                      // A status without arguments is dropped, while a timer tick without any
                      // still reaches onTimer as empty text.
                      if (!args.empty())
                          onStatus(args.front());
                  });
}

} // namespace roulette
