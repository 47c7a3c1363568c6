/*
 * Shows a running game on the board screen and passes dice, token and dialog taps back to the
 * table. Events name seats; positionOfSeat turns a seat into a place round the board, and player
 * and token find the objects there, or null. joined has to come first, as it sets the seat count
 * and own seat those lookups use. turnStarted, extraTimeStarted and diceRolled set the ring and
 * roll state that update counts down, and hideTurnDisplays stops both. Token positions are read
 * from the table's board whenever they are needed.
 */
#include "ludo/screen/LudoNumberGsNewOffline.h"

#include "core/audio/AudioManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/format/Format.h"
#include "engine/format/Money.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/LudoBoard.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "ludo/screen/BoardGeometry.h"
#include "ludo/screen/BoardManagerOffline.h"
#include "ludo/screen/CellLayout.h"
#include "ludo/screen/CommonPopupOffline.h"
#include "ludo/screen/CoockieMovementOffline.h"
#include "ludo/screen/DialogPopUp.h"
#include "ludo/screen/EmojiHandlerOffline.h"
#include "ludo/screen/GameSound.h"
#include "ludo/screen/LudoNumberPlayerControlOffline.h"
#include "ludo/screen/LudoNumberPlayerHomeOffline.h"
#include "ludo/screen/LudoNumberTostMessageOffline.h"

#include <algorithm>
#include <map>
#include <memory>

