/*
 * Plays a timed coin toss that ends on a side known beforehand. present checks the side and starts
 * diplaywinanim in place of a running toss; the routine waits, hides the resting sides, tumbles
 * tossCoin frame by frame and hands over to rest. rest keeps m_resting and the two resting objects
 * in step, so changes of side go through it.
 */
#include "roundtables/CoinToss.h"

#include "core/audio/AudioManager.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "roundtables/Log.h"
#include "roundtables/WheelArt.h"

#include <cmath>
#include <numbers>

namespace roundtables {

namespace {

// Half turns a second while the coin is in the air.
constexpr float Flips = 6.0f;

} // namespace

void CoinToss::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("tossCoin", tossCoin);
    fields.ref("headCoin", headCoin);
    fields.ref("tailCoin", tailCoin);
    fields.value("restingSide", m_resting);
}

void CoinToss::present(const QString& winning) {
    if (winning != QLatin1String("0") && winning != QLatin1String("1")) {
        qCWarning(lcRoundtables).noquote() << "a coin side" << winning << "is not tossed";
        return;
    }
    stopRoutine(m_toss);
    m_toss = startRoutine(diplaywinanim(winning == QLatin1String("0")));
}

engine::Routine CoinToss::diplaywinanim(bool head) {
    co_await engine::WaitForSeconds(closeSeconds);
    // An empty side matches neither "0" nor "1", so both resting coins are hidden while the toss
    // runs.
    rest(QString());
    if (tossCoin)
        tossCoin->gameObject()->setActive(true);
    if (auto* audio = core::AudioManager::instance())
        audio->playCoinFlipSound();
    const engine::Sprite heads = WheelArt::coinSide(true);
    const engine::Sprite tails = WheelArt::coinSide(false);
    // The coin turns about its width: the face that shows flips at each edge-on moment; it lands face up on
    // the winning side, so the number of half turns is even for a head.
    for (float t = 0; t < tossSeconds && tossCoin; t += engine::Time::deltaTime()) {
        // Runs from 0 to 12 for a head and from 1 to 13 for a tail, so the count ends even or odd
        // to suit the side.
        const float turns = t / tossSeconds * Flips * 2.0f + (head ? 0.0f : 1.0f);
        const float squash = float(std::abs(std::cos(turns * std::numbers::pi_v<float>)));
        // Adding 0.5 moves the change of face to turns of 0.5, 1.5 and so on, where the cosine is
        // 0 and the coin is seen edge-on.
        const bool headUp = int(std::floor(turns + 0.5f)) % 2 == 0;
        tossCoin->setSprite(headUp ? heads : tails);
        // The height never drops below 0.05, which keeps a thin edge in view.
        tossCoin->transform()->setLocalScale(QVector3D(1.0f, std::max(squash, 0.05f), 1.0f));
        // Half a sine wave: the coin rises from 0 to 60 at 1.5 seconds and comes back down.
        const float lift = std::sin(t / tossSeconds * std::numbers::pi_v<float>) * 60.0f;
        tossCoin->transform()->setLocalPosition(QVector3D(0, lift, 0));
        co_await engine::WaitForNextFrame();
    }
    if (tossCoin)
        tossCoin->gameObject()->setActive(false);
    rest(head ? QStringLiteral("0") : QStringLiteral("1"));
}

void CoinToss::rest(const QString& side) {
    m_resting = side;
    if (headCoin)
        headCoin->setActive(side == QLatin1String("0"));
    if (tailCoin)
        tailCoin->setActive(side == QLatin1String("1"));
}

} // namespace roundtables
