/*
 * Builds the points lobby: the shared list frame, the two size buttons with their marks, the row
 * template, and the buttons leading home and to the private tables. Taps on a size reach the
 * manager, which switches the marks and requests the list, while the two leaving buttons go
 * through a navigation component on the same object. The controllers are activated at the end
 * because the manager selects two players as soon as it is enabled and needs both marks by then.
 */
#include "rummy/lobby/PointTableScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/scenes/GameSelection.h"
#include "core/ui/TableArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rummy/lobby/LobbyListPanel.h"
#include "rummy/lobby/PointRummyTableManager.h"
#include "rummy/lobby/PrivateTableScene.h"
#include "rummy/lobby/RoomPrefabUI.h"

namespace rummy {

namespace {

// Puts the click sound in front of a manager method that takes no arguments.
template <class Handler> std::function<void()> call(PointRummyTableManager* manager, Handler handler) {
    return [alive = engine::whileAlive(manager, handler)] {
        clickSound();
        alive();
    };
}

} // namespace

void PointTableScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    const QStringList columns{"PointValue", "MinEntry", "MaxPlayers", "Online"};
    const LobbyListPanel lobby = LobbyListPanel::build(ui, QStringLiteral("PointTable"), columns);
    auto* manager = lobby.controllers->addComponent<PointRummyTableManager>();
    auto* navigation = lobby.controllers->addComponent<core::GameSelection>();
    engine::GameObject* panel = lobby.panel;
    engine::Button* two = ui.button(panel, QStringLiteral("TwoPlayers"),
                                    call(manager, &PointRummyTableManager::chooseTwoPlayers));
    engine::Button* six = ui.button(panel, QStringLiteral("SixPlayers"),
                                    call(manager, &PointRummyTableManager::chooseSixPlayers));
    // The mark is a child of its button, so the manager can show or hide it without touching the
    // button.
    manager->two_player_obj =
        ui.image(two->gameObject(), QStringLiteral("Selected"), Qt::white)->gameObject();
    manager->six_player_obj =
        ui.image(six->gameObject(), QStringLiteral("Selected"), Qt::white)->gameObject();
    for (engine::GameObject* marker : {manager->two_player_obj.get(), manager->six_player_obj.get()}) {
        auto* image = marker->getComponent<engine::Image>();
        // The mark lies over the button and is kept out of hit testing, so that it does not take
        // the button's taps.
        image->setRaycastTarget(false);
        image->setSprite(core::TableArt::selectionMark());
    }
    manager->table_parent = lobby.list;
    manager->table_prefab = lobby.roomRow(ui, columns);

    const engine::Ref<core::GameSelection> home(navigation);
    // Makes a handler that loads the given scene. It keeps the bare pointer, so the name must have
    // static storage, as the literal and the Key constant do. The Ref is copied in because the
    // handler runs long after build() has returned.
    const auto open = [home](const char* scene) {
        return [home, scene] {
            if (home)
                home->loaddynamicscenebyname(QString::fromLatin1(scene));
        };
    };
    // No sound is added here, since backButton() plays it; the private button below has to do so
    // itself.
    lobby.backButton(ui, open("HomePage"));
    ui.button(panel, QStringLiteral("PrivateButton"), [go = open(PrivateTableScene::Key)] {
        clickSound();
        go();
    });
    lobby.controllers->setActive(true);
}

} // namespace rummy
