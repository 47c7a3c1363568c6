/*
 * Drives a spin from the chosen bet to the shown win: a routine turns the reels, waits for the
 * server's reply, composes a board for the win, sends the payout, stops the reels and draws the
 * lines. The reply comes in through spinAccepted or spinRefused, which set m_reply for the waiting
 * routine. A win split into free spins goes on in freeSpinRoutine, one run for each FreeSpin call,
 * until the count is used up. m_spinInProgress stays set from startSpin to the end of the round
 * and locks the layout and the bet meanwhile.
 */
#include "slots/MainLogic.h"

#include "core/ui/CommonUtil.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Time.h"
#include "slotkit/ProgressiveLine.h"
#include "slotkit/SimpleTween.h"
#include "slots/BoardRequest.h"
#include "slots/BoardSearchRoutine.h"
#include "slots/FreeSpinManager.h"
#include "slots/InstantSlotPayTable.h"
#include "slots/Log.h"
#include "slots/SlotAudioManager.h"
#include "slots/SlotBoardSearch.h"
#include "slots/SlotLayoutTable.h"
#include "slots/SlotSocketIOManager.h"
#include "slots/SlotUiManager.h"
#include "slots/SpinSplit.h"
#include "slots/SymbolValues.h"

#include <QCoreApplication>

#include <algorithm>

