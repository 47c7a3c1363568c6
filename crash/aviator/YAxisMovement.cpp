/*
 * Drives the flight picture from two flags. update polls the controller's gameStart and, while
 * startGame is still false, shows the take-off, which starts the tweens, the animators and both
 * axes' label routines. burstanim raises blasted, which halts both axes, and starts the reset
 * routine. That routine removes the labels, puts back the positions and sprites recorded in start,
 * lowers blasted and finally clears startGame after the countdown, so another take-off can begin.
 */
#include "crash/aviator/YAxisMovement.h"

#include "crash/aviator/AviatorHistory.h"
#include "crash/aviator/AviatorManager.h"
#include "crash/aviator/FlightCurve.h"
#include "crash/aviator/XaxisMovement.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace crash {

// One flag for all instances, so a crash on one axis object stops every axis that reads it.
bool YAxisMovement::blasted = false;

namespace {

// How long the plane takes to climb to the top of the picture.
constexpr float ClimbSeconds = 4.0f;

void setPosition(engine::Component* component, const QVector3D& position) {
    if (component)
        component->transform()->setLocalPosition(position);
}

// A missing component reads as the origin, and setPosition ignores it later, so parts that are not
// wired up need no checks in start or the reset.
QVector3D positionOf(engine::Component* component) {
    return component ? component->transform()->localPosition() : QVector3D();
}

// Along the trail's curve: evenly across, rising with the square of the way flown.
void climb(engine::Transform* transform, const QVector3D& top) {
    // Two tweens, because each direction has its own easing: after 2 of the 4 s the plane is
    // halfway across but a quarter of the way up. They have to agree with FlightTrail::heightAt,
    // or the plane leaves its trail.
    engine::Tweens::localMoveX(transform, top.x(), ClimbSeconds).setEase(engine::Ease::Linear);
    engine::Tweens::localMoveY(transform, top.y(), ClimbSeconds).setEase(engine::Ease::InQuad);
}

void destroyAll(std::vector<engine::Ref<engine::GameObject>>& labels) {
    for (const engine::Ref<engine::GameObject>& label : labels)
        if (label)
            engine::Object::destroy(label.get());
    labels.clear();
}

} // namespace

void YAxisMovement::declareFields(engine::FieldList& fields) {
    engine::Component::declareFields(fields);
    fields.ref("socket", socket);
    fields.ref("history", history);
    fields.ref("xaxis", xaxis);
    fields.ref("obj", obj);
    fields.refs("yaxisobjs", yaxisobjs);
    fields.refs("xaxisobjs", xaxisobjs);
    fields.ref("plane", plane);
    fields.ref("planeimg", planeimg);
    fields.ref("line", line);
    fields.ref("explodefollow", explodefollow);
    fields.ref("blast", blast);
    fields.value("startGame", startGame);
    fields.value("blasted", [] { return blasted; });
    fields.value("seconds", seconds);
}

engine::Image* YAxisMovement::pictureOf(const engine::Ref<engine::Animator>& animator) {
    return animator ? animator->getComponent<engine::Image>() : nullptr;
}

// Records the waiting state before anything flies; the reset returns to these positions and
// sprites after each crash, so changes to them must be made before this runs.
void YAxisMovement::start() {
    blasted = false;
    m_yaxispos = transform()->localPosition();
    m_xaxispos = positionOf(xaxis.get());
    m_planepos = positionOf(planeimg.get());
    m_followobjpos = positionOf(explodefollow.get());
    m_blastobjpos = positionOf(blast.get());
    for (const engine::Ref<engine::Animator>& animator : {planeimg, line, blast, explodefollow})
        if (animator)
            animator->setEnabled(false);
    if (engine::Image* picture = pictureOf(planeimg))
        m_planesprite = picture->sprite();
    if (engine::Image* picture = pictureOf(line))
        m_lineprite = picture->sprite();
    if (engine::Image* picture = pictureOf(explodefollow))
        m_followsprite = picture->sprite();
    if (engine::Image* picture = pictureOf(blast))
        m_blastsprite = picture->sprite();
}

void YAxisMovement::update() {
    // gameStart stays set during the flight, so startGame is what limits this to one take-off per
    // flight.
    if (socket && socket->gameStart && !startGame)
        takeOffPicture();
    if (!shouldMove || blasted)
        return;
    m_scroll.advance(*transform(), 1, speed * engine::Time::deltaTime());
}

void YAxisMovement::takeOffPicture() {
    socket->showWaiting(false);
    startGame = true;
    socket->runMultiplierLabel();
    if (plane)
        plane->gameObject()->setActive(true);
    if (planeimg) {
        planeimg->setEnabled(true);
        planeimg->play(QStringLiteral("RocketFly"));
        climb(planeimg->transform(), flightTop);
    }
    if (line) {
        line->gameObject()->setActive(true);
        line->setEnabled(true);
        line->setSpeed(1.0f);
        line->play(QStringLiteral("lineanim"));
    }
    if (explodefollow) {
        explodefollow->setEnabled(true);
        explodefollow->setSpeed(1.0f);
        explodefollow->play(QStringLiteral("follow"));
        climb(explodefollow->transform(), flightTop);
    }
    // The burst animation is chosen here but kept hidden and switched off; burstanim only shows
    // and enables it, without a play call of its own.
    if (blast) {
        blast->setEnabled(false);
        blast->play(QStringLiteral("blastanim"));
        blast->gameObject()->setActive(false);
    }
    startRoutine(labels());
    if (xaxis)
        xaxis->startLabels();
}

