/*
 * Runs a tutorial as a list of messages, each paired by position with a script name that sets up a
 * small demonstration board. Opening or advancing changes TutorialIndex and then redraws the step,
 * which resets the board in arrange and starts what the script names. Steps that need a tap hide
 * the buttons; the tap starts a walk routine, and showButtons brings the right button back when it
 * ends. One handle, m_walk, holds the step's routine, so arrange and EndTutorial can stop it.
 */
#include "ludo/shell/FTUEManagerOffline.h"

#include "core/audio/AudioManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "ludo/Log.h"
#include "ludo/screen/LudoNumberPlayerHomeOffline.h"
#include "ludo/shell/DiceAnimationForFTUEPanelOffline.h"
#include <memory>

namespace ludo {

namespace {

constexpr float StepTime = 0.2f;
constexpr float ButtonDelay = 0.3f;
constexpr int TutorialDiceValue = 3;
// The scripted walks need a row this long: start, four cells to the capture, two more, and home.
constexpr std::size_t MinWayPoints = 8;
// The tie-break's button follows its lines.
constexpr float TieBreakButtonDelay = 0.5f;

void playEffect(const QString& clip) {
    if (engine::PreferenceStore::getString(QStringLiteral("isSound")) == QStringLiteral("Off"))
        return;
    if (core::AudioManager* audio = core::AudioManager::instance())
        audio->playEffect(clip);
}

} // namespace

QString FTUEManagerOffline::tutorialKey(GameMode mode) {
    switch (mode) {
    case GameMode::Classic:
        return QStringLiteral("classicFTUE");
    case GameMode::Dice:
        return QStringLiteral("diceFTUE");
    case GameMode::Number:
        return QStringLiteral("numberFTUE");
    }
    return {};
}

const QStringList& FTUEManagerOffline::messages() const {
    switch (m_mode) {
    case GameMode::Number:
        return TutorialMessagesForNumberMode;
    case GameMode::Classic:
        return TutorialMessagesForClassicMode;
    case GameMode::Dice:
        break;
    }
    return TutorialMessages;
}

QString FTUEManagerOffline::script() const {
    const QStringList& scripts = m_mode == GameMode::Number    ? TutorialScriptsForNumberMode
                                 : m_mode == GameMode::Classic ? TutorialScriptsForClassicMode
                                                               : TutorialScripts;
    // The script list may be shorter than the messages: an index past its end gives an empty name,
    // which matches no script and leaves the step as plain text.
    return TutorialIndex < scripts.size() ? scripts[TutorialIndex] : QString();
}

void FTUEManagerOffline::open(GameMode mode, int entryFee, bool fromPassNPlay) {
    m_mode = mode;
    value = entryFee;
    isFromPassNPlay = fromPassNPlay;
    TutorialIndex = 0;
    if (FTUE_Panel)
        FTUE_Panel->setActive(true);
    Set_TutorialMessage();
}

void FTUEManagerOffline::Next_FTUE() {
    if (TutorialIndex + 1 >= messages().size())
        return;
    ++TutorialIndex;
    Set_TutorialMessage();
}

void FTUEManagerOffline::Set_TutorialMessage() {
    const QStringList& steps = messages();
    // An empty message list also counts as last (0 + 1 >= 0): the text stays blank and the button
    // that ends the tutorial is shown, so the player isn't stuck.
    const bool last = TutorialIndex + 1 >= steps.size();
    if (TutorialTextMessage)
        TutorialTextMessage->setText(TutorialIndex < steps.size() ? steps[TutorialIndex] : QString());
    if (stepText)
        stepText->setText(QStringLiteral("%1 / %2").arg(TutorialIndex + 1).arg(steps.size()));
    // The buttons are set from the position before the script runs, because a tap step or the
    // tie-break hides them again further down.
    if (NextButton)
        NextButton->setActive(!last);
    if (LetsPlayBtn)
        LetsPlayBtn->setActive(last);
    engine::PreferenceStore::setString(tutorialKey(m_mode), QStringLiteral("false"));
    engine::PreferenceStore::save();
    const QString kind = script();
    // The walks index wayPoints directly, so a row under eight cells drops every script but the
    // dice, which needs no cells; arrange then just hides the board and the step keeps its
    // buttons.
    const bool board = wayPoints.size() >= MinWayPoints;
    if (kind == QStringLiteral("dice"))
        SetStep1();
    else if (!board)
        arrange(0, -1, QStringLiteral("0"), QStringLiteral("0"));
    else if (kind == QStringLiteral("walk"))
        SetStep2();
    else if (kind == QStringLiteral("capture"))
        SetStep5();
    else if (kind == QStringLiteral("home"))
        SetStep6();
    else if (kind == QStringLiteral("tiebreak"))
        ShowTieBreaker();
    else if (kind == QStringLiteral("clock")) {
        arrange(0, -1, QStringLiteral("0"), QStringLiteral("0"));
        if (scores)
            scores->setActive(false);
        highlight(m_mode == GameMode::Number ? movesLeftBox : clockBox);
    } else if (kind == QStringLiteral("scores")) {
        arrange(0, -1, QStringLiteral("60"), QStringLiteral("46"));
        highlight(scores);
    } else
        arrange(0, -1, QStringLiteral("0"), QStringLiteral("0"));
}

void FTUEManagerOffline::arrange(int at, int opponentAt, const QString& score, const QString& opponentScore,
                                 int diceValue) {
    // Stopping the old routine first keeps a walk left from the previous step from moving tokens
    // or showing buttons on the new one.
    stopRoutine(m_walk);
    m_awaitingTap = false;
    if (demo)
        demo->setActive(wayPoints.size() >= MinWayPoints);
    if (wayPoints.size() < MinWayPoints)
        return;
    const auto place = [this](const engine::Ref<engine::GameObject>& token, int cell) {
        if (!token)
            return;
        // A move still in progress would carry the token away from the cell set below.
        engine::Tweens::kill(token->transform());
        token->setActive(cell >= 0);
        // The remainder keeps the index inside the row: with 8 cells, cell 9 would be cell 1.
        if (cell >= 0)
            token->rectTransform()->setAnchoredPosition(wayPoints[std::size_t(cell) % wayPoints.size()]);
    };
    place(stepToken, at);
    place(opponentToken, opponentAt);
    if (tokenRing)
        tokenRing->setActive(false);
    if (plusPoints)
        plusPoints->setActive(false);
    if (tieBreakerUI)
        tieBreakerUI->setActive(false);
    for (const auto& glow : highlights)
        if (glow)
            glow->setActive(false);
    if (clockBox)
        clockBox->setActive(false);
    if (movesLeftBox)
        movesLeftBox->setActive(false);
    for (const auto& line : {line1, line2})
        if (line)
            line->resetLine();
    // "CLASSIC" keeps no score.
    if (scores)
        scores->setActive(m_mode != GameMode::Classic);
    if (Score_Txt)
        Score_Txt->setText(score);
    if (OpponentScore_Txt)
        OpponentScore_Txt->setText(opponentScore);
    if (dice)
        dice->showFace(diceValue);
}

// Call it after arrange, which clears the flag and hides the ring. With both buttons hidden the
// tap is the way on; the step's walk ends in showButtons.
void FTUEManagerOffline::awaitTap() {
    m_awaitingTap = true;
    if (tokenRing)
        tokenRing->setActive(true);
    if (NextButton)
        NextButton->setActive(false);
    if (LetsPlayBtn)
        LetsPlayBtn->setActive(false);
}

void FTUEManagerOffline::highlight(const engine::Ref<engine::GameObject>& target, const QString& glow) {
    if (!target)
        return;
    target->setActive(true);
    if (engine::GameObject* object = target->find(glow))
        object->setActive(true);
}

void FTUEManagerOffline::showButtons() {
    const bool last = TutorialIndex + 1 >= messages().size();
    if (NextButton)
        NextButton->setActive(!last);
    if (LetsPlayBtn)
        LetsPlayBtn->setActive(last);
}

void FTUEManagerOffline::SetStep1() {
    arrange(0, -1, QStringLiteral("0"), QStringLiteral("0"));
    // The roll comes after arrange, whose showFace would stop it.
    if (dice)
        dice->DiceAnimationStart(TutorialDiceValue);
}

void FTUEManagerOffline::SetStep2() {
    arrange(0, -1, QStringLiteral("0"), QStringLiteral("0"));
    awaitTap();
}

void FTUEManagerOffline::SetStep5() {
    // The opponent waits on cell 4 and the dice shows 4, so the walk from cell 0 ends on it.
    arrange(0, 4, QStringLiteral("40"), QStringLiteral("46"), 4);
    awaitTap();
}

void FTUEManagerOffline::SetStep6() {
    // Two cells short of home: with eight cells the token starts on index 5 and a 2 takes it to
    // index 7.
    arrange(int(wayPoints.size()) - 3, -1, QStringLiteral("60"), QStringLiteral("46"), 2);
    awaitTap();
}

// Each handler called here clears the flag before starting its walk, so a second tap during the
// walk is ignored.
void FTUEManagerOffline::tokenClick() {
    if (!m_awaitingTap)
        return;
    const QString kind = script();
    if (kind == QStringLiteral("walk"))
        Step2TokenClick();
    else if (kind == QStringLiteral("capture"))
        Step5TokenClick();
    else if (kind == QStringLiteral("home"))
        Step6TokenClick();
}

void FTUEManagerOffline::Step2TokenClick() {
    m_awaitingTap = false;
    m_walk = startRoutine(step2Walk());
}

void FTUEManagerOffline::Step5TokenClick() {
    m_awaitingTap = false;
    m_walk = startRoutine(step5Walk());
}

void FTUEManagerOffline::Step6TokenClick() {
    m_awaitingTap = false;
    m_walk = startRoutine(step6Walk());
}

// Token and points are taken by value, so the routine holds its own copies while suspended. Each
// hop's tween takes 0.18 s inside a 0.2 s wait, so it ends before the next begins; three cells
// take 0.6 s. A missing token ends the walk early, and the caller carries on with its scores and
// buttons.
engine::Routine FTUEManagerOffline::walk(engine::Ref<engine::GameObject> token,
                                         std::vector<QVector2D> points) {
    for (const QVector2D& point : points) {
        if (!token)
            co_return;
        engine::Tweens::anchorPos(token->rectTransform(), point, StepTime * 0.9f);
        playEffect(QStringLiteral("button-click.wav"));
        co_await engine::WaitForSeconds(StepTime);
    }
}

engine::Routine FTUEManagerOffline::step2Walk() {
    if (tokenRing)
        tokenRing->setActive(false);
    // The end of the range is excluded: cells 1, 2 and 3, matching the 3 on the dice and the score
    // set next.
    co_await walk(stepToken, std::vector<QVector2D>(wayPoints.begin() + 1, wayPoints.begin() + 4));
    if (Score_Txt)
        Score_Txt->setText(QStringLiteral("3"));
    co_await engine::WaitForSeconds(ButtonDelay);
    showButtons();
}

engine::Routine FTUEManagerOffline::step5Walk() {
    if (tokenRing)
        tokenRing->setActive(false);
    co_await walk(stepToken, std::vector<QVector2D>(wayPoints.begin() + 1, wayPoints.begin() + 5));
    playEffect(QStringLiteral("card-flip.mp3"));
    // The scores are fixed texts that go with those in SetStep5: 40 rises by 9 to 49 and 46 falls
    // by 9 to 37, so change them together.
    if (Score_Txt)
        Score_Txt->setText(QStringLiteral("49"));
    highlight(scores, QStringLiteral("ScoreHighlight"));
    if (OpponentScore_Txt)
        OpponentScore_Txt->setText(QStringLiteral("37"));
    // The captured token walks back the way it came, to its yard.
    const std::vector<QVector2D> back{wayPoints[3], wayPoints[2], wayPoints[1], wayPoints[0], opponentYard};
    co_await walk(opponentToken, back);
    co_await engine::WaitForSeconds(ButtonDelay);
    showButtons();
}

engine::Routine FTUEManagerOffline::step6Walk() {
    if (tokenRing)
        tokenRing->setActive(false);
    co_await walk(stepToken, std::vector<QVector2D>(wayPoints.end() - 2, wayPoints.end()));
    playEffect(QStringLiteral("highlight-win.wav"));
    if (plusPoints) {
        engine::Transform* plus = plusPoints->transform();
        // Scaled to nothing before it is shown, so it grows from a point instead of appearing at
        // full size first; the wait below lasts as long as the 0.75 s tween.
        plus->setLocalScale(QVector3D(0, 0, 0));
        plusPoints->setActive(true);
        engine::Tweens::scale(plus, 1.0f, 0.75f).setEase(engine::Ease::OutBack);
    }
    co_await engine::WaitForSeconds(0.75f);
    if (Score_Txt)
        Score_Txt->setText(QStringLiteral("116"));
    co_await engine::WaitForSeconds(ButtonDelay);
    showButtons();
}

// Hides the buttons itself and doesn't use awaitTap, since no tap is expected here: tieBreakLines
// shows them when the lines are done.
void FTUEManagerOffline::ShowTieBreaker() {
    arrange(5, 3, QStringLiteral("100"), QStringLiteral("100"));
    if (NextButton)
        NextButton->setActive(false);
    if (LetsPlayBtn)
        LetsPlayBtn->setActive(false);
    if (tieBreakerUI)
        tieBreakerUI->setActive(true);
    m_walk = startRoutine(tieBreakLines());
}

engine::Routine FTUEManagerOffline::tieBreakLines() {
    // Held by shared pointer because the callbacks may outlive this routine when another step
    // stops it.
    const auto drawn = std::make_shared<int>(0);
    int lines = 0;
    for (const auto& line : {line1, line2}) {
        if (!line)
            continue;
        // Counts the lines that exist, so a missing one isn't waited for; with neither, 0 >= 0 is
        // true and just the half-second delay remains.
        ++lines;
        line->AnimateLine(int(line->linePoints.size()) - 1, -1, true, [drawn] { ++*drawn; });
    }
    const auto ready = [drawn, lines] { return *drawn >= lines; };
    co_await engine::WaitUntil(ready);
    co_await engine::WaitForSeconds(TieBreakButtonDelay);
    showButtons();
}

void FTUEManagerOffline::EndTutorial() {
    // Stopped before the panel is hidden, so no walk goes on behind the game.
    stopRoutine(m_walk);
    m_awaitingTap = false;
    engine::PreferenceStore::setString(tutorialKey(m_mode), QStringLiteral("false"));
    engine::PreferenceStore::save();
    qCInfo(lcLudo) << "Click On end  Button";
    if (FTUE_Panel)
        FTUE_Panel->setActive(false);
    if (onEnd)
        onEnd(value, isFromPassNPlay);
}

void FTUEManagerOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("FTUE_Panel", FTUE_Panel);
    fields.ref("TutorialTextMessage", TutorialTextMessage);
    fields.value("TutorialIndex", TutorialIndex);
    fields.value("awaitingTap", m_awaitingTap);
    // A scripted step not played out yet: its token still to be tapped, or walking.
    fields.value("scripted", [this] { return m_awaitingTap || m_walk.isRunning(); });
}

} // namespace ludo
