#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"
#include "slotkit/PayLine.h"
#include "slotkit/WinData.h"

#include <QColor>

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Text;
}

namespace slotkit {

class LineButtonBehavior;

class LinesController;
class RayCaster;
class SlotController;
class SlotLineRenderer;

// One pay line: a row marker on each reel, in reel order, and the win found on it after a spin.
class LineBehavior : public engine::Cloneable<LineBehavior> {
public:
    int number = 1;
    std::vector<engine::Ref<RayCaster>> rayCasters;
    std::optional<WinData> win;
    QColor lineInfoColor{255, 214, 64};
    engine::Listeners<bool> ChangeSelectionEvent;
    engine::Ref<LinesController> linesController;
    engine::Ref<engine::Text> winText;
    engine::Ref<SlotLineRenderer> sLR;
    engine::Ref<SlotController> slot;
    engine::Ref<LineButtonBehavior> LineButton;
    bool IsSelected = false;
    bool IsWinTweenComplete = true;

    bool IsWinningLine() const { return win.has_value(); }
    int WonCoins() const { return win ? win->pay : 0; }
    int WonSpins() const { return win ? win->freeSpins : 0; }

    // Keeps the slot and controller and makes the line's renderer from the template under itself.
    void InitStart(SlotController* slotController, LinesController* controller,
                   const SlotLineRenderer* lineRendererTemplate);
    void Select(bool burn, float burnDelay);
    void DeSelect();
    void LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack);
    void LineFlashing(bool flashing);
    void SetLineVisible(bool visible);

    // The best-paying row of the table on this line: higher pay, then more free spins, then the earlier.
    void FindWin(const std::vector<PayLine>& payTable);
    // The row's match on this line's tiles; none when a symbol differs.
    std::optional<WinData> GetPayLineWin(const PayLine& payLine) const;
    void ResetLineWinning() { win.reset(); }
    void ShowWinSymbolsParticles(bool activate);
    // Shows the tag's win effect on every tile of the win for playTime, then calls back with the win.
    void LineWinPlay(const QString& tag, float playTime,
                     std::function<void(const WinData*)> completeCallBack);
    void LineWinCancel();

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    int m_playId = 0;
};

} // namespace slotkit
