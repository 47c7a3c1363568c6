#include "ludo/shell/FTUEManagerOffline.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ludo/Log.h"

namespace ludo {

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
    const bool last = TutorialIndex + 1 >= steps.size();
    if (TutorialTextMessage)
        TutorialTextMessage->setText(TutorialIndex < steps.size() ? steps[TutorialIndex] : QString());
    if (stepText)
        stepText->setText(QStringLiteral("%1 / %2").arg(TutorialIndex + 1).arg(steps.size()));
    if (NextButton)
        NextButton->setActive(!last);
    if (LetsPlayBtn)
        LetsPlayBtn->setActive(last);
    engine::PreferenceStore::setString(tutorialKey(m_mode), QStringLiteral("false"));
    engine::PreferenceStore::save();
}

void FTUEManagerOffline::EndTutorial() {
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
}

} // namespace ludo
