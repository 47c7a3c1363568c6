#pragma once

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "roundtables/RoundTableBuilder.h"

#include <QString>

namespace engine {
class GameObject;
} // namespace engine

namespace roundtables {

struct RoundGame;
class RoundTableManager;

// How every round table's scene opens: its scene data, the canvas with the scene's one connection, and the
// table's controller for game on an object of its own name, asleep until activate(), once the scene has set
// its references.
class RoundTableOpening {
public:
    RoundTableOpening(const char* key, const QString& controllerName, const RoundGame& game);
    RoundTableOpening(const RoundTableOpening&) = delete;
    RoundTableOpening& operator=(const RoundTableOpening&) = delete;

    const core::UiFactory& ui() const { return m_ui; }
    engine::GameObject* canvas() const { return m_canvas; }
    RoundTableManager* table() const { return m_table; }
    RoundTableBuilder& builder() { return m_builder; }
    void activate();

private:
    const core::SceneLayout m_layout;
    const core::UiFactory m_ui;
    engine::GameObject* m_canvas;
    RoundTableManager* m_table;
    RoundTableBuilder m_builder;
};

} // namespace roundtables
