#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <vector>

namespace engine {
class AudioSource;
}

namespace cardtables {

class TeenPattiSocketManager;

// The teen patti deal: each card in turn leaves the dealer spot and glides to its place, a flip sound with
// each (played by source, when set); the moves overlap. When a teen patti deal is over, the table shows the
// blind markers again.
class PattiAnimScript : public engine::Cloneable<PattiAnimScript> {
public:
    void MoveAllCards();
    bool dealing() const { return m_dealing; }

    engine::Ref<engine::GameObject> startPosition;
    std::vector<engine::Ref<engine::GameObject>> endPositions;
    float moveDuration = 1.0f;
    float delayBetweenCards = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> cards;
    QString scenename;
    engine::Ref<TeenPattiSocketManager> tpSocket;
    QString pattiflip;
    engine::Ref<engine::AudioSource> source;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine deal();

    bool m_dealing = false;
};

} // namespace cardtables
