#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace slotkit {

// Shows the purse's level and level progress (progress as "00.0"). A level-up with a reward shows the
// reward's coins in a message; the purse itself books them (SlotPlayer::PaysRewards).
class LevelGUIController : public engine::Cloneable<LevelGUIController> {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> progressText;
    // A filled bar: its width follows the progress.
    engine::Ref<engine::Image> progressBar;
    float progressBarWidth = 200.0f;

    static QString progressLabel(float progress);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    void showLevel(int level);
    void showProgress(float progress);
    void showReward(int level, qint64 reward);
};

} // namespace slotkit
