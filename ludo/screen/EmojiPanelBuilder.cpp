/*
 * Creates the emoji and info widgets, hands them to a new EmojiHandlerOffline and ties their taps
 * to its methods. It must run after the screen's four player places exist, because the info
 * buttons, emoji spots and name texts are taken from or hung on them. The table is read from the
 * screen once, at the start, so it has to be set by then. The handler is also stored in the
 * screen, where the code that builds the rest of the screen picks up the info panels.
 */
#include "ludo/screen/EmojiPanelBuilder.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "ludo/screen/EmojiHandlerOffline.h"
#include "ludo/screen/LudoArt.h"
#include "ludo/screen/LudoNumberGsNewOffline.h"
#include "ludo/screen/LudoNumberPlayerControlOffline.h"

namespace ludo {

namespace {

namespace TypeSize = core::SceneStyle::TypeSize;

using Handler = void (EmojiHandlerOffline::*)();

// An emoji picture that takes taps.
engine::Button* emojiButton(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                            int number, std::function<void()> onClick) {
    // The number chooses only the picture; what a tap does comes from onClick. The caller has to
    // keep the two in step.
    engine::GameObject* node = ui.node(parent, name);
    node->addComponent<engine::Image>()->setSprite(LudoArt::emoji(number));
    auto* button = node->addComponent<engine::Button>();
    button->onClick.addListener(std::move(onClick));
    return button;
}

} // namespace

void buildEmojiPanel(const core::UiFactory& ui, engine::GameObject* game, LudoNumberGsNewOffline* screen) {
    auto* emoji = game->addComponent<EmojiHandlerOffline>();
    screen->emojiHandler = emoji;
    emoji->table = screen->table;
    emoji->infoMessage = ui.layout().text(QStringLiteral("GamePlay/InfoPanel"));
    // Binds the handlers that take no argument; the numbered emoji below call whileAlive
    // themselves to pass their number along.
    const auto call = [emoji](Handler handler) { return engine::whileAlive(emoji, handler); };

    // These three arrays are read with the same index, the screen position, so their order must
    // match: index 1 names BlueInfoPanel and opens and closes position 1.
    const std::array<const char*, 4> colours{"Green", "Blue", "Yellow", "Red"};
    const std::array<Handler, 4> opens{&EmojiHandlerOffline::GreenInfoBtn, &EmojiHandlerOffline::BlueInfoBtn,
                                       &EmojiHandlerOffline::YellowInfoBtn, &EmojiHandlerOffline::RedInfoBtn};
    const std::array<Handler, 4> closes{
        &EmojiHandlerOffline::GreenCloseBtn, &EmojiHandlerOffline::BLueCloseBtn,
        &EmojiHandlerOffline::YellowCloseBtn, &EmojiHandlerOffline::RedCloseBtn};
    for (int position = 0; position < 4; ++position) {
        LudoNumberPlayerControlOffline* place = screen->ludoNumberPlayerControl[position].get();
        engine::GameObject* root = place->gameObject();
        emoji->userNames[position] = place->userName;
        emoji->infoButtons[position] =
            ui.button(root, QStringLiteral("InfoButton"), call(opens[position]))->gameObject();
        emoji->infoButtons[position]->setActive(false);
        emoji->emojiTransform[position] = ui.node(root, QStringLiteral("EmojiPlace"));

        // The panel hangs on the game panel, not on the player's place as its button does, so
        // hiding one leaves the other as it is.
        engine::GameObject* panel = ui.node(game, QString::fromLatin1(colours[position]) + "InfoPanel");
        engine::GameObject* box = ui.panel(panel, QStringLiteral("Box"))->gameObject();
        emoji->infoTexts[position] = ui.label(box, QStringLiteral("Message"), TypeSize::Medium);
        emoji->infoTexts[position]->setWrap(true);
        ui.button(box, QStringLiteral("Close"), call(closes[position]));
        panel->setActive(false);
        emoji->infoPanels[position] = panel;
    }

    engine::GameObject* own = screen->ludoNumberPlayerControl[0]->gameObject();
    emoji->emojiBtn =
        emojiButton(ui, own, QStringLiteral("EmojiButton"), 1, call(&EmojiHandlerOffline::EmojiOpen))
            ->gameObject();
    engine::GameObject* panel = ui.node(game, QStringLiteral("EmojiPanel"));
    engine::GameObject* box = ui.panel(panel, QStringLiteral("Box"))->gameObject();
    // Numbers start at 1 and end at emojiCount, the same range InsidePopUpEmojiClick accepts; any
    // other number would be dropped there.
    for (int number = 1; number <= OnlineLudoTable::emojiCount; ++number)
        emojiButton(ui, box, QStringLiteral("Emoji%1").arg(number), number, engine::whileAlive(emoji, &EmojiHandlerOffline::InsidePopUpEmojiClick, number));
    emoji->emojiCloseBtn =
        ui.button(box, QStringLiteral("Close"), call(&EmojiHandlerOffline::EmojiClose))->gameObject();
    panel->setActive(false);
    emoji->emojiPanel = panel;
}

} // namespace ludo
