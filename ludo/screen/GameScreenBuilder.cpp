/*
 * Builds the whole game screen as a tree of UI objects and stores in the screen object the parts
 * it later shows, hides or fills. The board comes first, then the player places with their tokens,
 * tie-break lines and away popups, then the bar, number strip, banners and dialogs. Order matters
 * twice: later siblings are drawn over earlier ones, and later steps read what earlier ones
 * stored, such as the places and the emoji handler. Positions 0 to maxSeats - 1 index the places,
 * the corner colours and the tap handlers alike. Panels that appear on an event are built hidden,
 * and so is the finished screen.
 */
#include "ludo/screen/GameScreenBuilder.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/LudoBoard.h"
#include "ludo/screen/AwayPopupBuilder.h"
#include "ludo/screen/BoardGeometry.h"
#include "ludo/screen/BoardManagerOffline.h"
#include "ludo/screen/BoardRotateManagerOffline.h"
#include "ludo/screen/DialogPopUp.h"
#include "ludo/screen/EmojiHandlerOffline.h"
#include "ludo/screen/EmojiPanelBuilder.h"
#include "ludo/screen/LudoArt.h"
#include "ludo/screen/LudoNumberGsNewOffline.h"
#include "ludo/screen/LudoNumberPlayerControlOffline.h"
#include "ludo/screen/LudoNumberPlayerHomeOffline.h"
#include "ludo/screen/ServerPopupBuilder.h"

