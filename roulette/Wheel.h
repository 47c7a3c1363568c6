#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "roulette/PocketLabels.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <functional>
#include <optional>
#include <vector>

namespace roulette {

// The 3D wheel: a disc of 38 sectors lying on the table, turning every physics step. Its shapes are made
// once, in the disc's plane, and the painter turns and projects them; its numbers are pictures.
class Wheel : public engine::Cloneable<Wheel, engine::Renderer> {
public:
    float radius = 3.0f;
    // Degrees a physics step.
    float speed = 0.3f;
    float angle = 0.0f;

    // The world angle of pocket index i now.
    float pocketWorldAngle(int index) const;
    // The angle the wheel is drawn at: angle in steps of ShownStep. The idle turn (speed a physics step,
    // 15 degrees a second) then repaints every third physics step, about 17 times a second and about
    // three pixels at the rim: a pace the eye cannot tell from every frame for a turn this slow, where the
    // repaint of the wheel is most of what the screen costs.
    static constexpr float ShownStep = 0.9f;
    float shownAngle() const;
    // A point on the disc at an angle (degrees) and a distance from its centre.
    QVector3D pointAt(float degrees, float distance) const;

    void render(QPainter& painter, const engine::ScreenProjection& projection) override;

protected:
    void declareFields(engine::FieldList& fields) override;
    void fixedUpdate() override;

private:
    // The pockets in the plane, world units from the centre, at angle 0, with their colours.
    struct Pockets {
        float radius = -1.0f;
        std::vector<QPolygonF> shapes;
        std::vector<QColor> colours;
    };
    // The rim and the hub do not turn: pictures of them below and above the pockets, drawn once per view
    // (where the plane's corners land on a screen of that size).
    struct StillParts {
        QPolygonF corners;
        QSize screen;
        QPoint at;
        QPoint overAt;
        QImage under;
        QImage over;
    };
    const Pockets& pockets();
    const StillParts& stillParts(const QTransform& plane, const QPolygonF& corners, const QSize& screen,
                                 QPainter::RenderHints hints);

    Pockets m_pockets;
    StillParts m_still;
    PocketLabels m_labels;
};

// The ball: its angle on the wheel, its speed and its distance from the centre. It runs round the rim, slows
// once it knows the result and drops into that pocket, then turns with the wheel.
class BallManager : public engine::Cloneable<BallManager, engine::Renderer> {
public:
    static constexpr float StartSpeed = 5.0f, SlowSpeed = 1.5f, SlowSeconds = 5.0f, DropSeconds = 0.6f;

    engine::Ref<Wheel> wheel;
    float ballAngle = 0.0f;
    float angularSpeed = 0.0f;
    float ballRadius = 2.6f;
    bool spinning = false;
    bool stopping = false;
    // The pocket the ball goes to; the result it stands for (-1 is 00).
    std::optional<int> target;
    int res = 0;
    // Called once the ball lies in its pocket.
    std::function<void(int result)> landed;

    void StartSpin();
    // Sends the ball to the winning value's pocket; a value the wheel lacks leaves it running.
    void FindNumber(const QString& winning);

    void render(QPainter& painter, const engine::ScreenProjection& projection) override;

protected:
    void declareFields(engine::FieldList& fields) override;
    void fixedUpdate() override;

private:
    float m_slowing = -1.0f;
    float m_dropping = -1.0f;
    float m_inPocket = -1.0f;
};

} // namespace roulette
