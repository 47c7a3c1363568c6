#include "rummy/lobby/PointTableScene.h"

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
#include "rummy/lobby/PointRummyTableManager.h"
#include "rummy/lobby/PrivateTableScene.h"
#include "rummy/lobby/RoomPrefabUI.h"

namespace rummy {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

template <class Handler> std::function<void()> call(PointRummyTableManager* manager, Handler handler) {
    const engine::Ref<PointRummyTableManager> target(manager);
    return [target, handler] {
        if (core::AudioManager* audio = core::AudioManager::instance())
            audio->buttonClick();
        if (target)
            (target.get()->*handler)();
    };
}

RoomPrefabUI* buildRow(const core::UiFactory& ui, engine::GameObject* panel) {
    engine::GameObject* row = ui.panel(panel, QStringLiteral("Row"))->gameObject();
    auto* room = row->addComponent<RoomPrefabUI>();
    room->point_value = ui.label(row, QStringLiteral("PointValue"), TypeSize::Body);
    room->min_entry = ui.label(row, QStringLiteral("MinEntry"), TypeSize::Body);
    room->max_players = ui.label(row, QStringLiteral("MaxPlayers"), TypeSize::Body);
    room->total_players = ui.label(row, QStringLiteral("Online"), TypeSize::Body);
    room->play_button = ui.button(row, QStringLiteral("Play"), [] {
        if (core::AudioManager* audio = core::AudioManager::instance())
            audio->buttonClick();
    });
    row->setActive(false);
    return room;
}

} // namespace

void PointTableScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));

    engine::GameObject* controllers = engine::GameObject::create(QStringLiteral("PointTable"), canvas,
                                                                 engine::GameObject::TransformKind::Rect);
    controllers->setActive(false);
    auto* manager = controllers->addComponent<PointRummyTableManager>();
    auto* navigation = controllers->addComponent<core::GameSelection>();

    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("Panel"))->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    engine::Button* two = ui.button(panel, QStringLiteral("TwoPlayers"),
                                    call(manager, &PointRummyTableManager::chooseTwoPlayers));
    engine::Button* six = ui.button(panel, QStringLiteral("SixPlayers"),
                                    call(manager, &PointRummyTableManager::chooseSixPlayers));
    manager->two_player_obj =
        ui.image(two->gameObject(), QStringLiteral("Selected"), Qt::white)->gameObject();
    manager->six_player_obj =
        ui.image(six->gameObject(), QStringLiteral("Selected"), Qt::white)->gameObject();
    for (engine::GameObject* marker : {manager->two_player_obj.get(), manager->six_player_obj.get()}) {
        auto* image = marker->getComponent<engine::Image>();
        image->setRaycastTarget(false);
        image->setSprite(core::TableArt::selectionMark());
    }
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    for (const char* column : {"PointValue", "MinEntry", "MaxPlayers", "Online"})
        ui.label(header, QString::fromLatin1(column), TypeSize::Small);
    manager->table_parent = ui.scrollList(panel, QStringLiteral("List"));
    manager->table_prefab = buildRow(ui, panel);

    const engine::Ref<core::GameSelection> home(navigation);
    const auto open = [home](const char* scene) {
        return [home, scene] {
            if (core::AudioManager* audio = core::AudioManager::instance())
                audio->buttonClick();
            if (home)
                home->loaddynamicscenebyname(QString::fromLatin1(scene));
        };
    };
    ui.button(panel, QStringLiteral("BackButton"), open("HomePage"));
    ui.button(panel, QStringLiteral("PrivateButton"), open(PrivateTableScene::Key));
    controllers->setActive(true);
}

} // namespace rummy