namespace slots {

namespace {

// The order in which nextLayout steps; after 5x5 comes 3x4 again.
constexpr BoardLayout playableLayouts[] = {BoardLayout::Layout3x4, BoardLayout::Layout3x5,
                                           BoardLayout::Layout4x4, BoardLayout::Layout4x5,
                                           BoardLayout::Layout5x5};

// Any hue, but saturation from 0.7 and value from 0.8, so that no line comes out grey or dark.
QColor randomLineColor(engine::RandomSource& random) {
    return QColor::fromHsvF(random.range(0.0f, 1.0f), random.range(0.7f, 1.0f), random.range(0.8f, 1.0f));
}

} // namespace

void MainLogic::awake() {
    // The reels spin at twice the phone's usual pace.
    engine::Time::setTargetFrameRate(60);
    const InstantSlotPayTable& table = InstantSlotPayTable::builtIn();
    slotCalulationHelper.symbols = table.symbols;
    slotCalulationHelper.maxLines = table.maxLines;
    normalSymbolCount = table.symbolCount;
    // Comes last: it works out the win amounts from the symbols just set and fills the reels with
    // random symbols below normalSymbolCount.
    setLayout(MyBoardLayout);
}

const SlotLayout& MainLogic::layout() const {
    return SlotLayoutTable::builtIn().layout(MyBoardLayout);
}

// Ignored during a spin, because the running routines still work with the present shape, reels and
// bet. Otherwise the shape is stored first, since both the bet per line and the new reels are
// derived from it.
void MainLogic::setLayout(BoardLayout boardLayout) {
    if (m_spinInProgress)
        return;
    MyBoardLayout = boardLayout;
    const SlotLayout& shape = layout();
    row = shape.row;
    coloumn = shape.column;
    slotCalulationHelper.layout = &shape;
    // Boards of another shape cannot be shown again.
    rtpBoardCache.clear();
    // The old line numbers and run lengths belong to the lines of the previous layout.
    fillLinesIndex.clear();
    lineSize.clear();
    if (layoutText)
        layoutText->setText(QStringLiteral("%1 x %2").arg(row).arg(coloumn));
    setUpBet();
    buildBoard();
}

void MainLogic::nextLayout() {
    clickSound();
    const auto* at = std::find(std::begin(playableLayouts), std::end(playableLayouts), MyBoardLayout);
    // A layout that is not in the list leads to the first one, just as the last one does.
    const auto* next = at == std::end(playableLayouts) || at + 1 == std::end(playableLayouts)
                           ? std::begin(playableLayouts)
                           : at + 1;
    setLayout(*next);
}

void MainLogic::setUpBet() {
    LinesCount = layout().linesCount();
    // An empty list gets a single bet of 10, so the upper bound of the clamp below cannot become
    // -1.
    if (betsData.empty())
        betsData = {10};
    betCounter = std::clamp(betCounter, 0, int(betsData.size()) - 1);
    currentBet = betsData[std::size_t(betCounter)];
    showBet();
}

// Derives all that depends on the bet. moneyToGiveCombination gets one amount for each symbol, in
// the order of the helper's symbols: its multiplier applied to the bet per line. startSpining
// hands this list to SpinSplit, so it has to be rebuilt whenever the bet or the number of lines
// changes.
void MainLogic::showBet() {
    currentBetPerLine = BetPerLine(engine::Money::fromWhole(currentBet), LinesCount);
    moneyToGiveCombination.clear();
    for (const SlotCombinationCalculation::Symbol& symbol : slotCalulationHelper.symbols)
        moneyToGiveCombination.push_back(currentBetPerLine.win(symbol.multiplier));
    if (betText)
        betText->setText(core::CommonUtil::money(engine::Money::fromWhole(currentBet)));
    if (betPerLineText)
        betPerLineText->setText(core::CommonUtil::money(currentBetPerLine.win(1)));
}

void MainLogic::setBetsData(int betOperator) {
    if (m_spinInProgress || betsData.empty())
        return;
    clickSound();
    const int steps = int(betsData.size());
    // 1 steps up, any other value steps down, and both wrap around. Adding steps keeps the
    // remainder from going negative: with 4 bets and index 0, (0 - 1 + 4) % 4 gives 3.
    betCounter = betOperator == 1 ? (betCounter + 1) % steps : (betCounter - 1 + steps) % steps;
    currentBet = betsData[std::size_t(betCounter)];
    showBet();
}

void MainLogic::setMaxBet() {
    if (m_spinInProgress || betsData.empty())
        return;
    clickSound();
    // The step index stays, so plus and minus go on from the step chosen before.
    currentBet = betsData.back();
    showBet();
}

void MainLogic::moneyRangeAdjust(const QString& text) {
    // The field only keeps its text in range: what a spin wins is the server's alone.
    const std::optional<engine::Money> value = engine::Money::parse(text);
    if (!value || value->isZero() || !moneyReturnField)
        return;
    // 50 becomes 45 and 2 becomes 3; a text that does not parse, or a zero, was left as typed
    // above. The text is set without notifying, so the correction does not count as new input.
    const engine::Money kept = std::clamp(*value, engine::Money::fromWhole(3), engine::Money::fromWhole(45));
    moneyReturnField->setTextWithoutNotify(kept.toText());
}

void MainLogic::SetMainBalance(engine::Money balance) {
    MainBalance = balance;
    if (userWalletText)
        userWalletText->setText(core::CommonUtil::money(balance));
}

// The payout request names the whole win, free spins included, while creditShare adds the shares
// one by one. A wallet shown in mid-series would be raised again by the shares still to come, so
// it is kept until freeSpinRoutine closes the series. Once the series is over, a late reply is
// applied at once.
void MainLogic::payoutBalance(engine::Money wallet, bool afterFreeSpins) {
    if (afterFreeSpins && m_freeSpinSeries)
        m_walletAfterFreeSpins = wallet;
    else
        SetMainBalance(wallet);
}

// Sends the first bet itself; finishRound sends the following ones for as long as
// isAutoSpinStarted holds.
void MainLogic::startAutoSpin() {
    clickSound();
    if (_SocketManager)
        _SocketManager->PutBet();
    isAutoSpinStarted = true;
    if (stopAutoButton) {
        stopAutoButton->setInteractable(true);
        stopAutoButton->gameObject()->setActive(true);
    }
    if (spinButton)
        spinButton->setInteractable(false);
}

void MainLogic::stopAutoSpin() {
    clickSound();
    isAutoSpinStarted = false;
    if (stopAutoButton)
        stopAutoButton->gameObject()->setActive(false);
    // A running round frees the controls itself when finishRound finds the flag cleared. Between
    // two rounds, as in the pause before the next bet, it is done here.
    if (!m_spinInProgress)
        freeControls();
}

void MainLogic::quitApplication() {
    QCoreApplication::quit();
}

// Returns the number of the new spin, which spinAccepted and spinRefused must be given for their
// reply to count.
int MainLogic::startSpin() {
    ++m_spin;
    m_spinInProgress = true;
    // Reset before the routine starts, or its wait would end on the reply to the previous spin.
    m_reply = Reply::Waiting;
    // The bet is fixed here for the whole round: the boards of its free spins are composed with
    // these two values as well.
    m_spinBet = currentBet;
    m_spinBetPerLine = currentBetPerLine;
    if (_SocketManager)
        _SocketManager->recievedResponse = false;
    if (uiManager)
        uiManager->clearWin();
    stopAllAnimation();
    startRoutine(startSpining(m_spin));
    return m_spin;
}

void MainLogic::spinAccepted(int spin, engine::Money winAmount, const QString& slotId, engine::Money wallet) {
    // Drops a reply to an older spin and a second reply to this one, which would otherwise
    // overwrite the win and the balance while the round is being played.
    if (spin != m_spin || m_reply != Reply::Waiting)
        return;
    m_reply = Reply::Accepted;
    // The win is paid and shown to the cent; a negative one is no win.
    if (winAmount.isNegative())
        qCWarning(lcSlots).noquote() << "Spin reply with a negative win:" << winAmount.toText();
    moneyToGive = engine::Money::fromCents(std::max<qint64>(0, winAmount.roundedCents()));
    SetSlotID(slotId);
    SetMainBalance(wallet);
}

void MainLogic::spinRefused(int spin) {
    if (spin != m_spin || m_reply != Reply::Waiting)
        return;
    m_reply = Reply::Refused;
}

// The common start of paid and free spins: locks the controls and removes the lines and amounts of
// the board before. With m_shownWin at zero, fillLines shows no win until creditShare has set a
// new one.
void MainLogic::beginSpin() {
    reelsHasStopped = false;
    if (spinButton)
        spinButton->setInteractable(false);
    if (disableTouch)
        disableTouch->setActive(true);
    FinalPayout = engine::Money();
    m_shownWin = engine::Money();
    destroyLines();
    if (resultSummary)
        resultSummary->setText(QStringLiteral("Generating Board Combinations"));
}

// Plays a paid spin. The number is passed in because m_spin moves on when another spin starts
// during the wait for the reply.
engine::Routine MainLogic::startSpining(int spin) {
    beginSpin();
    isFreeSpin = false;
    co_await startReels();
    // The condition reads m_reply through a pointer, so it sees the change that a reply makes
    // while the routine is waiting.
    const Reply* reply = &m_reply;
    auto answered = [reply] { return *reply != Reply::Waiting; };
    co_await engine::WaitUntil(answered);
    // A newer spin has taken over m_reply, so the reels and the controls are left to its routine.
    if (spin != m_spin)
        co_return;

    if (m_reply == Reply::Refused) {
        // Nothing was bet: the reels stop on a board that wins nothing and the controls come back.
        moneyToGive = engine::Money();
        co_await composeBoard(Rtp(), engine::Money());
        co_await StopAllReels();
        // A refusal ends the auto spin too, so that no further bets follow.
        isAutoSpinStarted = false;
        if (stopAutoButton)
            stopAutoButton->gameObject()->setActive(false);
        m_spinInProgress = false;
        freeControls();
        co_return;
    }

    co_await engine::WaitForSeconds(0.5f);
    // The cut bounds the board only: the server's whole win is split, paid and shown.
    const engine::Money boardCap = SpinSplit::capWin(moneyToGive, m_spinBet, highestPayout, LinesCount);
    const SpinSplit split = SpinSplit::decide(moneyToGive, moneyToGiveCombination, freeSpinChanceTrigger,
                                              engine::RandomSource::shared());
    isFreeSpin = split.isFreeSpin;
    // From here the payout reply of a triggering spin waits for the end of its free spins.
    m_freeSpinSeries = isFreeSpin;
    // A wallet left from an earlier series must not be shown at the end of this one.
    m_walletAfterFreeSpins.reset();
    basePayout = split.basePayout;
    correctFreeSPinpayout = engine::Money();
    if (isFreeSpin && freeSpinmanager)
        correctFreeSPinpayout = freeSpinmanager->freeSpinTriggerCheck(split.freeSpinMoney);
    // With a base share of 80.00 and a cap of 50.00 the board aims at 50.00, while creditShare
    // below still gets the full 80.00.
    co_await composeBoard(Rtp(boardCap, engine::Money::fromWhole(m_spinBet)), std::min(basePayout, boardCap));
    creditShare(basePayout);
    // Sent once for the whole win, while the reels are still turning; freeSpinRoutine sends
    // nothing more.
    if (_SocketManager && moneyToGive.isPositive())
        _SocketManager->sendPayout(moneyToGive, isFreeSpin);
    co_await StopAllReels();
    fillLines();
    co_await engine::WaitForSeconds(0.6f);

    // The round is not finished here: m_spinInProgress stays set through the series, and the last
    // free spin calls finishRound.
    if (isFreeSpin) {
        co_await engine::WaitForSeconds(1.0f);
        if (freeSpinmanager)
            freeSpinmanager->StartFreeSpin();
        co_return;
    }
    co_await finishRound();
}

// Searches a board that pays target and puts it on the reels; boardFound is false while the search
// runs. The request and the helper must carry the same bet per line, that of the spin. The search
// and the request are locals of this routine and stay alive until the awaited search has ended.
// rtpBoardCache outlasts the call and serves later spins of the same layout.
engine::Routine MainLogic::composeBoard(Rtp rtp, engine::Money target) {
    boardFound = false;
    BoardRequest request;
    request.rtp = rtp;
    request.moneyToGiveRound = target;
    request.isFreeSpin = isFreeSpin;
    request.currentBetPerLine = m_spinBetPerLine;
    slotCalulationHelper.betPerLine = m_spinBetPerLine;
    SlotBoardSearch search(layout(), slotCalulationHelper, normalSymbolCount, rtpBoardCache,
                           engine::RandomSource::shared());
    co_await composeBoardOnGameTime(search, request);
    showBoardOutcome(search.outcome());
    boardFound = true;
}

// Sets the win that fillLines shows. The balance grows here during a free-spin series alone, where
// the server's wallet is held back: with 100.00 and a base share of 4.00 it shows 104.00, and each
// free spin then adds its own amount. In a plain spin the wallet passed to payoutBalance sets the
// balance, so adding the share here would count it twice.
void MainLogic::creditShare(engine::Money share) {
    m_shownWin = share;
    if (m_freeSpinSeries && share.isPositive())
        SetMainBalance(MainBalance + share);
}

void MainLogic::showBoardOutcome(const BoardOutcome& outcome) {
    // An error is logged, and the board that came with it is shown all the same, so the round goes
    // on to its end.
    if (outcome.error != BoardOutcome::Error::None)
        qCWarning(lcSlots).noquote() << "Board search:" << outcome.errorText;
    m_board = outcome.board;
    applyBoardToUI(m_board);
    FinalPayout = outcome.finalPayout;
    fillLinesIndex = outcome.fillLinesIndex;
    lineSize = outcome.lineSize;
    if (resultSummary)
        resultSummary->setText(outcome.resultSummary);
}

engine::Routine MainLogic::finishRound() {
    // Cleared before the pause, so that the test after it can tell whether another spin has
    // started meanwhile.
    m_spinInProgress = false;
    if (!isAutoSpinStarted) {
        freeControls();
        co_return;
    }
    co_await engine::WaitForSeconds(2.0f);
    // Both flags may have changed in the two seconds: stopAutoSpin clears the first, startSpin
    // sets the second.
    if (isAutoSpinStarted && !m_spinInProgress && _SocketManager)
        _SocketManager->PutBet();
}

// Starts one spin of the series with its amount already known. It leaves m_spin and m_reply alone,
// since there is no bet and no reply to wait for.
void MainLogic::FreeSpin(engine::Money amount) {
    if (uiManager)
        uiManager->clearWin();
    stopAllAnimation();
    startRoutine(freeSpinRoutine(amount));
}

engine::Routine MainLogic::freeSpinRoutine(engine::Money amount) {
    beginSpin();
    co_await startReels();
    // Takes the previous board off the turning reels until the composed one replaces it.
    showRandomSymbols();
    co_await engine::WaitForSeconds(0.5f);
    co_await composeBoard(Rtp(amount, engine::Money::fromWhole(m_spinBet)), amount);
    creditShare(amount);
    co_await StopAllReels();
    fillLines();
    co_await engine::WaitForSeconds(0.6f);
    if (!freeSpinmanager)
        co_return;
    // Changed after the board and its lines have been shown. From a count of 3 the spins leave 2,
    // 1 and 0, and the one that leaves 0 goes on to close the series.
    freeSpinmanager->FreeSpinRunning = false;
    freeSpinmanager->FreeSpinCount -= 1;
    if (freeSpinmanager->FreeSpinCount > 0)
        co_return;
    // The series is over: the balance is the server's again.
    m_freeSpinSeries = false;
    // If no wallet has come yet, the balance stays as the shares made it; with m_freeSpinSeries
    // now false, payoutBalance applies a later one directly.
    if (m_walletAfterFreeSpins)
        SetMainBalance(*m_walletAfterFreeSpins);
    m_walletAfterFreeSpins.reset();
    co_await finishRound();
}

engine::Routine MainLogic::startReels() {
    m_reelTweens.clear();
    // A copy, because the loop pauses between reels, and a buildBoard in such a pause would clear
    // the list being walked.
    const std::vector<engine::Ref<engine::RectTransform>> moving = reels;
    for (const engine::Ref<engine::RectTransform>& reel : moving) {
        if (!reel) {
            // Holds the place of a missing reel, so that index i in m_reelTweens still means reel
            // i in StopAllReels.
            m_reelTweens.push_back(0);
            continue;
        }
        const engine::Ref<engine::RectTransform> moved = reel;
        // spinSpeed stands where StopAllReels passes a duration: it is the time of one pass, so a
        // larger value turns the reels more slowly.
        slotkit::SimpleTweenObject& tween =
            slotkit::SimpleTween::value(reel->gameObject(), initialYPos, reelMoveDistance, spinSpeed);
        tween.setCycled().setOnUpdate([moved](float y) {
            // The tween can outlive its reel, so the reference is tested on each update. It drives
            // y and leaves x, the place of the column, as it is.
            if (moved)
                moved->setAnchoredPosition(QVector2D(moved->anchoredPosition().x(), y));
        });
        m_reelTweens.push_back(tween.id());
        co_await engine::WaitForSeconds(reelStartGap);
    }
}

engine::Routine MainLogic::StopAllReels() {
    engine::RandomSource& random = engine::RandomSource::shared();
    for (std::size_t i = 0; i < reels.size(); ++i) {
        // Drawn anew for each reel: the higher reelSpeedTrigger, the more often the marker holds a
        // reel back for two seconds. At 0 it does not appear, as the lowest draw is 1.
        if (reelSpeedTrigger >= random.range(1, 20) && uiManager) {
            uiManager->SetReelSpeedPos(int(i));
            co_await engine::WaitForSeconds(2.0f);
            uiManager->hideReelSpeedMarker();
        }
        // The endless spin has to end first, or two tweens would set the height of the same reel.
        // The fall then starts from the height the reel has now, which avoids a jump.
        if (i < m_reelTweens.size())
            slotkit::SimpleTween::cancel(m_reelTweens[i], false);
        if (const engine::Ref<engine::RectTransform> reel = reels[i]) {
            slotkit::SimpleTween::value(reel->gameObject(), reel->anchoredPosition().y(), initialYPos,
                                        stopFallDuration)
                .setEase(slotkit::EaseAnim::EaseOutBounce)
                .setOnUpdate([reel](float y) {
                    if (reel)
                        reel->setAnchoredPosition(QVector2D(reel->anchoredPosition().x(), y));
                });
        }
        co_await engine::WaitForSeconds(reelStopGap);
    }
    // The last reel may still be falling after its gap; reelsHasStopped must not be set before it
    // has landed.
    co_await engine::WaitForSeconds(stopFallDuration);
    reelsHasStopped = true;
    m_reelTweens.clear();
}

// Replaces the reels with a fresh set for the present row and coloumn. Lines drawn for the old
// cells go with them, since their points were worked out from the old cell size.
void MainLogic::buildBoard() {
    if (!reelParent)
        return;
    for (const engine::Ref<engine::RectTransform>& reel : reels)
        if (reel)
            destroy(reel->gameObject());
    reels.clear();
    tempImages.assign(std::size_t(row), {});
    destroyLines();
    // Cells are square and take the smaller fit: 600 by 300 with 5 columns and 3 rows gives 120
    // and 100, so 100. The lower limit of 1 keeps an empty shape from dividing by zero.
    const float cell = std::min(float(boardSize.width()) / float(std::max(coloumn, 1)),
                                float(boardSize.height()) / float(std::max(row, 1)));
    lineXPointsDistance = cell;
    lineYPointsDistance = cell;
    // Centres the board on its parent: with 5 columns and a cell of 100 the columns run from -200
    // to 200, and 3 rows run from 100 at the top down to -100.
    lineXStartPosition = -cell * float(coloumn - 1) / 2.0f;
    lineYStartPosition = cell * float(row - 1) / 2.0f;
    for (int c = 0; c < coloumn; ++c) {
        engine::GameObject* reel = engine::GameObject::create(
            QStringLiteral("Reel%1").arg(c), reelParent.get(), engine::GameObject::TransformKind::Rect);
        auto* rect = reel->rectTransform();
        rect->setSizeDelta(QVector2D(cell, cell * float(row)));
        rect->setAnchoredPosition(QVector2D(lineXStartPosition + float(c) * cell, initialYPos));
        reels.push_back(rect);
        for (int r = 0; r < row; ++r) {
            engine::GameObject* cellObject = engine::GameObject::create(
                QStringLiteral("Symbol%1").arg(r), reel, engine::GameObject::TransformKind::Rect);
            auto* cellRect = cellObject->rectTransform();
            cellRect->setSizeDelta(QVector2D(cell * 0.9f, cell * 0.9f));
            cellRect->setAnchoredPosition(QVector2D(0.0f, lineYStartPosition - float(r) * cell));
            auto* image = cellObject->addComponent<engine::Image>();
            image->setRaycastTarget(false);
            auto* pulse = cellObject->addComponent<SymbolAnimation>();
            pulse->MyTransform = cellObject->transform();
            // Columns are built from left to right, so each push lands at index c of its row, and
            // tempImages[r].images[c] is the cell in row r and column c. The pulses follow the
            // same order.
            tempImages[std::size_t(r)].images.push_back(image);
            tempImages[std::size_t(r)].symbolAnim.push_back(pulse);
        }
    }
    // Holds zeros until a composed board arrives; the random symbols shown next are not stored in
    // it.
    m_board = SlotBoard(row, coloumn, 0);
    showRandomSymbols();
}

void MainLogic::applyBoardToUI(const SlotBoard& board) {
    const SymbolValues values(normalSymbolCount);
    // Limited to the smaller of both shapes, so a board of another size cannot reach past the
    // cells. A value that fits no case below leaves the old sprite in place.
    for (int r = 0; r < std::min(board.rows(), row); ++r)
        for (int c = 0; c < std::min(board.columns(), coloumn); ++c) {
            const engine::Ref<engine::Image>& image = tempImages[std::size_t(r)].images[std::size_t(c)];
            if (!image)
                continue;
            const int value = board.at(r, c);
            if (values.isNormal(value) && value < int(ImageRef.size()))
                image->setSprite(ImageRef[std::size_t(value)]);
            else if (value == values.wildSymbol)
                image->setSprite(wildIm);
            else if (value == values.scatterSymbol)
                image->setSprite(scatterIm);
        }
}

void MainLogic::showRandomSymbols() {
    engine::RandomSource& random = engine::RandomSource::shared();
    SlotBoard shown(row, coloumn, 0);
    for (int r = 0; r < row; ++r)
        for (int c = 0; c < coloumn; ++c)
            shown.set(r, c, random.range(0, normalSymbolCount));
    applyBoardToUI(shown);
}

// Draws each winning line and pulses the symbols of its run, then shows the win. fillLinesIndex
// and lineSize belong together by position. It relies on the board from showBoardOutcome and the
// share from creditShare, so both must come first.
void MainLogic::fillLines() {
    engine::RandomSource& random = engine::RandomSource::shared();
    const SlotLayout& shape = layout();
    for (std::size_t j = 0; j < fillLinesIndex.size(); ++j) {
        const int lineNumber = fillLinesIndex[j];
        if (lineNumber < 0 || lineNumber >= shape.linesCount())
            continue;
        const std::vector<int>& line = shape.lines[std::size_t(lineNumber)];
        engine::GameObject* object =
            engine::GameObject::create(QStringLiteral("Line%1").arg(lineNumber), reelParent.get(),
                                       engine::GameObject::TransformKind::Rect);
        auto* renderer = object->addComponent<engine::LineRenderer>();
        renderer->setUseWorldSpace(false);
        renderer->setWidth(6.0f);
        renderer->setColor(randomLineColor(random));
        std::vector<QVector3D> points;
        // line[c] is the row the line crosses in column c, with row 0 at the top, hence the minus
        // sign. The line spans all its columns, even if the run is shorter.
        for (std::size_t c = 0; c < line.size(); ++c)
            points.emplace_back(lineXStartPosition + float(c) * lineXPointsDistance,
                                lineYStartPosition - float(line[c]) * lineYPointsDistance, 0.0f);
        // A line without a stored length is still drawn, but none of its symbols pulse. A run of 3
        // pulses columns 0 to 2.
        const int run = j < lineSize.size() ? lineSize[j] : 0;
        for (int c = 0; c < std::min(run, int(line.size())); ++c) {
            const std::size_t r = std::size_t(line[std::size_t(c)]);
            if (r < tempImages.size() && std::size_t(c) < tempImages[r].symbolAnim.size())
                if (const engine::Ref<SymbolAnimation>& pulse = tempImages[r].symbolAnim[std::size_t(c)])
                    pulse->startAnimation();
        }
        if (animateLine)
            object->addComponent<slotkit::ProgressiveLine>()->draw(renderer, std::move(points), 0.1f);
        else
            renderer->setPositions(points);
        instantiaedLines.push_back(object);
    }
    // Shows the credited share, not FinalPayout: the board may have been composed for less when
    // the win is above the cap.
    if (m_shownWin.isPositive() && uiManager) {
        uiManager->ShowWinPopup();
        uiManager->showWin(m_shownWin);
    }
}

void MainLogic::destroyLines() {
    for (const engine::Ref<engine::GameObject>& line : instantiaedLines)
        if (line)
            destroy(line.get());
    instantiaedLines.clear();
}

void MainLogic::stopAllAnimation() {
    for (const ImageGroup& group : tempImages)
        for (const engine::Ref<SymbolAnimation>& pulse : group.symbolAnim)
            if (pulse)
                pulse->stopAnimation();
}

// A missing reel gives 0, which is also the horizontal centre of the board.
float MainLogic::reelX(int reel) const {
    if (reel < 0 || reel >= int(reels.size()) || !reels[std::size_t(reel)])
        return 0.0f;
    return reels[std::size_t(reel)]->anchoredPosition().x();
}

void MainLogic::freeControls() {
    if (spinButton)
        spinButton->setInteractable(true);
    if (disableTouch)
        disableTouch->setActive(false);
}

void MainLogic::clickSound() {
    if (audioManager)
        audioManager->PlayButtonClickAudio();
}

void MainLogic::declareFields(engine::FieldList& fields) {
    fields.value("MyBoardLayout", boardLayoutName(MyBoardLayout));
    fields.value("currentBet", currentBet);
    fields.value("betCounter", betCounter);
    // Amounts are handed over as functions, so their text is made from the value at the moment of
    // the call.
    fields.value("currentBetPerLine", [this] { return currentBetPerLine.win(1).toText(); });
    fields.value("LinesCount", LinesCount);
    fields.value("moneyToGive", [this] { return moneyToGive.toText(); });
    fields.value("basePayout", [this] { return basePayout.toText(); });
    fields.value("correctFreeSPinpayout", [this] { return correctFreeSPinpayout.toText(); });
    fields.value("FinalPayout", [this] { return FinalPayout.toText(); });
    fields.value("MainBalance", [this] { return MainBalance.toText(); });
    fields.value("currentSlotId", currentSlotId);
    fields.value("isFreeSpin", isFreeSpin);
    fields.value("isAutoSpinStarted", isAutoSpinStarted);
    fields.value("reelsHasStopped", reelsHasStopped);
    fields.value("boardFound", boardFound);
    fields.value("spinInProgress", m_spinInProgress);
    fields.ref("reelParent", reelParent);
    fields.refs("reels", reels);
    fields.refs("instantiaedLines", instantiaedLines);
    fields.ref("spinButton", spinButton);
    fields.ref("startAutoButton", startAutoButton);
    fields.ref("stopAutoButton", stopAutoButton);
    fields.ref("disableTouch", disableTouch);
    fields.ref("moneyReturnField", moneyReturnField);
    fields.ref("betText", betText);
    fields.ref("betPerLineText", betPerLineText);
    fields.ref("resultSummary", resultSummary);
    fields.ref("userWalletText", userWalletText);
    fields.ref("layoutText", layoutText);
    fields.ref("_SocketManager", _SocketManager);
    fields.ref("uiManager", uiManager);
    fields.ref("audioManager", audioManager);
    fields.ref("freeSpinmanager", freeSpinmanager);
}

} // namespace slots
