#pragma once

#include "roulette/RouletteRecords.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace core {
class SocketConnection;
}

namespace engine {
class Object;
}

namespace roulette {

// The rounds as the "roulette_status" pushes tell them. Until a status with a round has arrived there is
// no round: nothing may be bet, cancelled or fetched.
class RouletteRound {
public:
    // Reads one push (a JSON text or object); false, keeping the last status, when it is not a status.
    bool accept(const records::Json& payload);

    bool hasRound() const { return m_data.has_value() && !m_data->game_data.empty(); }
    const RouletteGameData* current() const { return hasRound() ? &m_data->game_data.front() : nullptr; }
    bool bettingOpen() const { return hasRound() && current()->status == QLatin1String("0"); }
    bool resultOut() const { return hasRound() && current()->status == QLatin1String("1"); }
    QString roundId() const { return hasRound() ? current()->id : QString(); }
    QString winning() const { return hasRound() ? current()->winning : QString(); }
    // The winning values of the history rows, in the server's order.
    QStringList lastWinnings() const;
    const std::optional<RouletteRootObject>& data() const { return m_data; }

private:
    std::optional<RouletteRootObject> m_data;
};

// Follows the round pushes of namespace nsp for owner (dropped once it is gone): the text of each
// "roulette_timer" tick (a string or a number; empty otherwise) to onTimer, each "roulette_status" payload
// to onStatus.
void followRoundPushes(core::SocketConnection& connection, const QString& nsp, const engine::Object* owner,
                       std::function<void(const QString&)> onTimer,
                       std::function<void(const records::Json&)> onStatus);

} // namespace roulette
