#include "rummy/lobby/PoolTableScene.h"

#include "core/audio/AudioManager.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/scenes/GameSelection.h"
#include "core/ui/TableArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/lobby/RoomPrefabUI.h"
#include "rummy/lobby/RummyAPIManager.h"

namespace rummy {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

void click() {
    if (core::AudioManager* audio = core::AudioManager::instance())
        audio->buttonClick();
}

std::function<void()> choose(RummyAPIManager* manager, const char* players) {
    const engine::Ref<RummyAPIManager> target(manager);
    return [target, players] {
        click();
        if (target)
            target->playerselectbutton(QString::fromLatin1(players));
    };
}

engine::GameObject* marker(const core::UiFactory& ui, engine::Button* button) {
    engine::Image* mark = ui.image(button->gameObject(), QStringLiteral("Selected"), Qt::white);
    mark->setSprite(core::TableArt::selectionMark());
    mark->setRaycastTarget(false);
    return mark->gameObject();
}

RoomPrefabUI* buildRow(const core::UiFactory& ui, engine::GameObject* panel) {
    engine::GameObject* row = ui.panel(panel, QStringLiteral("Row"))->gameObject();
    auto* room = row->addComponent<RoomPrefabUI>();
    room->point_value = ui.label(row, QStringLiteral("Number"), TypeSize::Body);
    room->min_entry = ui.label(row, QStringLiteral("PoolPoint"), TypeSize::Body);
    room->max_players = ui.label(row, QStringLiteral("Boot"), TypeSize::Body);
    room->total_players = ui.label(row, QStringLiteral("Online"), TypeSize::Body);
    room->play_button = ui.button(row, QStringLiteral("Play"), click);
    row->setActive(false);
    return room;
}

} // namespace

void PoolTableScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));

    engine::GameObject* controllers = engine::GameObject::create(QStringLiteral("PoolLobby"), canvas,
                                                                 engine::GameObject::TransformKind::Rect);
    controllers->setActive(false);
    auto* manager = controllers->addComponent<RummyAPIManager>();
    manager->gameSelection = controllers->addComponent<core::GameSelection>();

    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("Panel"))->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    manager->twoPlayerMark = marker(ui, ui.button(panel, QStringLiteral("TwoPlayers"), choose(manager, "2")));
    manager->sixPlayerMark = marker(ui, ui.button(panel, QStringLiteral("SixPlayers"), choose(manager, "6")));
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    for (const char* column : {"Number", "PoolPoint", "Boot", "Online"})
        ui.label(header, QString::fromLatin1(column), TypeSize::Small);
    manager->tableparent = ui.scrollList(panel, QStringLiteral("List"));
    manager->tableprefab = buildRow(ui, panel);

    const engine::Ref<RummyAPIManager> home(manager);
    ui.button(panel, QStringLiteral("BackButton"), [home] {
        click();
        if (home)
            home->LeaveTableScene();
    });
    controllers->setActive(true);
}

} // namespace rummy
