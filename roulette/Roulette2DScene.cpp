/*
 * Builds the flat board's object tree in code and wires it to a Roulette2DManager. build() puts
 * the manager on an inactive object, lets four helpers create the board, chips, bar and wheel
 * while they fill the manager's references and lists, and activates it last. Taps come back
 * through button listeners that hold a Ref to the manager and call PlceBet, SelectCoin, ExitGame
 * or Cancel_Bet. The order in which the helpers append to the manager's lists fixes the indexes,
 * so reordering the calls changes which entry an index names.
 */
#include "roulette/Roulette2DScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "core/ui/CommonUtil.h"
#include "engine/render/Animator.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roulette/BetCodes.h"
#include "roulette/RotateBall.h"
#include "roulette/RotateRoulette.h"
#include "roulette/Roulette2DManager.h"

namespace roulette {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

constexpr float Cell = 56.0f, Row = 60.0f;
constexpr int ChipValues[] = {10, 20, 50, 100, 500, 1000};
constexpr int HistoryLength = 10;

// Picks the face colour of a space. Codes -1 to 36 are numbers and take their wheel colour, with
// -1 looked up as "00". Codes outside that range, such as 37 for the first dozen, keep the plain
// cloth green.
QColor spaceColor(int code) {
    if (code < -1 || code > 36)
        return QColor(0x15, 0x5E, 0x2C);
    return BetCodes::paintColor(BetCodes::colorOf(code == -1 ? QStringLiteral("00") : QString::number(code))
                                    .value_or(NumberColor::Green));
}

// Offsets count from the middle of the parent, so x = 0 and y = 0 is its centre.
core::Placement at(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

// One space: its face, its caption, and a tap that bets its code.
engine::GameObject* addSpace(const core::UiFactory& ui, Roulette2DManager* manager, engine::GameObject* board,
                             int code, const QString& caption, const core::Placement& placement) {
    engine::GameObject* space = ui.node(board, QStringLiteral("space%1").arg(code), placement);
    auto* face = space->addComponent<engine::Image>();
    face->setSprite(engine::ProceduralArt::panel(QSize(int(placement.size.x()), int(placement.size.y())),
                                                 spaceColor(code), 4.0f));
    engine::Text* label = ui.text(ui.fill(space, QStringLiteral("Label")), TypeSize::Small);
    label->setText(caption);
    // The caption lies over the face; if it took raycasts it could catch the tap meant for the
    // button.
    label->setRaycastTarget(false);
    // The listener holds a Ref and tests it, so a tap after the manager has gone does nothing.
    const engine::Ref<Roulette2DManager> controller(manager);
    const QString codeText = QString::number(code);
    auto* button = space->addComponent<engine::Button>();
    button->setTargetGraphic(face);
    button->onClick.addListener([controller, codeText] {
        if (controller)
            controller->PlceBet(codeText);
    });
    // Keyed by bet code, so a second space with the same code would replace the first in the map.
    manager->amount_button[code] = space;
    return space;
}

// Lays the board out around its middle: twelve number columns of 56 are 672 wide, so they run from
// x = -336 to x = 336. The dozens and the even-money bets fill the same width in two rows of their
// own, and the 2to1 spaces stand beyond the last column.
void buildBoard(const core::UiFactory& ui, Roulette2DManager* manager, engine::GameObject* canvas) {
    engine::GameObject* board = ui.node(canvas, QStringLiteral("Board"));
    const float left = -6.0f * Cell;
    // 0 and 00 share the column left of the numbers.
    const auto highlight = [&](engine::GameObject* space, const QString& number) {
        // The glow starts hidden and ignores raycasts, so a lit space can still be tapped. Glows
        // enter win in call order: 0 at index 0, 00 at index 1, and number n at index n + 1.
        engine::GameObject* glow = ui.fill(space, number);
        auto* image = glow->addComponent<engine::Image>();
        image->setColor(QColor(255, 255, 160, 150));
        image->setRaycastTarget(false);
        glow->setActive(false);
        manager->win.push_back(glow);
    };
    // 0 and 00 are one and a half rows high each, so together they match the three number rows: 2
    // * 90 = 180.
    highlight(addSpace(ui, manager, board, 0, QStringLiteral("0"),
                       at(left - Cell / 2, Row * 0.75f, Cell, Row * 1.5f)),
              QStringLiteral("0"));
    highlight(addSpace(ui, manager, board, BetCodes::DoubleZero, QStringLiteral("00"),
                       at(left - Cell / 2, -Row * 0.75f, Cell, Row * 1.5f)),
              QStringLiteral("00"));
    for (int n = 1; n <= 36; ++n) {
        // Numbers fill the board column by column in threes. For 17, column = 16 / 3 = 5 and row =
        // 16 % 3 = 1, which puts it at x = -336 + 56 * 5.5 = -28 and y = 0.
        const int column = (n - 1) / 3, row = (n - 1) % 3;
        engine::GameObject* space =
            addSpace(ui, manager, board, n, QString::number(n),
                     at(left + Cell * (float(column) + 0.5f), Row * float(row - 1), Cell, Row));
        highlight(space, QString::number(n));
    }
    // Code 46 + c sits level with the numbers whose row is c: 46 beside 1, 4, 7 and so on, 48
    // beside 3, 6, 9. These spaces and the outside bets below get no glow, so win holds numbers
    // only.
    for (int c = 0; c < 3; ++c)
        addSpace(ui, manager, board, 46 + c, QStringLiteral("2to1"),
                 at(left + Cell * 12.5f, Row * float(c - 1), Cell, Row));
    static const char* const dozens[] = {"1st 12", "2nd 12", "3rd 12"};
    for (int d = 0; d < 3; ++d)
        addSpace(ui, manager, board, 37 + d, QString::fromLatin1(dozens[d]),
                 at(left + Cell * (4.0f * float(d) + 2.0f), -Row * 2.0f, Cell * 4.0f, Row));
    static const char* const even[] = {"1to18", "even", "red", "black", "odd", "19to36"};
    // Paired with even[] by index. The spaces follow the table's layout and not the order of the
    // codes, so both arrays must change together.
    static const int evenCodes[] = {40, 42, 44, 45, 43, 41};
    for (int e = 0; e < 6; ++e)
        addSpace(ui, manager, board, evenCodes[e], QString::fromLatin1(even[e]),
                 at(left + Cell * (2.0f * float(e) + 1.0f), -Row * 3.0f, Cell * 2.0f, Row));
    auto* anim = board->addComponent<engine::Animator>();
    anim->addState(QStringLiteral("Idle"), 0.0f, true);
    anim->addState(QStringLiteral("mainPlayingBoard"), 1.0f, false);
    anim->addState(QStringLiteral("mainPlayingBoardReverce"), 1.0f, false, QStringLiteral("Idle"));
    anim->setEnabled(false);
    manager->mainBoardAnim = anim;
}

void buildChips(const core::UiFactory& ui, Roulette2DManager* manager, engine::GameObject* canvas) {
    engine::GameObject* strip = ui.node(canvas, QStringLiteral("Chips"));
    const engine::Ref<Roulette2DManager> controller(manager);
    const QColor colors[] = {QColor(0x3A, 0x6E, 0xA5), QColor(0x5B, 0x8C, 0x5A), QColor(0xA5, 0x52, 0x3A),
                             QColor(0x8C, 0x5A, 0x8C), QColor(0x1A, 0x1A, 0x1A), QColor(0xE0, 0x9A, 0x1F)};
    // ChipValues and colors are read with the same index, so a new value needs a colour at the
    // same place. The centres run from -250 to 250 in steps of 100, which keeps the six chips
    // centred.
    for (std::size_t i = 0; i < std::size(ChipValues); ++i) {
        const QString value = QString::number(ChipValues[i]);
        engine::GameObject* chip = ui.node(strip, value, at(-250.0f + 100.0f * float(i), 0.0f, 80.0f, 80.0f));
        engine::GameObject* ring = ui.fill(chip, QStringLiteral("Ring"));
        auto* ringImage = ring->addComponent<engine::Image>();
        ringImage->setSprite(engine::ProceduralArt::circle(96, QColor(255, 255, 255, 200)));
        ringImage->setRaycastTarget(false);
        ring->setActive(false);
        auto* face = ui.fill(chip, QStringLiteral("Face"))->addComponent<engine::Image>();
        face->setSprite(engine::ProceduralArt::chip(ChipValues[i], colors[i]));
        face->setRaycastTarget(false);
        // Ring and face ignore raycasts, so this invisible image on the chip itself takes the tap,
        // while the face is the graphic the button works on.
        auto* hit = chip->addComponent<engine::Image>();
        hit->setColor(QColor(0, 0, 0, 0));
        auto* button = chip->addComponent<engine::Button>();
        button->setTargetGraphic(face);
        const engine::Ref<engine::Button> self(button);
        button->onClick.addListener([controller, self] {
            if (controller && self)
                controller->SelectCoin(self.get());
        });
        // Button and ring are appended together, so one index names the same chip in both lists.
        manager->coin_button.push_back(button);
        manager->allCoinRings.push_back(ring);
    }
    // The chip laid on a space after an accepted bet.
    engine::GameObject* coin = ui.node(canvas, QStringLiteral("CoinPrefab"), at(0, 0, 100, 100));
    coin->addComponent<engine::Image>()->setSprite(
        engine::ProceduralArt::circle(100, QColor(0xE0, 0x9A, 0x1F)));
    coin->getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text* label = ui.text(ui.fill(coin, QStringLiteral("Amount")), TypeSize::Headline);
    label->setRaycastTarget(false);
    // Stays hidden, since it serves as the template in newCoinPrefab and is not a chip on the
    // table.
    coin->setActive(false);
    manager->newCoinPrefab = coin;
}

void buildWheel(const core::UiFactory& ui, Roulette2DManager* manager, engine::GameObject* canvas) {
    engine::GameObject* holder = ui.node(canvas, QStringLiteral("Wheel"));
    // Built asleep, so the spin and the ball only wake when a result is shown.
    holder->setActive(false);
    auto* face = holder->addComponent<WheelFace>();
    face->setRaycastTarget(false);
    auto* diamonds = holder->addComponent<engine::Animator>();
    diamonds->addState(QStringLiteral("Diamonds"), 0.5f, true);
    diamonds->setEnabled(false);
    auto* ball = holder->addComponent<RotateBall>();
    auto* wheel = holder->addComponent<RotateRoulette>();
    wheel->targetObject = face;
    wheel->ball = ball;
    wheel->diamondAnim = diamonds;
    ball->wheel = wheel;
    ball->setEnabled(false);
    wheel->setEnabled(false);
    wheel->setScale(RotateRoulette::RestScale, RotateRoulette::RestHeight);
    manager->wheel = wheel;
    // Activated only after the links between wheel, ball and diamonds are set and all three are
    // switched off, so the wheel can be seen at rest.
    holder->setActive(true);
}

void buildBar(const core::UiFactory& ui, Roulette2DManager* manager, engine::GameObject* canvas) {
    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    const engine::Ref<Roulette2DManager> controller(manager);
    ui.button(bar, QStringLiteral("BackButton"), [controller] {
        if (controller)
            controller->ExitGame();
    });
    ui.button(bar, QStringLiteral("CancelButton"), [controller] {
        if (controller)
            controller->Cancel_Bet();
    });
    manager->UserWalletText = ui.label(bar, QStringLiteral("UserWalletText"), TypeSize::Large);
    manager->total_text = ui.label(bar, QStringLiteral("total_text"), TypeSize::Large);
    manager->total_text->setText(core::CommonUtil::money(engine::Money()));
    manager->winningText = ui.label(bar, QStringLiteral("winningText"), TypeSize::Large);
    manager->winningText->setText(core::CommonUtil::money(engine::Money()));
    manager->timerImage = ui.image(bar, QStringLiteral("timerImage"), QColor(0xE0, 0x9A, 0x1F, 120));
    manager->timerImage->gameObject()->setActive(false);
    manager->timertext = ui.label(bar, QStringLiteral("timertext"), TypeSize::Title);
    engine::GameObject* history = ui.node(canvas, QStringLiteral("History"));
    // The labels are 56 wide at a pitch of 60, from x = -270 to x = 270, and enter the list in
    // that order.
    for (int i = 0; i < HistoryLength; ++i) {
        engine::Text* label = ui.label(history, QStringLiteral("h%1").arg(i), TypeSize::Medium,
                                       engine::TextAnchor::MiddleCenter);
        label->rectTransform()->setAnchoredPosition(QVector2D(-270.0f + 60.0f * float(i), 0.0f));
        label->rectTransform()->setSizeDelta(QVector2D(56.0f, 40.0f));
        manager->lastwinningpredictiontext.push_back(label);
    }
}

} // namespace

void Roulette2DScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    canvas->addComponent<core::SocketConnection>();

    // The controller wakes once its scene references are set: the object starts inactive.
    engine::GameObject* controllers = engine::GameObject::create(QStringLiteral("Roulette2DManager"), canvas,
                                                                 engine::GameObject::TransformKind::Rect);
    controllers->setActive(false);
    auto* manager = controllers->addComponent<Roulette2DManager>();
    manager->connection = canvas->getComponent<core::SocketConnection>();

    buildBoard(ui, manager, canvas);
    buildChips(ui, manager, canvas);
    buildBar(ui, manager, canvas);
    buildWheel(ui, manager, canvas);
    controllers->setActive(true);
}

} // namespace roulette
