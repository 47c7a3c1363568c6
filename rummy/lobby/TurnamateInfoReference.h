#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "rummy/lobby/TournamentRecords.h"

namespace engine {
class Text;
}

namespace rummy {

// The information panel's heading texts: start date, fee, prize and the most players.
class TurnamateInfoReference : public engine::Cloneable<TurnamateInfoReference> {
public:
    // A start date that is not "yyyy-MM-dd" leaves the other texts as they were.
    void SetText(const TournamentInfo& tournament);

    engine::Ref<engine::Text> StartDate, RegistrationFee, WinAmout, MaximumPlayer;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace rummy