namespace ludo {

namespace {

// Seconds a token takes to glide one step in placeToken.
constexpr float StepTime = 0.12f;
// 0.1 + 23 * 0.01 = 0.33 seconds of changing faces before update shows the rolled value.
constexpr float RollTime = 0.1f + 23 * 0.01f;
// Scale of a token that may be moved; tokensSelectable sets it.
constexpr float Highlighted = 1.1f;
// How long a token score view stays up.
constexpr float ScoreViewSeconds = 4.0f;
// Number tiles visible at once, and the distance between their centres. Six tiles span 5 * 46 =
// 230 pixels from the first centre to the last.
constexpr int StripWindow = 6;
constexpr float StripPitch = 46.0f;
const QColor TileNormal(255, 255, 255);
const QColor TileCurrent(255, 214, 0);

// Turns a grid point, measured from the board's corner with y downwards, into an anchored position
// measured from the board's centre with y flipped. The grid's middle gives (0, 0), and grid (0, 0)
// gives half a board to the left and half a board in the positive y direction.
QVector2D boardPixels(const QPointF& grid) {
    const float half = BoardGeometry::gridSize / 2.0f;
    return {float(grid.x() - half) * LudoNumberGsNewOffline::cellPixels,
            float(half - grid.y()) * LudoNumberGsNewOffline::cellPixels};
}

// Objects that were not wired up are skipped, so callers need no null checks of their own; setText
// does the same for labels.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

void setText(const engine::Ref<engine::Text>& text, const QString& value) {
    if (text)
        text->setText(value);
}

} // namespace

// Gives -1 for a seat outside the game, which player turns into null. With a seat count of 0 each
// seat is refused here, so the modulo below does not divide by zero. With four seats and own seat
// 2, seat 1 becomes (1 - 2 + 4) % 4 = 3, the third place after the user.
int LudoNumberGsNewOffline::positionOfSeat(int seat) const {
    if (seat < 0 || seat >= m_seatCount)
        return -1;
    // The user's own seat sits at position 0 and the others follow round the board.
    return LudoBoard::cornerOfSeat((seat - m_ownSeat + m_seatCount) % m_seatCount, m_seatCount);
}

// Null without a table. Methods that use the result unchecked, such as joined, turnStarted and
// tokenPlace, rely on the table being set.
LudoTableView* LudoNumberGsNewOffline::game() const {
    return table ? &table->view() : nullptr;
}

// Accepts any number, so the -1 from positionOfSeat can be passed straight in. The result is also
// null when the place itself is empty, so callers test it.
LudoNumberPlayerControlOffline* LudoNumberGsNewOffline::player(int position) const {
    return position >= 0 && position < int(ludoNumberPlayerControl.size())
               ? ludoNumberPlayerControl[position].get()
               : nullptr;
}

// Goes from seat to place to token, and gives null if any of the three is not there. The index is
// the token's number within its seat.
engine::GameObject* LudoNumberGsNewOffline::token(int seat, int index) const {
    LudoNumberPlayerControlOffline* place = player(positionOfSeat(seat));
    if (!place || index < 0 || index >= int(place->coockieMovementList.size()))
        return nullptr;
    return place->coockieMovementList[index].get();
}

// A token in its base has no cell, so its spot comes from the corner and the token's own index.
// Elsewhere the cell depends on the corner as well, because positions are counted per seat.
QPointF LudoNumberGsNewOffline::tokenPlace(int seat, int index) const {
    const LudoBoard& state = game()->board();
    const int corner = positionOfSeat(seat);
    const int at = state.position(seat, index);
    if (at == LudoBoard::Base)
        return BoardGeometry::baseSpot(corner, index);
    return BoardGeometry::cellCentre(LudoBoard::cellOf(corner, at));
}

void LudoNumberGsNewOffline::placeToken(int seat, int index, bool animate) {
    engine::GameObject* object = token(seat, index);
    if (!object)
        return;
    const QVector2D target = boardPixels(tokenPlace(seat, index));
    // An earlier glide still under way would go on moving the token towards its old target, so it
    // is stopped before the new place is set.
    engine::Tweens::kill(object->transform());
    if (animate)
        engine::Tweens::anchorPos(object->rectTransform(), target, StepTime);
    else
        object->rectTransform()->setAnchoredPosition(target);
}

// Lays out all tokens afresh from the board state. It first groups tokens by the cell they stand
// on, then gives each token in a group its slot, and last sets the drawing order. Tokens of
// different seats can share a cell, which is why one pass has to cover all seats.
void LudoNumberGsNewOffline::cockieManage() {
    if (!table || !tokenParent)
        return;
    const LudoBoard& state = game()->board();
    std::map<int, std::vector<std::pair<int, int>>> cells;
    std::vector<std::pair<int, engine::GameObject*>> order;
    for (int seat = 0; seat < m_seatCount; ++seat) {
        for (int index = 0; index < LudoBoard::tokensPerSeat; ++index) {
            engine::GameObject* object = token(seat, index);
            if (!object)
                continue;
            const int cell = LudoBoard::cellOf(positionOfSeat(seat), state.position(seat, index));
            // Tokens without a cell, such as those in base, share with nobody: they go to their
            // own spot at full size, and order 0 draws them below slots with a higher order.
            if (cell < 0) {
                engine::Tweens::kill(object->transform());
                object->rectTransform()->setAnchoredPosition(boardPixels(tokenPlace(seat, index)));
                object->transform()->setLocalScale(QVector3D(1, 1, 1));
                order.emplace_back(0, object);
            } else {
                cells[cell].emplace_back(seat, index);
            }
        }
    }
    for (const auto& [cell, standing] : cells) {
        // The layout depends only on how many tokens share the cell. With three tokens standing
        // there, slots 0 to 2 go to them in seat order, then token order, since that is how they
        // were collected.
        const std::vector<CellSlot> slots = cellLayout(int(standing.size()));
        const QVector2D centre = boardPixels(BoardGeometry::cellCentre(cell));
        for (std::size_t i = 0; i < standing.size(); ++i) {
            engine::GameObject* object = token(standing[i].first, standing[i].second);
            // No layout for this count: the tokens keep their present position and scale and just
            // take part in the ordering.
            if (slots.empty()) {
                order.emplace_back(0, object);
                continue;
            }
            engine::Tweens::kill(object->transform());
            const CellSlot& slot = slots[i];
            // The slot's offset is added after the grid conversion, so it is in screen pixels and
            // not in cells.
            object->rectTransform()->setAnchoredPosition(
                centre + QVector2D(float(slot.offset.x()), float(slot.offset.y())));
            object->transform()->setLocalScale(QVector3D(slot.scale, slot.scale, 1));
            order.emplace_back(slot.order, object);
        }
    }
    // The sort is stable, so tokens of equal order keep seat and token order and do not swap
    // places in the drawing from one call to the next.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each call puts its object in front of the earlier ones, so walking the list upwards leaves
    // the highest order on top.
    for (const auto& [sortingOrder, object] : order)
        object->setAsLastSibling();
}

// Hides all rings and sets which tokens take taps: none offline, and online those at position 0,
// the user's place. It does not touch the scale set by tokensSelectable; tokenStepped and
// cockieManage set scales again.
void LudoNumberGsNewOffline::clearHighlights() {
    // Online, the user's own tokens always take taps: a tap that is no move asks for the token's score.
    const bool scoreView = table && table->isOnline();
    for (const auto& place : ludoNumberPlayerControl) {
        if (!place)
            continue;
        for (std::size_t index = 0; index < place->coockieMovementList.size(); ++index) {
            // A place may have fewer rings than tokens.
            if (index < place->rings.size())
                show(place->rings[index], false);
            if (engine::GameObject* object = place->coockieMovementList[index].get())
                if (auto* button = object->getComponent<engine::Button>())
                    button->setInteractable(scoreView && place.get() == player(0));
        }
    }
}

void LudoNumberGsNewOffline::hideAwayPopups() {
    for (const auto& place : ludoNumberPlayerControl)
        if (place)
            for (const auto& token : place->coockieMovementList)
                if (auto* movement = token ? token->getComponent<CoockieMovementOffline>() : nullptr)
                    movement->HideAwayPopup();
}

// Ends the look of a turn at all places: dice, number and blink go, the logo they replaced comes
// back and the ring is emptied.
void LudoNumberGsNewOffline::hideTurnDisplays() {
    for (int position = 0; position < int(ludoNumberPlayerControl.size()); ++position) {
        LudoNumberPlayerControlOffline* place = player(position);
        if (!place)
            continue;
        if (place->dice)
            place->dice->gameObject()->setActive(false);
        show(place->diceNumber, false);
        show(place->turnProfileBlink, false);
        show(place->quorvalLogo, true);
        place->showRing(0.0f);
    }
    // With both positions at -1, update stops the ring and the roll. A roll cut short this way
    // does not show its value afterwards.
    m_ringPosition = -1;
    m_rollingPosition = -1;
}

// Shows up to six of the game's numbers, with the current one highlighted and earlier ones faded.
void LudoNumberGsNewOffline::showNumberStrip(int current) {
    // The window starts one before the current number, so the last used one stays visible, but
    // stops at both ends. With 24 numbers, current 0 starts at 0, current 10 at 9 and current 23
    // at 18. The inner max keeps the upper limit from going below 0 when there are fewer than six
    // numbers.
    const int first = std::clamp(current - 1, 0, std::max(0, int(m_numbers.size()) - StripWindow));
    for (int i = 0; i < int(numberListObjects.size()); ++i) {
        engine::GameObject* tile = numberListObjects[i].get();
        if (!tile)
            continue;
        const bool shown = i < int(m_numbers.size()) && i >= first && i < first + StripWindow;
        tile->setActive(shown);
        if (!shown)
            continue;
        tile->rectTransform()->setAnchoredPosition(
            {(i - first - (StripWindow - 1) / 2.0f) * StripPitch, 0.0f});
        if (auto* background = tile->getComponent<engine::Image>()) {
            background->setColor(i == current ? TileCurrent : TileNormal);
            background->setAlpha(i < current ? 0.3f : 1.0f);
        }
        if (auto* label = tile->getComponentInChildren<engine::Text>())
            label->setText(QString::number(m_numbers[i]));
    }
}

void LudoNumberGsNewOffline::onDiceTap(int position) {
    if (!table)
        return;
    LudoTableView& game = *this->game();
    // A tap counts only on the dice of the seat whose turn it is, and only if a person plays that
    // seat.
    if (position != positionOfSeat(game.currentSeat()) || !game.isPersonSeat(game.currentSeat()))
        return;
    // The dice is locked before the roll starts, so a second quick tap does not ask for another
    // roll; turnStarted unlocks it.
    if (LudoNumberPlayerControlOffline* place = player(position); place && place->dice)
        place->dice->setInteractable(false);
    game.diceAnimationStart();
}

void LudoNumberGsNewOffline::onTokenTap(int position, int index) {
    if (!table)
        return;
    LudoTableView& game = *this->game();
    // moveToken is asked only for the seat in turn, and its answer decides: true means the move
    // was taken, so the choice is over and the highlights go. A refused tap falls through to the
    // score request below.
    if (position == positionOfSeat(game.currentSeat()) && game.moveToken(index)) {
        clearHighlights();
        return;
    }
    // Position 0 is the user's own place, so scores are asked for one's own tokens only.
    if (position == 0 && table->isOnline())
        table->online().TokenScoreView(index);
}

void LudoNumberGsNewOffline::OnClickBackBtn() {
    DialogPopUp::open(settingPanel);
}

void LudoNumberGsNewOffline::ExitNoBtn() {
    DialogPopUp::close(settingPanel);
}

// Leaving takes two questions. Yes to the first closes it and opens the second, and LeaveNoBtn
// goes back from the second to the first.
void LudoNumberGsNewOffline::ExitYesBtn() {
    DialogPopUp::close(settingPanel);
    DialogPopUp::open(leavePanel);
}

void LudoNumberGsNewOffline::LeaveNoBtn() {
    DialogPopUp::close(leavePanel);
    DialogPopUp::open(settingPanel);
}

// The panel is hidden directly, without DialogPopUp, before onLeave hands over; with no handler
// set, hiding it is all that happens.
void LudoNumberGsNewOffline::LeaveTable() {
    show(leavePanel, false);
    if (onLeave)
        onLeave();
}

void LudoNumberGsNewOffline::Help() {
    // Puts the help text back at its starting position, so it does not open where it was last
    // scrolled to.
    if (helpPanelContant)
        helpPanelContant->rectTransform()->setAnchoredPosition(QVector2D(0, 0));
    DialogPopUp::open(helpPanel);
}

void LudoNumberGsNewOffline::HelpCloseBtn() {
    DialogPopUp::close(helpPanel);
}

void LudoNumberGsNewOffline::QuitButton() {
    if (onExit)
        onExit();
}

// Sets the screen up for a table: first the seat numbers and mode, then the places, then the
// shared panels, and last the tokens. It clears what an earlier game left, so it can run again for
// a new one.
void LudoNumberGsNewOffline::joined(const JoinTableResponseData& join) {
    m_seatCount = join.maxPlayerCount;
    // The own seat is kept within 0 to m_seatCount - 1, as positionOfSeat counts from it. This
    // must be set before the first positionOfSeat call below.
    m_ownSeat = std::clamp(join.thisPlayerSeatIndex, 0, std::max(0, m_seatCount - 1));
    const GameMode mode = game()->mode();
    m_number = mode == GameMode::Number;
    m_classic = mode == GameMode::Classic;
    m_numbers = join.playerMoves;
    // All places are emptied first; the loop after it turns on just those with a player. A seat
    // nobody has taken yet therefore stays hidden, tokens included.
    for (int position = 0; position < int(ludoNumberPlayerControl.size()); ++position) {
        LudoNumberPlayerControlOffline* place = player(position);
        if (!place)
            continue;
        place->SeatIndex = -1;
        place->gameObject()->setActive(false);
        for (const auto& object : place->coockieMovementList)
            show(object, false);
    }
    for (const PlayerInfoData& info : join.playerInfo) {
        LudoNumberPlayerControlOffline* place = player(positionOfSeat(info.playerSeatIndex));
        if (!place)
            continue;
        place->SeatIndex = info.playerSeatIndex;
        place->gameObject()->setActive(true);
        setText(place->userName, info.username);
        if (place->quorvalLogo)
            if (auto* initial = place->quorvalLogo->getComponent<engine::Text>())
                initial->setText(info.username.left(1).toUpper());
        place->picture.show(place, place->playerProfile.get(), info.userProfile);
        // Classic games show the small round image at a place, the other modes the score box.
        show(place->smallRoundImage, m_classic);
        show(place->scoreBox, !m_classic);
        for (const auto& object : place->coockieMovementList)
            show(object, true);
        show(place->leaveTableImage, false);
        place->showLives(0);
    }
    for (int position = 0; position < LudoBoard::maxSeats; ++position)
        if (LudoNumberPlayerControlOffline* place = player(position); place && place->PlayerHome)
            place->PlayerHome->resetLine();
    show(gameClock, mode == GameMode::Dice);
    show(movesLeftBox, m_number);
    show(numberStrip, m_number);
    if (modeText)
        modeText->setText(gameModeName(mode));
    if (m_number)
        showNumberStrip(0);
    hideTurnDisplays();
    clearHighlights();
    // Needs the table's board to be in its starting state already, because the tokens are placed
    // from it.
    cockieManage();
    show(winPanel, false);
    show(waitPanel, false);
    show(board, true);
    if (tostMessage) {
        // Fewer players than seats means the table is still filling, so the waiting message stays
        // up until a later joined or countdown takes it away.
        if (int(join.playerInfo.size()) < m_seatCount)
            tostMessage->ShowToastMessages(LudoNumberTostMessageOffline::ToastMessage::WAITFORPLAYER);
        else
            tostMessage->HideWaitForPlayerToast(false);
    }
}

// Called with the seconds left. Above 0 it shows the number and locks the settings button; at 0
// the number gives way to the start panel, which stays until turnStarted hides it and unlocks the
// button.
void LudoNumberGsNewOffline::countdown(int secondsLeft) {
    if (tostMessage)
        tostMessage->HideWaitForPlayerToast(true);
    // The game is about to start: no exit question stays open over it, and none opens until the first turn.
    if (secondsLeft > 0) {
        DialogPopUp::close(settingPanel);
        DialogPopUp::close(leavePanel);
        if (settingBtn)
            settingBtn->setInteractable(false);
    }
    show(timerCountScreen, secondsLeft > 0);
    setText(timerMessageText, QString::number(secondsLeft));
    if (secondsLeft <= 0)
        show(startPanel, true);
}

// Clears everything the last turn left, then sets up the place now in turn. An unknown seat leaves
// the screen cleared, with no ring running.
void LudoNumberGsNewOffline::turnStarted(const UserTimeStartData& turn) {
    show(startPanel, false);
    show(extraMove, false);
    show(lastMove, false);
    show(timerCountScreen, false);
    if (settingBtn)
        settingBtn->setInteractable(true);
    for (const auto& mark : sixMarks)
        show(mark, false);
    // This has to come before the ring is set below, because it resets m_ringPosition to -1.
    hideTurnDisplays();
    clearHighlights();
    if (emojiHandler)
        emojiHandler->hideInfoButtons();
    const LudoTableView& game = *this->game();
    const int position = positionOfSeat(turn.startTurnSeatIndex);
    LudoNumberPlayerControlOffline* place = player(position);
    if (!place)
        return;
    m_ringPosition = position;
    // At least 1, since update divides by it.
    m_ringTotal = float(std::max(1, game.joinTableResponse().turnTimer));
    m_ringLeft = m_ringTotal;
    place->showRing(1.0f);
    show(place->turnProfileBlink, true);
    show(place->quorvalLogo, false);
    // In number mode the turn brings its value along, so it is shown at once and no dice appears.
    // Otherwise the dice is shown and can be tapped if a person plays the seat.
    if (m_number) {
        show(place->diceNumber, true);
        setText(place->diceNumberText, QString::number(turn.diceValue));
    } else if (place->dice) {
        place->dice->gameObject()->setActive(true);
        place->dice->setInteractable(game.isPersonSeat(turn.startTurnSeatIndex));
        // Before the first roll there is no value to show, so face 1 stands in.
        place->showDiceFace(game.diceValue() > 0 ? game.diceValue() : 1);
    }
    const bool own = turn.startTurnSeatIndex == game.joinTableResponse().thisPlayerSeatIndex;
    if (own) {
        // The player's own turn is not missed behind a dialog.
        DialogPopUp::close(leavePanel);
        DialogPopUp::close(helpPanel);
        // An extra turn does not count as the last move, even with one move left.
        if (m_number && turn.movesLeft == 1 && !turn.isExtraTurn)
            show(lastMove, true);
        playGameEffect(QStringLiteral("button-click.wav"));
        if (engine::PreferenceStore::getString(QStringLiteral("isVibrate")) != QStringLiteral("Off"))
            engine::Platform::instance().vibrate();
    }
    // An extra turn does not use up a number of the strip, so the strip stays where it is.
    if (m_number && own && !turn.isExtraTurn)
        showNumberStrip(turn.userTurnCount);
}

// Starts the roll; update then changes the faces and shows value at the end. The dice is locked
// here too, which covers rolls that did not come from a tap.
void LudoNumberGsNewOffline::diceRolled(int seat, int value, int sixCount) {
    const int position = positionOfSeat(seat);
    LudoNumberPlayerControlOffline* place = player(position);
    if (!place || !place->dice)
        return;
    place->dice->gameObject()->setActive(true);
    place->dice->setInteractable(false);
    m_rollingPosition = position;
    m_rollLeft = RollTime;
    m_rollValue = value;
    playGameEffect(QStringLiteral("diceplay.mp3"));
    if (game()->isPersonSeat(seat))
        for (int mark = 0; mark < int(sixMarks.size()); ++mark)
            show(sixMarks[mark], mark < sixCount);
}

// Marks the tokens that may move, after clearing any earlier choice. Indices that match no token
// are skipped.
void LudoNumberGsNewOffline::tokensSelectable(int seat, const std::vector<int>& tokens) {
    clearHighlights();
    LudoNumberPlayerControlOffline* place = player(positionOfSeat(seat));
    if (!place)
        return;
    for (int index : tokens) {
        engine::GameObject* object = token(seat, index);
        if (!object)
            continue;
        if (index < int(place->rings.size()))
            show(place->rings[index], true);
        // The scale is set outright, so a token shrunk to share its cell grows to 1.1 as well, and
        // coming last among its siblings keeps it in front of the tokens beside it.
        object->transform()->setLocalScale(QVector3D(Highlighted, Highlighted, 1));
        object->setAsLastSibling();
        if (auto* button = object->getComponent<engine::Button>())
            button->setInteractable(true);
    }
}

// The target is read from the board and not from the unnamed argument, so the board must already
// hold the new position. The token walks at full size and in front of the others; tokenLanded then
// fits it into its cell.
void LudoNumberGsNewOffline::tokenStepped(int seat, int index, int) {
    clearHighlights();
    if (engine::GameObject* object = token(seat, index)) {
        if (auto* movement = object->getComponent<CoockieMovementOffline>())
            movement->HideAwayPopup();
        object->transform()->setLocalScale(QVector3D(1, 1, 1));
        object->setAsLastSibling();
    }
    placeToken(seat, index, true);
}

void LudoNumberGsNewOffline::tokenLanded(int, int, int, bool star) {
    if (star)
        playGameEffect(QStringLiteral("highlight-win.wav"));
    // Sharing begins or ends where a move does, so all cells are laid out again. This also stops a
    // last glide that is still running and sets the token in its slot.
    cockieManage();
}

void LudoNumberGsNewOffline::tokenReachedHome(int, int) {
    playGameEffect(QStringLiteral("coin-drop-sound.mp3"));
}

void LudoNumberGsNewOffline::tokenCaptured(const TokenMoveData& move, int, int) {
    playGameEffect(QStringLiteral("card-flip.mp3"));
    // The captured token jumps to where the board now has it, without a glide; the new layout then
    // spreads out the tokens left on the cell.
    placeToken(move.capturedSeatIndex, move.capturedTokenIndex, false);
    cockieManage();
}

// Touches just the seats listed; entries for seats without a place are passed over.
void LudoNumberGsNewOffline::scoresChanged(const std::vector<UpdatedScore>& scores) {
    for (const UpdatedScore& entry : scores)
        if (LudoNumberPlayerControlOffline* place = player(positionOfSeat(entry.seatIndex)))
            setText(place->scoreText, QString::number(entry.score));
}

void LudoNumberGsNewOffline::movesLeftChanged(int movesLeft) {
    setText(moveText, QString::number(movesLeft));
}

void LudoNumberGsNewOffline::extraTurn(int) {
    show(extraMove, true);
}

void LudoNumberGsNewOffline::clockTicked(int secondsLeft) {
    setText(timerText, engine::Format::clock(secondsLeft));
}

void LudoNumberGsNewOffline::tieBreak(const TieBreakerModelData& tie, const std::vector<int>& tiedSeats) {
    // Every tied seat's line runs at once; the winner's blinks once all are drawn, then its banner shows.
    const auto pending = std::make_shared<int>(0);
    const engine::Ref<LudoNumberGsNewOffline> self(this);
    const int winner = tie.winnerIndex;
    // Counts the finished lines down. With three lines, the calls leave 2, 1 and 0, and the third
    // goes on to the winner. The Ref is tested when the call comes, as the screen may be gone by
    // then.
    const auto drawn = [self, pending, winner] {
        if (--*pending == 0 && self)
            self->tieLinesDrawn(winner);
    };
    for (int seat : tiedSeats) {
        const auto datum = std::find_if(tie.userData.begin(), tie.userData.end(),
                                        [seat](const UserDatum& entry) { return entry.seatIndex == seat; });
        const int position = positionOfSeat(seat);
        LudoNumberPlayerControlOffline* place = player(position);
        // A tied seat without data or without a home to draw from gets no line and is not counted,
        // so the others do not wait for it.
        if (datum == tie.userData.end() || !place || !place->PlayerHome)
            continue;
        LudoNumberPlayerHomeOffline* home = place->PlayerHome.get();
        home->color = BoardManagerOffline::cornerColorName(position);
        // Counted before the line starts, because drawn takes it off again.
        ++*pending;
        // The corners on the board's left side show their popups to the right, into the board.
        home->AnimateLine(datum->furthestToken, datum->tokenIndex, position < 2, drawn);
    }
    // If no line was started, nothing will call drawn, so the winner's step is taken here.
    if (*pending == 0)
        tieLinesDrawn(winner);
}

// Finds the winner's name and blinks its line, then shows the banner. A negative seat means no
// winner, and a seat missing from the player list has no name to show; both end here without a
// banner.
void LudoNumberGsNewOffline::tieLinesDrawn(int winnerSeat) {
    if (winnerSeat < 0)
        return;
    const auto& players = game()->joinTableResponse().playerInfo;
    const auto winner = std::find_if(players.begin(), players.end(), [&](const PlayerInfoData& info) {
        return info.playerSeatIndex == winnerSeat;
    });
    if (winner == players.end())
        return;
    const QString name = winner->username;
    LudoNumberPlayerControlOffline* place = player(positionOfSeat(winnerSeat));
    // With no line to blink, the banner comes at once.
    if (!place || !place->PlayerHome) {
        ShowExtraScoreAnim(name);
        return;
    }
    const engine::Ref<LudoNumberGsNewOffline> self(this);
    place->PlayerHome->BlinkLine([self, name] {
        if (self)
            self->ShowExtraScoreAnim(name);
    });
}

// The banner grows for 0.75 seconds, stays for 4 and shrinks for 0.3, so it is gone after about 5
// seconds.
void LudoNumberGsNewOffline::ShowExtraScoreAnim(const QString& userName) {
    if (!extraScore)
        return;
    setText(extraScoreText, userName + QStringLiteral(" GETS +5 POINTS"));
    engine::Transform* banner = extraScore->transform();
    // Stops an earlier banner's tweens, so that its delayed shrinking does not close this one.
    engine::Tweens::kill(banner);
    banner->setLocalScale(QVector3D(0, 0, 0));
    show(extraScore, true);
    const engine::Ref<engine::GameObject> shown(extraScore);
    engine::Tweens::scale(banner, 1.0f, 0.75f).setEase(engine::Ease::OutBack).onComplete([shown] {
        if (!shown)
            return;
        engine::Tweens::scale(shown->transform(), 0.0f, 0.3f)
            .setEase(engine::Ease::InBack)
            .setDelay(4.0f)
            .onComplete([shown] {
                if (shown)
                    shown->setActive(false);
            });
    });
}

// Bridges the time between the last move and the result: the waiting panel comes up and all turn
// displays stop. resultShown takes the panel down again.
void LudoNumberGsNewOffline::battleFinished(const BattleFinishData&) {
    show(waitPanel, true);
    for (const auto& mark : sixMarks)
        show(mark, false);
    show(extraMove, false);
    show(movesLeftBox, false);
    show(gameClock, false);
    clearHighlights();
    hideTurnDisplays();
}

// Swaps the board for the result panel and fills one row per player, in the order the result lists
// them. Spare rows are hidden.
void LudoNumberGsNewOffline::resultShown(const BattleFinishData& result) {
    show(waitPanel, false);
    show(extraScore, false);
    show(board, false);
    show(winPanel, true);
    QString ownType;
    for (std::size_t i = 0; i < resultRows.size(); ++i) {
        const ResultRow& row = resultRows[i];
        const bool used = i < result.payload.players.size();
        show(row.row, used);
        if (!used)
            continue;
        const AvtarData& data = result.payload.players[i];
        const int seat = data.seatIndex;
        setText(row.userName, data.username);
        setText(row.score, QString::number(game()->score(seat)));
        setText(row.winAmount, core::CommonUtil::money(data.winAmount));
        show(row.crown, data.winType == QStringLiteral("win"));
        if (row.boxImage)
            row.boxImage->setColor(data.winType == QStringLiteral("loss") ? QColor(52, 101, 164)
                                                                          : QColor(46, 160, 79));
        // The user's own result is picked up while the rows are filled and decides the headline
        // and the sound below.
        if (seat == m_ownSeat)
            ownType = data.winType;
    }
    show(youWin, ownType == QStringLiteral("win"));
    show(youLose, ownType == QStringLiteral("loss"));
    show(gameTie, ownType == QStringLiteral("tie"));
    if (core::AudioManager* audio = core::AudioManager::instance()) {
        // A tie has its own headline but shares the sound of a loss.
        if (ownType == QStringLiteral("win"))
            audio->playWinSound();
        else
            audio->playLoseSound();
    }
}

// Shows the seat's missed turns, and ends the turn's display if that seat is the one being timed.
// A report for another seat leaves the running ring and highlights alone.
void LudoNumberGsNewOffline::turnMissed(int seat, int totalTurnMissCounter) {
    show(lastMove, false);
    LudoNumberPlayerControlOffline* place = player(positionOfSeat(seat));
    if (!place)
        return;
    place->showLives(totalTurnMissCounter);
    if (emojiHandler)
        emojiHandler->showInfoButton(positionOfSeat(seat), totalTurnMissCounter);
    if (positionOfSeat(seat) == m_ringPosition) {
        clearHighlights();
        hideTurnDisplays();
    }
}

// Points the ring at this seat with a new total. With 5 of 10 seconds remaining it goes on from
// half; with 0 remaining the next update empties it and stops.
void LudoNumberGsNewOffline::extraTimeStarted(int seat, int remainingSeconds, int totalSeconds) {
    const int position = positionOfSeat(seat);
    if (!player(position))
        return;
    m_ringPosition = position;
    m_ringTotal = float(std::max(1, totalSeconds));
    m_ringLeft = float(std::max(0, remainingSeconds));
}

// The place itself stays active so that the leave image can show on it, while its tokens and turn
// marks go.
void LudoNumberGsNewOffline::playerLeft(int seat) {
    LudoNumberPlayerControlOffline* place = player(positionOfSeat(seat));
    if (!place)
        return;
    for (const auto& object : place->coockieMovementList)
        show(object, false);
    show(place->turnProfileBlink, false);
    show(place->smallRoundImage, false);
    show(place->scoreBox, false);
    show(place->leaveTableImage, true);
}

// The alert ends play on the screen: panels that could cover it are hidden, and highlights and the
// turn's timers are cleared before it appears.
void LudoNumberGsNewOffline::alertShown(const QString& message) {
    show(startPanel, false);
    show(settingPanel, false);
    clearHighlights();
    hideTurnDisplays();
    setText(alertText, message);
    show(alertPanel, true);
}

void LudoNumberGsNewOffline::serverToast(const QString& message) {
    core::CommonUtil::showToast(message);
}

void LudoNumberGsNewOffline::tokenScoreShown(int seat, int index, int score) {
    // One score popup at a time: whatever is open at any place is closed first.
    hideAwayPopups();
    engine::GameObject* object = token(seat, index);
    auto* movement = object ? object->getComponent<CoockieMovementOffline>() : nullptr;
    if (!movement)
        return;
    movement->ShowAwayPopup(
        score, CoockieMovementOffline::isRightSide(LudoBoard::cornerOfSeat(seat, m_seatCount) + 1, score));
    // A score view is a glance: it goes by itself unless a newer one took its place.
    const int view = ++m_scoreViews;
    const engine::Ref<LudoNumberGsNewOffline> self(this);
    const engine::Ref<CoockieMovementOffline> shown(movement);
    // Each view has its own number. If view 1 opens at 0 seconds and view 2 on the same token at
    // 3, the first timer finds the count at 2 and leaves the popup open; the second closes it at
    // 7.
    engine::Tweens::delayedCall(ScoreViewSeconds, [self, shown, view] {
        if (self && shown && self->m_scoreViews == view)
            shown->HideAwayPopup();
    });
}

void LudoNumberGsNewOffline::commonPopupShown(const PopUpData& popup) {
    if (commonPopup)
        commonPopup->ShowPopUp(popup);
}

// Runs the button method with the given name and tells whether there was one. The text must match
// an entry exactly, capitals included, so a new popup button needs an entry in this table.
bool LudoNumberGsNewOffline::PopupButtonMethod(const QString& method) {
    static const std::map<QString, void (LudoNumberGsNewOffline::*)()> operations{
        {QStringLiteral("OnClickBackBtn"), &LudoNumberGsNewOffline::OnClickBackBtn},
        {QStringLiteral("ExitNoBtn"), &LudoNumberGsNewOffline::ExitNoBtn},
        {QStringLiteral("ExitYesBtn"), &LudoNumberGsNewOffline::ExitYesBtn},
        {QStringLiteral("LeaveNoBtn"), &LudoNumberGsNewOffline::LeaveNoBtn},
        {QStringLiteral("LeaveTable"), &LudoNumberGsNewOffline::LeaveTable},
        {QStringLiteral("QuitButton"), &LudoNumberGsNewOffline::QuitButton},
        {QStringLiteral("Help"), &LudoNumberGsNewOffline::Help},
        {QStringLiteral("HelpCloseBtn"), &LudoNumberGsNewOffline::HelpCloseBtn},
    };
    const auto found = operations.find(method);
    if (found == operations.end())
        return false;
    (this->*found->second)();
    return true;
}

void LudoNumberGsNewOffline::emojiShown(int seat, int emoji) {
    if (emojiHandler)
        emojiHandler->EmojiAnimation(emoji, positionOfSeat(seat));
}

// Runs the two timers of a turn, the ring and the roll, each active while its position is 0 or
// more.
void LudoNumberGsNewOffline::update() {
    const float delta = engine::Time::deltaTime();
    if (m_ringPosition >= 0) {
        m_ringLeft -= delta;
        // The ring shows the part of the time left: 15 of 30 seconds gives 0.5. The max keeps the
        // last frame, which may overshoot, from going below empty.
        if (LudoNumberPlayerControlOffline* place = player(m_ringPosition))
            place->showRing(std::max(0.0f, m_ringLeft / m_ringTotal));
        if (m_ringLeft <= 0.0f)
            m_ringPosition = -1;
    }
    if (m_rollingPosition >= 0) {
        LudoNumberPlayerControlOffline* place = player(m_rollingPosition);
        m_rollLeft -= delta;
        if (!place) {
            m_rollingPosition = -1;
        } else if (m_rollLeft > 0.0f) {
            // The frame number gives a new face each frame, from 1 to 6 in turn, without touching
            // the real value.
            place->showDiceFace(int(engine::Time::frameCount() % 6) + 1);
        } else {
            // The rolled value is shown once and the roll ends, so the face stays until something
            // else changes it.
            place->showDiceFace(m_rollValue);
            m_rollingPosition = -1;
        }
    }
}

void LudoNumberGsNewOffline::declareFields(engine::FieldList& fields) {
    // The base class adds its fields first. The ring, roll and mode members are not listed; joined
    // and the turn events set them.
    Component::declareFields(fields);
    fields.ref("table", table);
    fields.ref("board", board);
    fields.ref("tokenParent", tokenParent);
    fields.ref("winPanel", winPanel);
    fields.ref("waitPanel", waitPanel);
    fields.ref("settingPanel", settingPanel);
    fields.ref("settingBtn", settingBtn);
    fields.ref("leavePanel", leavePanel);
    fields.value("seatCount", m_seatCount);
    fields.value("ownSeat", m_ownSeat);
}

} // namespace ludo
