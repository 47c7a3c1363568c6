#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

#include <vector>

namespace wallet {

class ShowQRForAgent;

// The payment agents assigned to the player, listed each time the panel shows; a tap on one opens its
// panel to pay to its QR code and send the proof.
class ViaAgent : public engine::Cloneable<ViaAgent> {
public:
    // Set by the scene.
    engine::Ref<engine::GameObject> NoAgentFound;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::Button> rowTemplate;
    engine::Ref<ShowQRForAgent> showQRForAgent;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine loadAgents(int visit);

    std::vector<engine::Ref<engine::GameObject>> agnetlist;
    int m_visit = 0;
};

} // namespace wallet
