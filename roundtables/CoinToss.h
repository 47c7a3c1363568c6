#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

#include <QString>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace roundtables {

// The head and tail table's coin: while betting closes it rests; then it is tossed and lands on the round's
// side ("0" head, "1" tail), which rests in view until the next toss.
class CoinToss : public engine::Cloneable<CoinToss> {
public:
    static constexpr float closeSeconds = 2.0f;
    static constexpr float tossSeconds = 3.0f;

    // The tumbling coin, and the two resting sides.
    engine::Ref<engine::Image> tossCoin;
    engine::Ref<engine::GameObject> headCoin;
    engine::Ref<engine::GameObject> tailCoin;

    // Tosses the coin onto winning; any other value than "0" or "1" is logged and tosses nothing.
    void present(const QString& winning);
    // The side resting in view: "0", "1", or empty while the coin is in the air.
    QString restingSide() const { return m_resting; }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine diplaywinanim(bool head);
    void rest(const QString& side);

    QString m_resting = QStringLiteral("0");
    engine::RoutineHandle m_toss;
};

} // namespace roundtables
