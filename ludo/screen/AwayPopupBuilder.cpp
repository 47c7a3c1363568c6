/*
 * Builds the two number boxes beside each token and connects them to a CoockieMovementOffline
 * component added to that token. buildAwayPopups() walks the screen's places and their tokens, and
 * popup() makes one box and hands its label back through a reference. It is meant to run once per
 * screen, after the token lists are filled, because each run adds another component and another
 * pair of boxes.
 */
#include "ludo/screen/AwayPopupBuilder.h"

#include "core/build/UiFactory.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/screen/CoockieMovementOffline.h"
#include "ludo/screen/LudoNumberGsNewOffline.h"
#include "ludo/screen/LudoNumberPlayerControlOffline.h"

namespace ludo {

namespace {

constexpr float Width = 46.0f;
constexpr float Height = 32.0f;
// From the token's centre to the popup's.
constexpr float Offset = 42.0f;

// The box is a child of the token, so it moves with it. With Width 46 and Offset 42 the right box
// spans 19 to 65 units from the token's centre, and the left one mirrors that.
engine::GameObject* popup(const core::UiFactory& ui, engine::GameObject* token, const QString& name, float x,
                          engine::Ref<engine::Text>& text) {
    engine::GameObject* box = ui.node(token, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 6.0f}, {Width, Height}});
    auto* image = box->addComponent<engine::Image>();
    image->setSprite(
        engine::ProceduralArt::panel(QSize(int(Width), int(Height)), QColor(20, 20, 20, 220), 8));
    // Neither the box nor its label takes touches, so they do not block taps on what lies beneath.
    image->setRaycastTarget(false);
    engine::Text* label = ui.text(ui.fill(box, QStringLiteral("Value")), core::SceneStyle::TypeSize::Medium);
    label->setRaycastTarget(false);
    text = label;
    box->setActive(false);
    return box;
}

} // namespace

void buildAwayPopups(const core::UiFactory& ui, LudoNumberGsNewOffline* screen) {
    for (const auto& place : screen->ludoNumberPlayerControl)
        for (const auto& token : place->coockieMovementList) {
            auto* movement = token->addComponent<CoockieMovementOffline>();
            movement->rightPopup =
                popup(ui, token.get(), QStringLiteral("AwayRight"), Offset, movement->rightText);
            movement->leftPopup =
                popup(ui, token.get(), QStringLiteral("AwayLeft"), -Offset, movement->leftText);
        }
}

} // namespace ludo
