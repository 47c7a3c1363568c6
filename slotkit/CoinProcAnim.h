#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QVector2D>

#include <vector>

namespace engine {
class GameObject;
}

namespace slotkit {

// A coin fountain: each jump throws coinsCount coins from the templates out of a spread of radius around
// its centre; each waits a random delay up to maxDelay, then flies for lifeTime seconds from its start p0
// with a start velocity v between V01 and V02, at p0 + v t + g t^2 / 2 (g = gravity on the vertical
// axis), one step per frame, and is destroyed.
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

    void Jump();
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
    };

    std::vector<Coin> m_coinsL;
    float m_autoJumpIn = -1.0f;
};

} // namespace slotkit
