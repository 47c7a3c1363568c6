#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "ludo/GameMode.h"
#include "ludo/online/LudoLobbyRecords.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace ludo {

class RoomPrefabController;

// The online lobby's table list: asked of the admin host for a player count, one row per table. A list
// that fails, does not parse or is refused says so in the list's message line; it never passes for an
// empty lobby.
class ApiManager : public engine::Cloneable<ApiManager> {
public:
    static inline const QString failedText = QStringLiteral("Could not load the tables. Please try again.");
    static inline const QString emptyText = QStringLiteral("No tables are open right now.");

    // The player-count buttons: the first time asks for the list; after that the shown rows follow the
    // new count without a request.
    void ClickOnGetLobbyBtn(const QString& no_of_players);
    // The player count the shown rows are for.
    const QString& playerCount() const { return noOfPlayers; }
    // The mode buttons: "CLASSIC", "DICE" or "NUMBER", the mode the joined table plays; any other name
    // changes nothing.
    void ClickOnGameModeButton(const QString& gameType);
    GameMode gameMode() const { return m_gameMode; }

    engine::Ref<RoomPrefabController> roomPrefabController;
    engine::Ref<engine::GameObject> roomTransform;
    engine::Ref<engine::Text> messageText;
    std::vector<engine::Ref<RoomPrefabController>> listofroom;
    // The mode buttons' backgrounds, in the order "CLASSIC", "DICE", "NUMBER": the chosen one lit.
    std::array<engine::Ref<engine::Image>, 3> modeButtons;
    // A row's play button: the fee as received.
    std::function<void(const QString&)> onPlay;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine LudoPostRequest(QString url);
    void clearRows();
    void showMessage(const QString& text);

    QString noOfPlayers;
    ReciveTableClass reciveTableClass;
    bool m_requesting{false};
    GameMode m_gameMode{GameMode::Dice};
};

} // namespace ludo
