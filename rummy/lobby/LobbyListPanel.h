#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
}

namespace rummy {

class RoomPrefabUI;

// The frame every rummy list lobby shares: a canvas, the controllers' object (inactive, so that the caller
// wires its components before they wake: it activates it last), and the panel with its title, the column
// captions and the scrolled list under them.
struct LobbyListPanel {
    engine::GameObject* canvas;
    engine::GameObject* controllers;
    engine::GameObject* panel;
    engine::GameObject* list;

    static LobbyListPanel build(const core::UiFactory& ui, const QString& controllersName,
                                const QStringList& columns);

    // The panel's back button, with the click sound.
    void backButton(const core::UiFactory& ui, std::function<void()> back) const;
    // The row template: a label per column, filling the row's point value, minimum entry, table size and
    // players online in that order, and its play button.
    RoomPrefabUI* roomRow(const core::UiFactory& ui, const QStringList& columns) const;
};

// The lobbies' button sound.
void clickSound();

} // namespace rummy
