#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"
#include "slotkit/EaseAnim.h"

#include <QVector2D>

#include <vector>

namespace engine {
class GameObject;
}

namespace slotkit {

// A coin fountain: each jump throws coinsCount coins from the templates out of a spread of radius around
// its centre; each waits a random delay up to maxDelay, then flies for lifeTime seconds from its start p0
// with a start velocity v between V01 and V02, at p0 + v t + g t^2 / 2 (g = gravity on the vertical
// axis), one step per frame, and is destroyed. MoveToTarget sends coinsCount coins from the centre to the
// target instead, each after its own delay and with a small random offset on the way.
class CoinProcAnim : public engine::Cloneable<CoinProcAnim> {
public:
    float coinScale = 1.0f;
    int coinsCount = 12;
    float maxDelay = 0.3f;
    float gravity = -900.0f;
    float lifeTime = 1.2f;
    QVector2D V01{-220.0f, 420.0f};
    QVector2D V02{220.0f, 620.0f};
    std::vector<engine::Ref<engine::GameObject>> coinPrefab;
    float radius = 10.0f;
    // Jumps by itself autoJumpdelay seconds after it starts.
    bool autoJump = false;
    float autoJumpdelay = 0.0f;
    engine::Ref<engine::GameObject> target;
    float moveTime = 0.8f;
    // The largest sideways offset of a coin's path, at its middle.
    QVector2D maxOffset{60.0f, 60.0f};
    // A coin's flight lasts moveTime x (1 + up to randomSpeed).
    float randomSpeed = 0.3f;
    EaseAnim ease = EaseAnim::EaseInOutQuad;
    engine::Listeners<> StartMoveEvent;
    engine::Listeners<> EndMoveEvent;
    engine::Listeners<engine::GameObject*> StartMoveEachEvent;
    engine::Listeners<engine::GameObject*> EndMoveEachEvent;

    void Jump();
    // Nothing without a target or a coin template.
    void MoveToTarget();
    // The coins thrown and not yet destroyed.
    int coinsInFlight() const { return int(m_coinsL.size()); }

protected:
    void declareFields(engine::FieldList& fields) override;
    void onCopied(const engine::ObjectMap& copies) override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    struct Coin {
        engine::Ref<engine::GameObject> object;
        QVector2D p0;
        QVector2D v;
        float delay = 0.0f;
        float t = 0.0f;
        // A coin on its way to the target: world positions of its start, its end and its path's bend.
        bool moving = false;
        QVector3D from;
        QVector3D to;
        QVector3D bend;
        float duration = 0.0f;
    };

    // One frame of a coin on its way; false once it has arrived and is destroyed.
    bool moveStep(Coin& coin);

    std::vector<Coin> m_coinsL;
    float m_autoJumpIn = -1.0f;
    int m_moving = 0;
};

} // namespace slotkit
