/*
 * Builds the table and joins the round controller to the dice. The face pictures are made once and
 * shared by the bet areas, the dice and the closing step. Each option gives an area and a row of
 * slots, then the bowl gets its dice, and the round-end callback passes the drawn faces to
 * JhandiMundaDice. The rows and dice must be added in face and draw order, because the dice code
 * finds them by index.
 */
#include "roundtables/JhandiMundaScene.h"

#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "roundtables/DiceController.h"
#include "roundtables/DiceTrayArt.h"
#include "roundtables/JhandiMundaDice.h"
#include "roundtables/JhandiMundaGame.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"
#include "roundtables/WheelArt.h"
#include "roundtables/WheelTable.h"

namespace roundtables {

namespace {

// Serves as the number of faces, of dice and of slots in a row. With as many slots as dice, a row
// has room even when all six show the same face.
constexpr int Faces = 6;
constexpr float DieSize = 46.0f;

// Anchor and pivot are both the centre, so x and y are offsets from the middle of the parent.
core::Placement at(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

} // namespace

void JhandiMundaScene::build() {
    RoundTableOpening opening(Key, QStringLiteral("JhandiMundaManager"), jhandiMundaGame());
    const core::UiFactory& ui = opening.ui();
    engine::GameObject* canvas = opening.canvas();
    RoundTableManager* table = opening.table();
    const RoundGame& game = *table->game;
    RoundTableBuilder& builder = opening.builder();

    std::vector<engine::Sprite> faces;
    for (int face = 1; face <= Faces; ++face)
        faces.push_back(WheelArt::diceFace(face));

    for (const RoundOption& option : game.options) {
        builder.area(option.name, option.code);
        auto* face = ui.node(table->m_ColliderList.back()->gameObject(), QStringLiteral("Face"))
                         ->addComponent<engine::Image>();
        // The code counts from 1 and the list from 0, so "1" takes faces[0]. Codes must stay
        // within "1" to "6", or the index leaves the list.
        face->setSprite(faces[option.code.toInt() - 1]);
        face->setRaycastTarget(false);
    }

    // One row of six slots above each face's area, filled left to right, top row first.
    engine::GameObject* rowsNode = ui.node(canvas, QStringLiteral("Rows"));
    engine::GameObject* bowl = ui.node(canvas, QStringLiteral("Bowl"));
    auto* tray = ui.node(bowl, QStringLiteral("Tray"))->addComponent<engine::Image>();
    tray->setSprite(diceTray(QSize(400, 84)));
    tray->setRaycastTarget(false);
    auto* dice = bowl->addComponent<JhandiMundaDice>();
    dice->tumbling = WheelArt::diceBlank();
    for (const RoundOption& option : game.options) {
        engine::GameObject* row = ui.node(rowsNode, QStringLiteral("Row") + option.code);
        // Three columns 50 apart in two lines: slot 4 has column 4 % 3 = 1, so it lies at x = 0, y
        // = -24.
        for (int slot = 0; slot < Faces; ++slot)
            ui.node(row, QStringLiteral("Slot%1").arg(slot),
                    at(-50.0f + 50.0f * float(slot % 3), slot < 3 ? 24.0f : -24.0f, DieSize, DieSize));
        // Rows are found by face - 1, so they must be added in the order of the option codes.
        dice->rows.emplace_back(row);
    }
    for (int i = 0; i < Faces; ++i) {
        // The dice stand 60 apart, from -150 for the first to 150 for the sixth. Each is 50 wide,
        // which leaves a gap of 10.
        const QVector3D home(-150.0f + 60.0f * float(i), 0.0f, 0.0f);
        engine::GameObject* die =
            ui.node(bowl, QStringLiteral("Dice%1").arg(i), at(home.x(), home.y(), DieSize + 4, DieSize + 4));
        auto* image = die->addComponent<engine::Image>();
        image->setSprite(WheelArt::diceBlank());
        image->setRaycastTarget(false);
        auto* controller = die->addComponent<DiceController>();
        // Its place in the row, given outright: the bowl is not laid out yet.
        controller->startpos = home;
        controller->myparent = bowl;
        controller->diceFaces = faces;
        // Hidden for now; start() of JhandiMundaDice sends the dice home, which activates them and
        // gives each its resting face.
        die->setActive(false);
        dice->dice.emplace_back(controller);
    }
    // The callback holds references it can test instead of raw pointers, so a round end that comes
    // after either object is gone does nothing.
    const engine::Ref<JhandiMundaDice> shown(dice);
    const engine::Ref<RoundTableManager> controller(table);
    // Both arguments are ignored: the dice need the whole draw, one face per die, which is read
    // from the controller's status.
    table->onRoundEnd = [shown, controller](const QString&, const QString&) {
        if (shown && controller)
            shown->present(controller->status().draw);
    };

    WheelTable::finish(opening, faces);
}

} // namespace roundtables