namespace ludo {

namespace {

namespace TypeSize = core::SceneStyle::TypeSize;

constexpr float Cell = LudoNumberGsNewOffline::cellPixels;
constexpr float TokenSize = 34.0f;
constexpr int StripTiles = 24;

// Tokens and dice keep their colours while they take no taps: only the highlight ring says which may move.
engine::Selectable::ColorBlock untinted() {
    engine::Selectable::ColorBlock colors;
    colors.disabled = colors.normal;
    return colors;
}
const QColor Track(250, 250, 250);
const QColor Line(60, 60, 60);

// Coordinates are offsets from the parent's centre, with y growing upwards; the results of pixels
// can be passed in as they are.
core::Placement at(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

// Turns a board grid point into an offset from the board's centre. Grid y runs downwards and UI y
// upwards, so y is flipped: a point one cell right of and one cell below the middle becomes (Cell,
// -Cell).
QVector2D pixels(const QPointF& grid) {
    const float half = BoardGeometry::gridSize / 2.0f;
    return {float(grid.x() - half) * Cell, float(half - grid.y()) * Cell};
}

// Adds an image that takes no taps, so decoration can lie over tokens and buttons. Without a
// sprite it stays a plain rectangle in the given colour; shapes drawn in white get their colour
// from the tint instead.
engine::Image* picture(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                       const core::Placement& placement, const QColor& color,
                       const engine::Sprite& sprite = {}) {
    auto* image = ui.node(parent, name, placement)->addComponent<engine::Image>();
    image->setColor(color);
    if (!sprite.isNull())
        image->setSprite(sprite);
    image->setRaycastTarget(false);
    return image;
}

engine::Text* caption(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                      const core::Placement& placement, int size, const QString& text = {}) {
    engine::Text* label = ui.text(ui.node(parent, name, placement), size);
    label->setText(text);
    label->setRaycastTarget(false);
    return label;
}

// A square of the board at a grid point, in a colour.
engine::Image* square(const core::UiFactory& ui, engine::GameObject* board, const QString& name,
                      const QPointF& grid, const QColor& color) {
    const QVector2D at = pixels(grid);
    // The local variable hides the function of the same name, hence the qualified call. Two pixels
    // less than a cell leaves a gap to the next square.
    return picture(ui, board, name, ludo::at(at.x(), at.y(), Cell - 2, Cell - 2), color);
}

void buildBoard(const core::UiFactory& ui, engine::GameObject* board, BoardManagerOffline* colors) {
    // The whole board is first filled with the line colour. The grid lines are not drawn at all:
    // they are this background showing through the two-pixel gaps between squares.
    auto* frame = board->addComponent<engine::Image>();
    frame->setColor(Line);
    frame->setRaycastTarget(false);
    for (int corner = 0; corner < LudoBoard::maxSeats; ++corner) {
        const QColor color = LudoArt::cornerColor(corner);
        const QVector2D yard = pixels(BoardGeometry::yardCentre(corner));
        // Collects the images tinted in this corner's colour, here the yard, the home column and
        // the home cell. The start cell and the player's profile circle join the list later, so a
        // new tinted part belongs here too.
        auto& painted = colors->cornerImages[corner];
        painted.emplace_back(picture(ui, board, QStringLiteral("Yard%1").arg(corner),
                                     at(yard.x(), yard.y(), 6 * Cell - 2, 6 * Cell - 2), color));
        // Drawn after the yard and smaller, four cells against six, so a coloured border one cell
        // wide remains around it.
        picture(ui, board, QStringLiteral("InnerHome%1").arg(corner),
                at(yard.x(), yard.y(), 4 * Cell, 4 * Cell), Qt::white,
                engine::ProceduralArt::panel(QSize(168, 168), Qt::white, 18));
        for (int token = 0; token < LudoBoard::tokensPerSeat; ++token) {
            const QVector2D spot = pixels(BoardGeometry::baseSpot(corner, token));
            picture(ui, board, QStringLiteral("Base%1_%2").arg(corner).arg(token),
                    at(spot.x(), spot.y(), Cell, Cell), QColor(255, 255, 255, 120),
                    engine::ProceduralArt::circle(64, Qt::white));
        }
        // The home column follows directly on the last track index: step 0 is lastTrackIndex + 1
        // and step 4 is lastTrackIndex + 5. The home cell itself is painted separately below.
        for (int step = 0; step < 5; ++step)
            painted.emplace_back(square(
                ui, board, QStringLiteral("HomeColumn%1_%2").arg(corner).arg(step),
                BoardGeometry::cellCentre(LudoBoard::cellOf(corner, LudoBoard::lastTrackIndex + 1 + step)),
                color));
        const QVector2D home = pixels(BoardGeometry::cellCentre(LudoBoard::cellOf(corner, LudoBoard::home)));
        painted.emplace_back(picture(ui, board, QStringLiteral("Home%1").arg(corner),
                                     at(home.x(), home.y(), Cell - 2, Cell - 2), color));
    }
    const QVector2D centre = pixels(QPointF(7.5, 7.5));
    picture(ui, board, QStringLiteral("Centre"), at(centre.x(), centre.y(), Cell - 2, Cell - 2), Qt::white,
            LudoArt::star(QColor(255, 200, 40)));
    for (int cell = 0; cell < LudoBoard::trackLength; ++cell) {
        // The track is treated as runs of 13 cells, one per corner, each beginning with its start
        // cell. Cell 26 gives corner 2 with remainder 0, a start; cell 30 gives corner 2 with
        // remainder 4, a plain cell. A corner beyond the last one would index outside
        // cornerImages.
        const int corner = cell / 13;
        const bool start = cell % 13 == 0;
        engine::Image* square =
            ludo::square(ui, board, QStringLiteral("Cell%1").arg(cell), BoardGeometry::cellCentre(cell),
                         start ? LudoArt::cornerColor(corner) : Track);
        if (start)
            colors->cornerImages[corner].emplace_back(square);
        // Added after the square so that it lies on top. It is white on a coloured start cell and
        // grey on a plain one, to stand out from both.
        if (LudoBoard::isStar(cell)) {
            const QVector2D at = pixels(BoardGeometry::cellCentre(cell));
            picture(ui, board, QStringLiteral("Star%1").arg(cell),
                    ludo::at(at.x(), at.y(), Cell * 0.7f, Cell * 0.7f), Qt::white,
                    LudoArt::star(start ? QColor(255, 255, 255) : QColor(150, 150, 150)));
        }
    }
}

// Builds one player's place under players, but its tokens under tokens, a layer of the board. The
// tokens therefore follow the board's transform and not the panel's. The position picks the colour
// and is bound into the tap handlers, which is how the screen knows whose die or token was tapped.
LudoNumberPlayerControlOffline* buildPlayer(const core::UiFactory& ui, engine::GameObject* players,
                                            engine::GameObject* tokens, int position,
                                            LudoNumberGsNewOffline* screen, BoardManagerOffline* colors) {
    engine::GameObject* root = ui.node(players, QStringLiteral("Player%1").arg(position));
    auto* panel = root->addComponent<engine::Image>();
    // The node already has its size from the layout, and the panel art is drawn to that size, cut
    // to whole pixels.
    const QVector2D size = root->rectTransform()->sizeDelta();
    panel->setSprite(engine::ProceduralArt::panel(QSize(int(size.x()), int(size.y())),
                                                  ui.layout().color("panel", core::SceneStyle::Panel)));
    panel->setRaycastTarget(false);
    auto* place = root->addComponent<LudoNumberPlayerControlOffline>();
    const QColor color = LudoArt::cornerColor(position);

    // The glow, the time disc and the profile circle share one centre and are stacked in this
    // order, 130, 104 and 88 wide. The time disc shows as a rim of 8 pixels around the profile,
    // and the glow reaches 13 pixels beyond the disc. Another order would cover the smaller ones.
    place->turnProfileBlink = picture(ui, root, QStringLiteral("TurnBlink"), at(-80, 20, 130, 130), Qt::white,
                                      engine::ProceduralArt::glow(color.lighter(140)))
                                  ->gameObject();
    place->timeImage = picture(ui, root, QStringLiteral("TimeImage"), at(-80, 20, 104, 104), Qt::green,
                               engine::ProceduralArt::circle(104, Qt::white));
    // Filled radially, so the visible rim can run round the profile by its fill amount without a
    // change of size.
    place->timeImage->setType(engine::Image::Type::Filled);
    place->timeImage->setFillMethod(engine::Image::FillMethod::Radial360);
    place->timeImage->setFillOrigin(2);
    colors->cornerImages[position].emplace_back(picture(ui, root, QStringLiteral("Profile"),
                                                        at(-80, 20, 88, 88), color,
                                                        engine::ProceduralArt::circle(88, Qt::white)));
    place->quorvalLogo =
        caption(ui, root, QStringLiteral("Logo"), at(-80, 20, 80, 80), TypeSize::Headline)->gameObject();
    // Starts fully transparent, so the coloured circle and the logo beneath stay visible. Once it
    // is given an opaque colour it covers both.
    place->playerProfile = picture(ui, root, QStringLiteral("Picture"), at(-80, 20, 88, 88), Qt::transparent);
    place->userName = caption(ui, root, QStringLiteral("UserName"), at(-80, -62, 130, 30), TypeSize::Small);
    place->scoreBox = ui.node(root, QStringLiteral("ScoreBox"), at(55, 55, 130, 40));
    picture(ui, place->scoreBox.get(), QStringLiteral("Box"), at(0, 0, 130, 40), Qt::white,
            engine::ProceduralArt::panel(QSize(130, 40), QColor(0, 0, 0, 120), 10));
    caption(ui, place->scoreBox.get(), QStringLiteral("Label"), at(-28, 0, 70, 36), TypeSize::Small,
            QStringLiteral("Score"));
    place->scoreText = caption(ui, place->scoreBox.get(), QStringLiteral("Score"), at(38, 0, 56, 36),
                               TypeSize::Medium, QStringLiteral("0"));
    // Takes exactly the spot of the score box. Both are left active here, so whoever shows one of
    // them has to hide the other.
    place->smallRoundImage = caption(ui, root, QStringLiteral("SmallRound"), at(55, 55, 130, 40),
                                     TypeSize::Small, QStringLiteral("Classic"))
                                 ->gameObject();

    // Three missed-turn marks under the name; the inner one shows per missed turn.
    for (int mark = 0; mark < 3; ++mark) {
        // The marks sit 24 pixels apart at x = -104, -80 and -56, centred under the profile at
        // -80. The red dot is 12 wide in a frame of 18, which leaves a rim of 3.
        engine::Image* frame =
            picture(ui, root, QStringLiteral("Life%1").arg(mark), at(-104.0f + mark * 24.0f, -92, 18, 18),
                    QColor(255, 255, 255, 150), engine::ProceduralArt::circle(36, Qt::white));
        place->lives.emplace_back(picture(ui, frame->gameObject(), QStringLiteral("Missed"), at(0, 0, 12, 12),
                                          QColor(220, 40, 40), engine::ProceduralArt::circle(24, Qt::white))
                                      ->gameObject());
        place->lives.back()->setActive(false);
    }
    place->leaveTableImage = caption(ui, root, QStringLiteral("Left"), at(-80, 20, 120, 40), TypeSize::Large,
                                     ui.layout().text("GamePlay/Players/Left"))
                                 ->gameObject();
    place->leaveTableImage->setActive(false);

    engine::GameObject* dice = ui.node(root, QStringLiteral("Dice"), at(55, -30, 76, 76));
    auto* face = dice->addComponent<engine::Image>();
    face->setSprite(LudoArt::diceFace());
    place->dice = dice->addComponent<engine::Button>();
    place->dice->setColors(untinted());
    place->dice->onClick.addListener(
        engine::whileAlive(screen, &LudoNumberGsNewOffline::onDiceTap, position));
    const float pip = 13.0f;
    const float spread = 19.0f;
    // Positions in units of spread, row by row from the top left to the bottom right. Index 1
    // lands at (19 - 2, 19 + 3) = (17, 22) and index 3, the middle one, at (-2, 3). dicePips keeps
    // this order, so code that picks the pips for a face depends on it.
    const QPointF pips[] = {{-1, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 7; ++i)
        place->dicePips.emplace_back(
            picture(ui, dice, QStringLiteral("Pip%1").arg(i),
                    at(float(pips[i].x()) * spread - 2, float(pips[i].y()) * spread + 3, pip, pip),
                    QColor(30, 30, 30), engine::ProceduralArt::circle(32, Qt::white))
                ->gameObject());
    // A second face with a number, exactly over the pip die. Its picture and text take no taps, so
    // a tap on it still reaches the dice button below.
    place->diceNumber = ui.node(root, QStringLiteral("NumberBox"), at(55, -30, 76, 76));
    picture(ui, place->diceNumber.get(), QStringLiteral("Face"), at(0, 0, 76, 76), Qt::white,
            LudoArt::diceFace());
    place->diceNumberText =
        caption(ui, place->diceNumber.get(), QStringLiteral("Number"), at(-2, 3, 60, 60), TypeSize::Headline);
    place->diceNumberText->setColor(QColor(30, 30, 30));

    // Tokens are appended in index order to the rings, the token images and the movement list. An
    // entry's place in those lists is therefore the same index that onTokenTap receives.
    for (int index = 0; index < LudoBoard::tokensPerSeat; ++index) {
        engine::GameObject* token = ui.node(tokens, QStringLiteral("Token%1_%2").arg(position).arg(index),
                                            at(0, 0, TokenSize, TokenSize));
        // At 1.7 times the token's 34 pixels the ring is 57.8 wide and reaches 11.9 beyond each
        // edge. As a child of the token it moves along with it.
        place->rings.emplace_back(picture(ui, token, QStringLiteral("Ring"),
                                          at(0, 0, TokenSize * 1.7f, TokenSize * 1.7f), Qt::white,
                                          engine::ProceduralArt::glow(QColor(255, 255, 160)))
                                      ->gameObject());
        auto* image = token->addComponent<engine::Image>();
        image->setSprite(LudoArt::token(color));
        // Kept apart from cornerImages because a token's colour is part of its sprite and not a
        // tint: recolouring one means giving it another sprite.
        colors->tokenImages[position].emplace_back(image);
        auto* button = token->addComponent<engine::Button>();
        button->setColors(untinted());
        // No token takes taps until it is switched on; the untinted colours keep it from looking
        // faded meanwhile.
        button->setInteractable(false);
        button->onClick.addListener(
            engine::whileAlive(screen, &LudoNumberGsNewOffline::onTokenTap, position, index));
        place->coockieMovementList.emplace_back(token);
    }
    return place;
}

// A message panel that starts hidden and lets taps through to what lies under it. A caller whose
// text changes later passes label and gets the text object back; the others give their fixed text
// and leave it out.
engine::GameObject* banner(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                           const QString& text, engine::Ref<engine::Text>* label = nullptr) {
    engine::Image* panel = ui.panel(parent, name);
    panel->setRaycastTarget(false);
    engine::Text* line = ui.text(ui.fill(panel->gameObject(), QStringLiteral("Text")), TypeSize::Title);
    line->setText(text);
    line->setRaycastTarget(false);
    if (label)
        *label = line;
    panel->gameObject()->setActive(false);
    return panel->gameObject();
}

// A yes/no question over a dark shade, hidden until opened. The message label gets no text from
// this function.
engine::GameObject* dialog(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                           std::function<void()> yes, std::function<void()> no) {
    engine::GameObject* panel = ui.node(parent, name);
    ui.image(panel, QStringLiteral("Shade"), QColor(0, 0, 0, 160));
    engine::Image* box = ui.panel(panel, QStringLiteral("Box"));
    ui.label(box->gameObject(), QStringLiteral("Message"), TypeSize::Large)->setWrap(true);
    ui.button(box->gameObject(), QStringLiteral("Yes"), std::move(yes));
    ui.button(box->gameObject(), QStringLiteral("No"), std::move(no));
    // Only the box is the content, so it alone grows and shrinks while the shade keeps its full
    // size. The component sits on the outer panel, because that is the object handed to
    // DialogPopUp::open and close.
    panel->addComponent<DialogPopUp>()->content = box->gameObject();
    panel->setActive(false);
    return panel;
}

// How to play: the scene data's pages ("helpPages": title and text) in a list that scrolls.
engine::GameObject* helpDialog(const core::UiFactory& ui, engine::GameObject* parent,
                               LudoNumberGsNewOffline* screen, std::function<void()> close) {
    engine::GameObject* panel = ui.node(parent, QStringLiteral("HelpPanel"));
    ui.image(panel, QStringLiteral("Shade"), QColor(0, 0, 0, 170));
    engine::GameObject* box = ui.panel(panel, QStringLiteral("Box"))->gameObject();
    ui.label(box, QStringLiteral("Title"), TypeSize::Headline);
    engine::GameObject* pages = ui.scrollList(box, QStringLiteral("Pages"));
    // Pages are optional: if the key is missing or is not an array, the dialog is still built with
    // its title, an empty list and the close button.
    const auto it = ui.layout().data().find("helpPages");
    if (it != ui.layout().data().end() && it->is_array()) {
        // The content stretches over the viewport: the rows take the viewport's width.
        const float width = float(pages->parent()->rectTransform()->sizeDelta().x());
        // Counts the rows made, not the entries read. If the second of three entries is not an
        // object, the rows are still named Page0 and Page1, without a gap.
        int index = 0;
        for (const auto& page : *it) {
            if (!page.is_object())
                continue;
            // The row is 118 high, from -59 to 59 around its centre. The title covers 21 to 55 and
            // the text -56 to 20, so the two do not overlap; a change to one height has to be
            // balanced in the others.
            engine::GameObject* row =
                ui.node(pages, QStringLiteral("Page%1").arg(index++), at(0, 0, width, 118));
            engine::Text* title =
                caption(ui, row, QStringLiteral("Title"), at(0, 38, width - 20, 34), TypeSize::Large,
                        QString::fromStdString(page.value("title", std::string())));
            title->setAlignment(engine::TextAnchor::MiddleLeft);
            title->setColor(ui.layout().color("button", Qt::darkYellow));
            engine::Text* text =
                caption(ui, row, QStringLiteral("Text"), at(0, -18, width - 20, 76), TypeSize::Body,
                        QString::fromStdString(page.value("text", std::string())));
            text->setAlignment(engine::TextAnchor::UpperLeft);
            text->setWrap(true);
        }
    }
    ui.button(box, QStringLiteral("Close"), std::move(close));
    panel->addComponent<DialogPopUp>()->content = box;
    screen->helpPanelContant = pages;
    panel->setActive(false);
    return panel;
}

void buildResult(const core::UiFactory& ui, engine::GameObject* game, LudoNumberGsNewOffline* screen) {
    engine::GameObject* win = ui.node(game, QStringLiteral("WinPanel"));
    ui.image(win, QStringLiteral("Shade"), QColor(0, 0, 0, 170));
    engine::Image* box = ui.panel(win, QStringLiteral("Box"));
    engine::GameObject* board = box->gameObject();
    // The three titles are built hidden, so the panel names no outcome until one of them is
    // switched on.
    const auto title = [&](const char* name, const QColor& color) {
        engine::Text* text = ui.label(board, QString::fromLatin1(name), TypeSize::Display);
        text->setColor(color);
        text->gameObject()->setActive(false);
        return text->gameObject();
    };
    screen->youWin = title("YouWin", QColor(255, 214, 0));
    screen->youLose = title("YouLose", QColor(235, 235, 235));
    screen->gameTie = title("GameTie", QColor(200, 220, 255));
    // One row is made per possible seat, however many play, so a game with fewer players has rows
    // to spare.
    for (int i = 0; i < LudoBoard::maxSeats; ++i) {
        LudoNumberGsNewOffline::ResultRow row;
        engine::GameObject* line = ui.node(board, QStringLiteral("Row%1").arg(i));
        row.row = line;
        row.boxImage = line->addComponent<engine::Image>();
        row.boxImage->setSprite(engine::ProceduralArt::panel(QSize(700, 64), Qt::white, 12));
        row.boxImage->setRaycastTarget(false);
        // The columns fit the 700-pixel row, which spans -350 to 350: the crown takes -335 to
        // -285, the name -270 to -10, the score 10 to 170 and the amount 170 to 330. The last two
        // touch, so neither can widen without a shift.
        row.crown =
            picture(ui, line, QStringLiteral("Crown"), at(-310, 0, 50, 36), Qt::white, LudoArt::crown())
                ->gameObject();
        row.userName = caption(ui, line, QStringLiteral("UserName"), at(-140, 0, 260, 50), TypeSize::Large);
        row.score = caption(ui, line, QStringLiteral("Score"), at(90, 0, 160, 50), TypeSize::Large);
        row.winAmount = caption(ui, line, QStringLiteral("WinAmount"), at(250, 0, 160, 50), TypeSize::Large);
        // The row is copied into the list, so its fields must be filled in before this point.
        screen->resultRows.push_back(row);
    }
    ui.button(board, QStringLiteral("Lobby"),
              engine::whileAlive(screen, &LudoNumberGsNewOffline::QuitButton));
    win->setActive(false);
    screen->winPanel = win;
}

// Prepares one player's tie-break line and the small popup that goes with it, both hidden. It has
// to run after buildPlayer for the same position, because it takes over that place's finished
// token list.
LudoNumberPlayerHomeOffline* buildTieLine(const core::UiFactory& ui, engine::GameObject* lines,
                                          engine::GameObject* popups, int position,
                                          LudoNumberPlayerControlOffline* place) {
    engine::GameObject* object = ui.fill(lines, QStringLiteral("Line%1").arg(position));
    auto* home = object->addComponent<LudoNumberPlayerHomeOffline>();
    home->line = object->addComponent<engine::LineRenderer>();
    // The points are offsets from the board's centre, so the line has to work in local space; it
    // then follows the board when the board moves or turns.
    home->line->setUseWorldSpace(false);
    home->line->setWidth(8.0f);
    // Runs up to and including home, which gives home + 1 points. linePoints[i] is thus the centre
    // of the cell at path index i, and a line to a token at index i needs the points 0 to i. The
    // line renderer itself gets no points here.
    for (int index = 0; index <= LudoBoard::home; ++index) {
        const QPointF grid = BoardGeometry::cellCentre(LudoBoard::cellOf(position, index));
        const float half = BoardGeometry::gridSize / 2.0f;
        home->linePoints.emplace_back(float(grid.x() - half) * Cell, float(half - grid.y()) * Cell, 0.0f);
    }
    object->setActive(false);
    home->tokens = place->coockieMovementList;

    engine::GameObject* popup = ui.node(popups, QStringLiteral("Away%1").arg(position), at(0, 0, 52, 36));
    auto* box = popup->addComponent<engine::Image>();
    box->setSprite(engine::ProceduralArt::panel(QSize(52, 36), QColor(20, 20, 20, 220), 10));
    box->setRaycastTarget(false);
    home->awayText = caption(ui, popup, QStringLiteral("Value"), at(0, 0, 50, 34), TypeSize::Medium);
    popup->setActive(false);
    home->awayPopup = popup;
    return home;
}

} // namespace

// Builds everything under one GamePlay object and returns it hidden; the caller has to show it.
// The screen's references are filled along the way, so its methods that use them must not run
// before this returns.
engine::GameObject* buildGameScreen(const core::UiFactory& ui, engine::GameObject* canvas,
                                    LudoNumberGsNewOffline* screen) {
    engine::GameObject* game = ui.node(canvas, QStringLiteral("GamePlay"));
    const auto call = [screen](void (LudoNumberGsNewOffline::*handler)()) {
        return engine::whileAlive(screen, handler);
    };

    engine::GameObject* board = ui.node(game, QStringLiteral("Board"));
    auto* colors = board->addComponent<BoardManagerOffline>();
    buildBoard(ui, board, colors);
    screen->board = board;
    // The tie-break lines run under the tokens; the popups at their ends stand over them.
    engine::GameObject* lines = ui.fill(board, QStringLiteral("Lines"));
    engine::GameObject* tokens = ui.fill(board, QStringLiteral("Tokens"));
    screen->tokenParent = tokens;
    engine::GameObject* popups = ui.fill(board, QStringLiteral("AwayPopups"));

    engine::GameObject* players = ui.fill(game, QStringLiteral("Players"));
    // Each place is stored in the screen before the next steps, since the emoji panel and the
    // rotation set-up below fetch the places from there.
    for (int position = 0; position < LudoBoard::maxSeats; ++position) {
        LudoNumberPlayerControlOffline* place = buildPlayer(ui, players, tokens, position, screen, colors);
        screen->ludoNumberPlayerControl[position] = place;
        place->PlayerHome = buildTieLine(ui, lines, popups, position, place);
    }
    buildAwayPopups(ui, screen);

    engine::GameObject* bar = ui.node(game, QStringLiteral("TopBar"));
    screen->settingBtn =
        ui.button(bar, QStringLiteral("BackButton"), call(&LudoNumberGsNewOffline::OnClickBackBtn));
    ui.button(bar, QStringLiteral("HelpButton"), call(&LudoNumberGsNewOffline::Help));
    // Added this early because the rotate button needs it as a target. What it turns is filled in
    // further down, once the tokens, popups and info panels exist.
    auto* rotate = game->addComponent<BoardRotateManagerOffline>();
    ui.button(bar, QStringLiteral("RotateButton"),
              engine::whileAlive(rotate, &BoardRotateManagerOffline::ClickOnRotateBtn));
    screen->modeText = ui.label(bar, QStringLiteral("Mode"), TypeSize::Title);
    screen->gameClock = ui.node(bar, QStringLiteral("GameClock"));
    ui.label(screen->gameClock.get(), QStringLiteral("Label"), TypeSize::Body);
    screen->timerText = ui.label(screen->gameClock.get(), QStringLiteral("Time"), TypeSize::Title);
    screen->timerText->setText(QStringLiteral("05:00"));
    screen->movesLeftBox = ui.node(bar, QStringLiteral("MovesLeft"));
    ui.label(screen->movesLeftBox.get(), QStringLiteral("Label"), TypeSize::Body);
    screen->moveText = ui.label(screen->movesLeftBox.get(), QStringLiteral("Count"), TypeSize::Title);

    engine::GameObject* strip = ui.node(game, QStringLiteral("NumberStrip"));
    screen->numberStrip = strip;
    // A fixed set of tiles, named 0 to 23, with empty numbers. They are all placed at the strip's
    // centre, so their spacing has to come from elsewhere.
    for (int i = 0; i < StripTiles; ++i) {
        engine::GameObject* tile = ui.node(strip, QString::number(i), at(0, 0, 40, 40));
        auto* background = tile->addComponent<engine::Image>();
        background->setSprite(engine::ProceduralArt::panel(QSize(40, 40), Qt::white, 8));
        background->setRaycastTarget(false);
        caption(ui, tile, QStringLiteral("Number"), at(0, 0, 36, 36), TypeSize::Large)->setColor(Qt::black);
        screen->numberListObjects.emplace_back(tile);
    }

    engine::GameObject* sixes = ui.node(game, QStringLiteral("Sixes"));
    // sixMarks follows this order, so entry 0 is the first six and entry 2 the last. The marks
    // start hidden.
    for (const char* name : {"firstSix", "secondSix", "lastSix"}) {
        engine::GameObject* mark = ui.node(sixes, QString::fromLatin1(name));
        picture(ui, mark, QStringLiteral("Face"), at(0, 0, 34, 34), Qt::white, LudoArt::diceFace());
        caption(ui, mark, QStringLiteral("Six"), at(-1, 2, 30, 30), TypeSize::Medium, QStringLiteral("6"))
            ->setColor(QColor(200, 30, 30));
        mark->setActive(false);
        screen->sixMarks.emplace_back(mark);
    }

    screen->startPanel =
        banner(ui, game, QStringLiteral("StartBanner"), ui.layout().text("GamePlay/StartBanner"));
    screen->extraMove = banner(ui, game, QStringLiteral("ExtraMove"), ui.layout().text("GamePlay/ExtraMove"));
    screen->lastMove = banner(ui, game, QStringLiteral("LastMove"), ui.layout().text("GamePlay/LastMove"));
    screen->waitPanel = banner(ui, game, QStringLiteral("WaitPanel"), ui.layout().text("GamePlay/WaitPanel"));
    // This banner and the countdown have no fixed text; their text objects go into the screen so
    // that it can write to them.
    screen->extraScore = banner(ui, game, QStringLiteral("ExtraScore"), {}, &screen->extraScoreText);
    screen->timerCountScreen = banner(ui, game, QStringLiteral("Countdown"), {}, &screen->timerMessageText);
    // banner sets the title size for its text, so the larger size can only be applied afterwards,
    // when timerMessageText points to it.
    screen->timerMessageText->setFontSize(TypeSize::Display);

    // Has to stand between the loop that stores the places and the one below: it hangs its widgets
    // on the places and sets the emojiHandler whose infoPanels are read next.
    buildEmojiPanel(ui, game, screen);
    rotate->board = board;
    for (int position = 0; position < LudoBoard::maxSeats; ++position) {
        LudoNumberPlayerControlOffline* place = screen->ludoNumberPlayerControl[position].get();
        // Pairs a place with the info panel of the same position. The info panel is not a child of
        // the place, so it has to be listed on its own.
        rotate->panels[position] = {place->gameObject(), screen->emojiHandler->infoPanels[position]};
        for (const auto& token : place->coockieMovementList)
            rotate->allPlayerTokens.push_back(token);
    }
    // The away popups join the same list after the tokens. Only those present now are taken; a
    // popup added to the layer later would have to be added to the list as well.
    for (engine::GameObject* popup : popups->children())
        rotate->allPlayerTokens.emplace_back(popup);
    buildResult(ui, game, screen);
    screen->settingPanel =
        dialog(ui, game, QStringLiteral("ExitPanel"), call(&LudoNumberGsNewOffline::ExitYesBtn),
               call(&LudoNumberGsNewOffline::ExitNoBtn));
    screen->leavePanel =
        dialog(ui, game, QStringLiteral("LeavePanel"), call(&LudoNumberGsNewOffline::LeaveTable),
               call(&LudoNumberGsNewOffline::LeaveNoBtn));
    // Built by hand because it has one button where dialog makes two. It has no DialogPopUp
    // component, so opening it through DialogPopUp::open shows it at once, without growing. Its
    // button leads to QuitButton, as the result panel's lobby button does.
    engine::GameObject* alert = ui.node(game, QStringLiteral("AlertPanel"));
    ui.image(alert, QStringLiteral("Shade"), QColor(0, 0, 0, 160));
    engine::Image* alertBox = ui.panel(alert, QStringLiteral("Box"));
    screen->alertText = ui.label(alertBox->gameObject(), QStringLiteral("Message"), TypeSize::Large);
    screen->alertText->setWrap(true);
    ui.button(alertBox->gameObject(), QStringLiteral("Ok"), call(&LudoNumberGsNewOffline::QuitButton));
    alert->setActive(false);
    screen->alertPanel = alert;
    screen->helpPanel = helpDialog(ui, game, screen, call(&LudoNumberGsNewOffline::HelpCloseBtn));
    buildServerPopups(ui, game, screen);
    game->setActive(false);
    return game;
}

} // namespace ludo
