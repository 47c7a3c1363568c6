#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <QColor>
#include <QString>
#include <QVector3D>

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class LineRenderer;
class Text;
} // namespace engine

namespace ludo {

// A corner's tie-break line: drawn along the seat's path, one point after the other, up to its furthest
// token, where a popup then shows how far the token went; the winner's line blinks before its banner.
class LudoNumberPlayerHomeOffline : public engine::Cloneable<LudoNumberPlayerHomeOffline> {
public:
    static constexpr float PointSeconds = 0.05f;
    static constexpr float BlinkSeconds = 0.2f;
    static constexpr int BlinkLoops = 6;
    static constexpr float PopupGrowSeconds = 0.3f;
    static constexpr float PopupShrinkSeconds = 0.2f;

    // Draws the line through linePoints 0 to endPoint, then shows the away popup of token tokenID with
    // endPoint (on the token's right when isRight) and calls back.
    void AnimateLine(int endPoint, int tokenID, bool isRight, std::function<void()> callback);
    // The line goes white and back BlinkLoops times, BlinkSeconds each, then calls back.
    void BlinkLine(std::function<void()> callback);
    // The line's colour of a corner colour ("red", "green", "yellow", "blue"); white for any other.
    static QColor GetLineColor(const QString& color);
    void ShowAwayPopup(int tokenID, int awayPoint, bool isRight);
    void HideAwayPopup();
    // No line and no popup: a new game starts clean.
    void resetLine();

    // The corner's colour name, and where its path's cells are in the line's space (path index order).
    QString color;
    std::vector<QVector3D> linePoints;
    engine::Ref<engine::LineRenderer> line;
    // The corner's four tokens, and the popup shown beside one of them.
    std::vector<engine::Ref<engine::GameObject>> tokens;
    engine::Ref<engine::GameObject> awayPopup;
    engine::Ref<engine::Text> awayText;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine drawLine(int endPoint, int tokenID, bool isRight, std::function<void()> callback);
    engine::Routine blinkLine(std::function<void()> callback);

    engine::RoutineHandle m_routine;
    int m_drawn{0};
};

} // namespace ludo
