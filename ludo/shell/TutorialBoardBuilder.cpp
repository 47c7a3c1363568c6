/*
 * Builds the tutorial's demo board: a row of cells, two tokens, the dice, the scores, two
 * information boxes, a tie-break picture and a points label. Objects needed later are handed over
 * through fields of the tutorial; this code only lays them out and sets which start hidden. The
 * cell centres are stored in wayPoints first, because the yard, the tie-break lines and the points
 * label are placed from them. The order of creation also sets the layers, so moving a block can
 * change what covers what.
 */
#include "ludo/shell/TutorialBoardBuilder.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/screen/BoardManagerOffline.h"
#include "ludo/screen/LudoArt.h"
#include "ludo/screen/LudoNumberPlayerHomeOffline.h"
#include "ludo/shell/DiceAnimationForFTUEPanelOffline.h"
#include "ludo/shell/FTUEManagerOffline.h"
#include "ludo/shell/ShellArt.h"

namespace ludo {

namespace {

namespace TypeSize = core::SceneStyle::TypeSize;

constexpr int Cells = 8;
constexpr float CellSize = 64.0f;
constexpr float TokenSize = 46.0f;

// Places a box by its offset from the middle of the parent.
core::Placement at(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

engine::Image* picture(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                       const core::Placement& where, const engine::Sprite& sprite,
                       const QColor& color = Qt::white) {
    // Pictures and captions do not take raycasts, so they cannot catch a tap meant for the token's
    // button.
    auto* image = ui.node(parent, name, where)->addComponent<engine::Image>();
    image->setSprite(sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    return image;
}

engine::Text* caption(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                      const core::Placement& where, int size, const QString& text) {
    engine::Text* label = ui.text(ui.node(parent, name, where), size);
    label->setText(text);
    label->setRaycastTarget(false);
    return label;
}

} // namespace

// The tutorial must not be null. wayPoints and highlights are added to without being cleared, so a
// second call on the same tutorial would double their entries.
void buildTutorialBoard(const core::UiFactory& ui, engine::GameObject* box, FTUEManagerOffline* tutorial) {
    engine::GameObject* demo = ui.node(box, QStringLiteral("Demo"));
    tutorial->demo = demo;
    const int own = BoardManagerOffline::playerColor();
    const QColor ownColor = LudoArt::cornerColor(own);
    const float rowY = -10.0f;
    for (int cell = 0; cell < Cells; ++cell) {
        // Centres the row on x 0: cell 0 lies at -3.5 * 64 = -224 and cell 7 at 224. The squares
        // are 60 wide, which leaves a gap of 4.
        const float x = (float(cell) - float(Cells - 1) / 2.0f) * CellSize;
        const bool home = cell == Cells - 1;
        engine::Image* square =
            picture(ui, demo, QStringLiteral("Cell%1").arg(cell), at(x, rowY, CellSize - 4, CellSize - 4),
                    engine::ProceduralArt::panel(QSize(60, 60), Qt::white, 6),
                    home ? ownColor.lighter(130) : QColor(245, 245, 245));
        if (home)
            picture(ui, square->gameObject(), QStringLiteral("Home"), at(0, 0, 40, 40),
                    LudoArt::star(Qt::white));
        tutorial->wayPoints.emplace_back(x, rowY);
    }
    // Above the first cell, at y -10 + 78 = 68, clear of the row.
    tutorial->opponentYard = QVector2D(tutorial->wayPoints.front().x(), rowY + 78.0f);

    // The tie-break: the red line runs to the cell of the player's token, the yellow to the opponent's,
    // along the row just above and below its centre; the lines lie under the tokens.
    engine::GameObject* tieBreaker = ui.fill(demo, QStringLiteral("TieBreaker"));
    caption(ui, tieBreaker, QStringLiteral("Title"), at(0, rowY + 70, 300, 40), TypeSize::Title,
            QStringLiteral("TIE BREAKER"));
    // Makes one hidden line from cell 0 to lastCell, which must be below Cells since it indexes
    // wayPoints. The offset moves the line off the centre of the row so that the two lines run
    // side by side.
    const auto tieLine = [&](const QString& name, const QString& color, int lastCell, float offset) {
        engine::GameObject* object = ui.fill(tieBreaker, name);
        auto* home = object->addComponent<LudoNumberPlayerHomeOffline>();
        home->color = color;
        home->line = object->addComponent<engine::LineRenderer>();
        // The points are taken from the board's own coordinates, so they must be read as local
        // ones.
        home->line->setUseWorldSpace(false);
        home->line->setWidth(8.0f);
        for (int cell = 0; cell <= lastCell; ++cell)
            home->linePoints.emplace_back(tutorial->wayPoints[std::size_t(cell)].x(),
                                          tutorial->wayPoints[std::size_t(cell)].y() + offset, 0.0f);
        object->setActive(false);
        return home;
    };
    // Red gets six points and ends at x 96, y 2; yellow gets four and ends at x -32, y -22. The
    // longer line is the player's.
    tutorial->line1 = tieLine(QStringLiteral("RedLine"), QStringLiteral("red"), 5, 12.0f);
    tutorial->line2 = tieLine(QStringLiteral("YellowLine"), QStringLiteral("yellow"), 3, -12.0f);
    tutorial->tieBreakerUI = tieBreaker;
    tieBreaker->setActive(false);

    engine::GameObject* opponent =
        ui.node(demo, QStringLiteral("OpponentToken"), at(0, rowY, TokenSize, TokenSize));
    auto* opponentFace = opponent->addComponent<engine::Image>();
    opponentFace->setSprite(LudoArt::token(LudoArt::cornerColor(own + 2)));
    opponentFace->setRaycastTarget(false);
    tutorial->opponentToken = opponent;

    // Created after the opponent's token, so it lies on top where the two meet.
    engine::GameObject* token = ui.node(demo, QStringLiteral("Token"), at(0, rowY, TokenSize, TokenSize));
    // The ring is 64 wide, 9 more than the token on each side, and moves with it as its child.
    tutorial->tokenRing = picture(ui, token, QStringLiteral("Ring"), at(0, 0, TokenSize + 18, TokenSize + 18),
                                  ShellArt::ring(Qt::white))
                              ->gameObject();
    // Raycasts are not switched off here as they are for the opponent's token: this one has to
    // take taps.
    token->addComponent<engine::Image>()->setSprite(LudoArt::token(ownColor));
    token->addComponent<engine::Button>()->onClick.addListener(
        engine::whileAlive(tutorial, &FTUEManagerOffline::tokenClick));
    tutorial->stepToken = token;

    // The dice ends at x -342 and the row begins at -254; on the other side the row ends at 254
    // and the scores begin at 310.
    engine::GameObject* dice = ui.node(demo, QStringLiteral("Dice"), at(-380, rowY, 76, 76));
    auto* face = dice->addComponent<engine::Image>();
    face->setSprite(LudoArt::diceFace());
    face->setRaycastTarget(false);
    auto* rolling = dice->addComponent<DiceAnimationForFTUEPanelOffline>();
    rolling->faceText = caption(ui, dice, QStringLiteral("Face"), at(-2, 3, 60, 60), TypeSize::Headline, {});
    rolling->faceText->setColor(QColor(30, 30, 30));
    tutorial->dice = rolling;

    engine::GameObject* scores = ui.node(demo, QStringLiteral("Scores"), at(385, rowY, 150, 150));
    caption(ui, scores, QStringLiteral("YouLabel"), at(0, 56, 150, 26), TypeSize::Small,
            QStringLiteral("You"));
    tutorial->Score_Txt =
        caption(ui, scores, QStringLiteral("Score"), at(0, 26, 150, 36), TypeSize::Title, {});
    caption(ui, scores, QStringLiteral("OpponentLabel"), at(0, -18, 150, 26), TypeSize::Small,
            QStringLiteral("Opponent"));
    tutorial->OpponentScore_Txt =
        caption(ui, scores, QStringLiteral("OpponentScore"), at(0, -48, 150, 36), TypeSize::Title, {});
    tutorial->scores = scores;
    // The glows go first, so they lie behind what they point at.
    const auto glow = [&](engine::GameObject* target, float width, float height, const QString& name,
                          float y) {
        engine::Image* image =
            picture(ui, target, name, at(0, y, width, height),
                    engine::ProceduralArt::panel(QSize(int(width), int(height)), Qt::white, 14),
                    ui.layout().color("button", Qt::darkYellow));
        // Each glow becomes the first child, so the order of the calls does not matter for the
        // content but does between glows: a later one lies behind an earlier one.
        image->gameObject()->setAsFirstSibling();
        image->gameObject()->setActive(false);
        // The entries follow the calls: scores, the player's score, the clock, then the moves
        // left.
        tutorial->highlights.emplace_back(image->gameObject());
    };
    glow(scores, 170, 170, QStringLiteral("Highlight"), 0);
    // Height 26 is that of the Score caption, so this glow frames the player's number alone.
    glow(scores, 120, 44, QStringLiteral("ScoreHighlight"), 26);
    // The box takes the same place as the scores and starts hidden, so only one of them should be
    // shown at a time. Its glow is 20 larger each way and shows as a border of 10.
    const auto stepBox = [&](const QString& name, const QString& label, const QString& value) {
        engine::GameObject* object = ui.node(demo, name, at(385, rowY, 150, 110));
        picture(ui, object, QStringLiteral("Box"), at(0, 0, 150, 110),
                engine::ProceduralArt::panel(QSize(150, 110), QColor(0, 0, 0, 140), 12));
        caption(ui, object, QStringLiteral("Label"), at(0, 28, 150, 30), TypeSize::Small, label);
        caption(ui, object, QStringLiteral("Value"), at(0, -16, 150, 44), TypeSize::Title, value);
        glow(object, 170, 130, QStringLiteral("Highlight"), 0);
        object->setActive(false);
        return object;
    };
    // The time and the count of moves are fixed sample texts; the tutorial receives the boxes, not
    // their labels.
    tutorial->clockBox =
        stepBox(QStringLiteral("Clock"), QStringLiteral("Time left"), QStringLiteral("05:00"));
    tutorial->movesLeftBox =
        stepBox(QStringLiteral("MovesLeft"), QStringLiteral("Moves left"), QStringLiteral("24"));

    // Stands above the home cell, at x 224 and y 62. Its text is fixed, so it has to agree with
    // the points the tutorial adds for reaching home.
    engine::Text* plus = caption(ui, demo, QStringLiteral("PlusPoints"),
                                 at(tutorial->wayPoints.back().x(), rowY + 72, 140, 50), TypeSize::Display,
                                 QStringLiteral("+56"));
    plus->setColor(ui.layout().color("button", Qt::darkYellow));
    tutorial->plusPoints = plus->gameObject();
    plus->gameObject()->setActive(false);
}

} // namespace ludo
