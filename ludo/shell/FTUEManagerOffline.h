#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "ludo/GameMode.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace ludo {

// The first-time tutorial of a mode: its steps' messages one after the other, then the button that starts
// the game that waited behind it. Showing a step marks the mode's tutorial as seen.
class FTUEManagerOffline : public engine::Cloneable<FTUEManagerOffline> {
public:
    // The stored key of a mode's pending tutorial: "classicFTUE", "diceFTUE" or "numberFTUE".
    static QString tutorialKey(GameMode mode);

    // Opens the tutorial of mode; value is the entry fee waiting behind it.
    void open(GameMode mode, int entryFee, bool fromPassNPlay);
    void Next_FTUE();
    void EndTutorial();

    engine::Ref<engine::GameObject> FTUE_Panel;
    engine::Ref<engine::Text> TutorialTextMessage;
    engine::Ref<engine::Text> stepText;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> LetsPlayBtn;
    QStringList TutorialMessages;
    QStringList TutorialMessagesForNumberMode;
    QStringList TutorialMessagesForClassicMode;

    // The game behind the tutorial: (entry fee, pass and play).
    std::function<void(int, bool)> onEnd;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    const QStringList& messages() const;
    void Set_TutorialMessage();

    GameMode m_mode{GameMode::Classic};
    int TutorialIndex{0};
    int value{0};
    bool isFromPassNPlay{false};
};

} // namespace ludo