// Adds a label at once and then one every 2.5 s. The counters step first, so a flight starts with
// "2.0x" at y 50, followed by "2.2x" at 125.
engine::Routine YAxisMovement::labels() {
    while (!blasted && obj) {
        amount += 0.2;
        yaxis += 75;
        engine::Text* label = instantiate(*obj, gameObject());
        label->gameObject()->setActive(true);
        label->transform()->setLocalPosition(QVector3D(-27.0f, float(yaxis), 0.0f));
        label->setText(FlightCurve::axisLabel(amount));
        yaxisobjs.push_back(label->gameObject());
        co_await engine::WaitForSeconds(2.5f);
    }
}

// Time labels are kept here so that one reset clears both axes.
void YAxisMovement::keepTimeLabel(engine::GameObject* label) {
    xaxisobjs.push_back(label);
}

// Order matters: blasted goes up first to stop the axes, the motion is halted next, and only then
// is the burst placed and the reset started.
void YAxisMovement::burstanim() {
    blasted = true;
    if (planeimg) {
        // Disabling the animator does not end the climb, which is a separate tween on the
        // transform and would carry on moving the plane.
        engine::Tweens::kill(planeimg->transform());
        planeimg->setEnabled(false);
    }
    if (plane)
        plane->gameObject()->setActive(false);
    if (line) {
        line->setEnabled(false);
        line->setSpeed(0.0f);
    }
    if (explodefollow) {
        engine::Tweens::kill(explodefollow->transform());
        explodefollow->setSpeed(0.0f);
        explodefollow->setEnabled(false);
    }
    if (blast) {
        // The tip marker has stopped by now, so its position is where the flight ended.
        setPosition(blast.get(), positionOf(explodefollow.get()));
        blast->gameObject()->setActive(true);
        blast->setEnabled(true);
    }
    startRoutine(reseteverything());
}

// Runs across many frames: history requests at once, the picture's restoration after 2.3 s, then
// the countdown before the next flight is allowed.
engine::Routine YAxisMovement::reseteverything() {
    if (history) {
        history->getBlastHistory();
        history->getGameHistory();
        history->getMyGameHistory();
    }
    co_await engine::WaitForSeconds(2.3f);
    if (socket && socket->amount && socket->amount->gameObject()->parent())
        socket->amount->gameObject()->parent()->setActive(false);
    if (socket)
        socket->showWaiting(true);
    destroyAll(yaxisobjs);
    destroyAll(xaxisobjs);
    // Each flight's labels start again from the first ones.
    yaxis = StartYaxis;
    amount = StartAmount;
    if (xaxis)
        xaxis->resetCounters();
    // The scroll needs no reset of its own: AxisScroll sees that the transform was moved and
    // counts from the new position.
    transform()->setLocalPosition(m_yaxispos);
    setPosition(xaxis.get(), m_xaxispos);
    setPosition(planeimg.get(), m_planepos);
    setPosition(explodefollow.get(), m_followobjpos);
    setPosition(blast.get(), m_blastobjpos);
    // Moving the parts back is not enough, since their images may still hold an animation's frame;
    // the sprites from start are put back as well.
    if (engine::Image* picture = pictureOf(planeimg))
        picture->setSprite(m_planesprite);
    if (engine::Image* picture = pictureOf(line))
        picture->setSprite(m_lineprite);
    if (engine::Image* picture = pictureOf(explodefollow))
        picture->setSprite(m_followsprite);
    if (engine::Image* picture = pictureOf(blast))
        picture->setSprite(m_blastsprite);
    if (line)
        line->gameObject()->setActive(false);
    if (blast)
        blast->gameObject()->setActive(false);
    // Lowered only once labels, counters and positions are restored, because from here on both
    // axes may scroll again.
    blasted = false;
    if (!socket)
        co_return;
    // One less than the controller's time: "10" gives 9, which is waited out as nine steps of 0.99
    // s, about 8.9 s. A time of 1 or less skips the loop.
    seconds = int(socket->time.toDouble()) - 1;
    socket->showCountdown(seconds);
    // Must be cleared while startGame is still true. If startGame fell first, the next update
    // would find the old gameStart and take off again.
    socket->gameStart = false;
    while (seconds >= 1) {
        co_await engine::WaitForSeconds(0.99f);
        --seconds;
    }
    // Re-arms the picture, so a gameStart that arrived during the countdown is acted on at the
    // next update.
    startGame = false;
}

} // namespace crash
