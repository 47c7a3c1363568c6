#pragma once

#include "crash/aviator/AxisScroll.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <QVector3D>

#include <vector>

namespace crash {

class AviatorHistory;
class AviatorManager;
class XaxisMovement;

// The crash game's flight picture and its multiplier axis. The take-off picture starts itself on the first
// frame in which the controller's flight has started and this flight's picture has not; the crash
// (burstanim) freezes the trail, bursts at its tip and runs the reset: the three history lists are asked
// again, the picture returns to its waiting state 2.3 s later and re-arms once the countdown it saw has run.
//
// waiting -> flying (take-off picture) -> crashed (burstanim, 2.3 s) -> re-arming -> waiting.
class YAxisMovement : public engine::Cloneable<YAxisMovement> {
public:
    static constexpr int StartYaxis = -25;
    static constexpr double StartAmount = 1.8;
    // Set at a crash, for both axes: they stop scrolling and adding labels.
    static bool blasted;

    void burstanim();
    // Adds a time-axis label to the labels this axis keeps.
    void keepTimeLabel(engine::GameObject* label);

    engine::Ref<AviatorManager> socket;
    engine::Ref<AviatorHistory> history;
    engine::Ref<XaxisMovement> xaxis;
    float speed = 5.0f;
    bool shouldMove = true;
    engine::Ref<engine::Text> obj;
    int yaxis = StartYaxis;
    double amount = StartAmount;
    std::vector<engine::Ref<engine::GameObject>> yaxisobjs;
    std::vector<engine::Ref<engine::GameObject>> xaxisobjs;
    // The plane, its trail, the trail's tip marker and the burst, each a picture with an animator.
    engine::Ref<engine::Image> plane;
    engine::Ref<engine::Animator> planeimg;
    engine::Ref<engine::Animator> line;
    engine::Ref<engine::Animator> explodefollow;
    engine::Ref<engine::Animator> blast;
    // Where the plane and the tip marker fly to during a flight.
    QVector3D flightTop;
    bool startGame = false;
    int seconds = 0;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void takeOffPicture();
    engine::Routine labels();
    engine::Routine reseteverything();
    static engine::Image* pictureOf(const engine::Ref<engine::Animator>& animator);

    AxisScroll m_scroll;
    QVector3D m_yaxispos;
    QVector3D m_xaxispos;
    QVector3D m_planepos;
    QVector3D m_followobjpos;
    QVector3D m_blastobjpos;
    // The pictures the reset restores.
    engine::Sprite m_planesprite;
    engine::Sprite m_lineprite;
    engine::Sprite m_followsprite;
    engine::Sprite m_blastsprite;
};

} // namespace crash
