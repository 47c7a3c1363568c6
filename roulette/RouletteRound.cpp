#include "roulette/RouletteRound.h"

#include "roulette/Log.h"

namespace roulette {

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

} // namespace roulette
