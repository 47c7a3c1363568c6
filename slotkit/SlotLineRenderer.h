#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

class QSizeF;

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace slotkit {

class LineBehavior;
class LineCreator;
class LinesController;
class RayCaster;

// Draws one pay line through its row markers; made by the line from the lines controller's template.
// The kinds draw it as dots or as a solid stroke; both flash and burn on the kit's tweens.
class SlotLineRenderer : public engine::Cloneable<SlotLineRenderer> {
public:
    static inline int AddSortingOrder = 0;
    // 1 .. 10, then 0.
    static int GetNextAddSortingOrder();

    engine::Ref<LinesController> linesController;
    engine::Ref<LineBehavior> lineBehavior;
    std::vector<engine::Ref<RayCaster>> rayCasters;
    engine::Ref<LineCreator> lineCreator;

    virtual void Create(LinesController* controller, LineBehavior* line);
    virtual void LineFlashing(bool flashing);
    virtual void LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack);
    virtual void SetLineVisible(bool visible);

    // The line's points in the renderer's space: the line's enabled creator's, else one per marker.
    std::vector<QPointF> linePoints() const;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onDestroy() override;

    // A picture of the line under the renderer, centred at `at` and turned by degrees; taps go through it.
    engine::GameObject* piece(const QString& name, const QPointF& at, const QSizeF& size, float degrees,
                              const engine::Sprite& sprite, const QColor& color);
    // A stroke piece from one point to the next, width wide and longer by overhang.
    engine::GameObject* segment(const QPointF& from, const QPointF& to, float width, float overhang,
                                const engine::Sprite& sprite, const QColor& color);
    // Starts a burn: the line hides and a burn under way stops at its next step. Without burn that is all:
    // completeCallBack runs at once and false comes back.
    bool startBurn(bool burn, const std::function<void()>& completeCallBack);

    bool m_burnCancel = false;
    // Counts the burns: a step of an earlier one finds it changed and stops.
    int m_burnId = 0;
};

// The line as dots dotDistance apart along each segment.
class DotLineRenderer : public engine::Cloneable<DotLineRenderer, SlotLineRenderer> {
public:
    float dotDistance = 24.0f;
    float dotSize = 10.0f;
    QColor color{255, 214, 64};

    void Create(LinesController* controller, LineBehavior* line) override;
    void LineFlashing(bool flashing) override;
    void LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack) override;
    void SetLineVisible(bool visible) override;
    int dotCount() const { return int(m_rend.size()); }

    // Dots per segment of length L: 2 below dotDistance, else L / dotDistance + 1 (halves to even).
    static int dotsOnSegment(float length, float dotDistance);

private:
    void burnStep(int pass, int index, std::function<void()> done);

    std::vector<engine::Ref<engine::GameObject>> m_rend;
    std::vector<QColor> m_colors;
};

// The line as a stroke of width through the points.
class SolidLineRenderer : public engine::Cloneable<SolidLineRenderer, SlotLineRenderer> {
public:
    float width = 8.0f;
    QColor color{255, 214, 64};

    void Create(LinesController* controller, LineBehavior* line) override;
    void LineFlashing(bool flashing) override;
    void LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack) override;
    void SetLineVisible(bool visible) override;

protected:
    // The drawn pieces: they flash, burn and hide together.
    std::vector<engine::Ref<engine::GameObject>> m_rend;
};

} // namespace slotkit
