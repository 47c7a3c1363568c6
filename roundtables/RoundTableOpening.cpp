/*
 * Opens a table scene in two steps. The constructor loads the layout, takes the canvas, puts
 * connection and controller on it and gives canvas and controller to the builder; activate() then
 * wakes the controller.
 */
#include "roundtables/RoundTableOpening.h"

#include "core/network/SocketConnection.h"
#include "engine/scene/GameObject.h"
#include "roundtables/RoundTableManager.h"

namespace roundtables {

namespace {

RoundTableManager* sleepingTable(engine::GameObject* canvas, const QString& name, const RoundGame& game) {
    auto* connection = canvas->addComponent<core::SocketConnection>();
    engine::GameObject* controller =
        engine::GameObject::create(name, canvas, engine::GameObject::TransformKind::Rect);
    // Put to sleep before the component is added, so the controller cannot start while game and
    // connection are still unset.
    controller->setActive(false);
    auto* table = controller->addComponent<RoundTableManager>();
    table->game = &game;
    table->connection = connection;
    return table;
}

} // namespace

// Each member is made from the ones before it, so their declaration order matters.
RoundTableOpening::RoundTableOpening(const char* key, const QString& controllerName, const RoundGame& game)
    : m_layout(core::SceneLayout::load(QString::fromLatin1(key))), m_ui(m_layout),
      m_canvas(m_ui.canvas(QStringLiteral("Canvas"))), m_table(sleepingTable(m_canvas, controllerName, game)),
      m_builder(m_ui, m_canvas, m_table) {}

void RoundTableOpening::activate() {
    m_table->gameObject()->setActive(true);
}

} // namespace roundtables
