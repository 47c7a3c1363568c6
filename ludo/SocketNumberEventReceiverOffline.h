#pragma once

#include "engine/scene/Cloneable.h"
#include "ludo/LudoTable.h"
#include "ludo/StoredLudoPreferences.h"

#include <memory>

namespace ludo {

// The local table of the Ludo scene: a LudoTable stepped every frame by the engine's scaled delta time,
// drawing from the shared random source and settling into the client's preference store. The scene
// builder gives the settings and wires the screen as the table's listener; the shell starts games on it.
class SocketNumberEventReceiverOffline : public engine::Cloneable<SocketNumberEventReceiverOffline> {
public:
    explicit SocketNumberEventReceiverOffline(ludo::LudoTableSettings settings = {});
    // A copy has the same settings and a table of its own, with no game.
    SocketNumberEventReceiverOffline(const SocketNumberEventReceiverOffline& other);

    ludo::LudoTable& table() { return *m_table; }
    const ludo::LudoTableSettings& settings() const { return m_settings; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;

private:
    ludo::LudoTableSettings m_settings;
    ludo::StoredLudoPreferences m_preferences;
    std::unique_ptr<ludo::LudoTable> m_table;
};

} // namespace ludo
