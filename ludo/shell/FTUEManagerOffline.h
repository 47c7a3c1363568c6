#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ludo/GameMode.h"

#include <QString>
#include <QStringList>
#include <QVector2D>

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace ludo {

class DiceAnimationForFTUEPanelOffline;
class LudoNumberPlayerHomeOffline;

// The first-time tutorial of a mode: its steps' messages one after the other, then the button that starts
// the game that waited behind it. Showing a step marks the mode's tutorial as seen. A step may be scripted
// (the scene data names it beside its message): the dice rolls ("dice"), or the player taps the tutorial's
// token, which walks ("walk"), captures the opponent's ("capture") or reaches home ("home"), before the
// step's button returns; or it points at the clock ("clock") or the scores ("scores"), or plays the
// tie-break ("tiebreak").
class FTUEManagerOffline : public engine::Cloneable<FTUEManagerOffline> {
public:
    // The stored key of a mode's pending tutorial: "classicFTUE", "diceFTUE" or "numberFTUE".
    static QString tutorialKey(GameMode mode);

    // Opens the tutorial of mode; value is the entry fee waiting behind it.
    void open(GameMode mode, int entryFee, bool fromPassNPlay);
    void Next_FTUE();
    void EndTutorial();
    void SetStep1();
    void SetStep2();
    void SetStep5();
    void SetStep6();
    void Step2TokenClick();
    void Step5TokenClick();
    void Step6TokenClick();
    // The tie-break: both scores level, each seat's line drawn to its furthest token, then the button.
    void ShowTieBreaker();
    // A tap on the tutorial's token: the tap of the step on screen.
    void tokenClick();

    engine::Ref<engine::GameObject> FTUE_Panel;
    engine::Ref<engine::Text> TutorialTextMessage;
    engine::Ref<engine::Text> stepText;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> LetsPlayBtn;
    QStringList TutorialMessages;
    QStringList TutorialMessagesForNumberMode;
    QStringList TutorialMessagesForClassicMode;
    // Per message, what the step scripts (one of the names above; anything else: nothing).
    QStringList TutorialScripts;
    QStringList TutorialScriptsForNumberMode;
    QStringList TutorialScriptsForClassicMode;

    // The scripted board: a row of cells (the last is home), the player's token and the opponent's.
    engine::Ref<engine::GameObject> demo;
    std::vector<QVector2D> wayPoints;
    QVector2D opponentYard;
    engine::Ref<engine::GameObject> stepToken;
    engine::Ref<engine::GameObject> tokenRing;
    engine::Ref<engine::GameObject> opponentToken;
    engine::Ref<engine::GameObject> scores;
    engine::Ref<engine::Text> Score_Txt;
    engine::Ref<engine::Text> OpponentScore_Txt;
    engine::Ref<engine::GameObject> plusPoints;
    engine::Ref<DiceAnimationForFTUEPanelOffline> dice;
    // The game clock ("DICE", "CLASSIC") and the moves-left box ("NUMBER") a step points at, and the
    // glows that point at them, at the scores and at the player's score after the capture.
    engine::Ref<engine::GameObject> clockBox;
    engine::Ref<engine::GameObject> movesLeftBox;
    std::vector<engine::Ref<engine::GameObject>> highlights;
    // The tie-break's panel and its two lines (along their paths, in linePoints).
    engine::Ref<engine::GameObject> tieBreakerUI;
    engine::Ref<LudoNumberPlayerHomeOffline> line1;
    engine::Ref<LudoNumberPlayerHomeOffline> line2;

    // The game behind the tutorial: (entry fee, pass and play).
    std::function<void(int, bool)> onEnd;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    const QStringList& messages() const;
    QString script() const;
    void Set_TutorialMessage();
    // The board as a step starts: the token on cell at, the opponent's on its cell (-1: away), the scores,
    // the dice's face (the steps of the step's walk).
    void arrange(int at, int opponentAt, const QString& score, const QString& opponentScore,
                 int diceValue = 3);
    void awaitTap();
    // Shows target and its glow (its child of that name).
    void highlight(const engine::Ref<engine::GameObject>& target,
                   const QString& glow = QStringLiteral("Highlight"));
    void showButtons();
    engine::Routine walk(engine::Ref<engine::GameObject> token, std::vector<QVector2D> points);
    engine::Routine step2Walk();
    engine::Routine step5Walk();
    engine::Routine step6Walk();
    engine::Routine tieBreakLines();

    GameMode m_mode{GameMode::Classic};
    int TutorialIndex{0};
    int value{0};
    bool isFromPassNPlay{false};
    bool m_awaitingTap{false};
    engine::RoutineHandle m_walk;
};

} // namespace ludo
