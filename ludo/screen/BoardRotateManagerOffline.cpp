/*
 * Rotates the board in quarter turns and moves the players' panels to match. start() records where
 * the panels stand, then apply() sets rotations and positions from those records and the static
 * turn count. Because apply() works from the unturned layout and not from the current one,
 * repeating it does not add up, and a newly started screen takes on the turn already chosen.
 */
#include "ludo/screen/BoardRotateManagerOffline.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include <QQuaternion>

namespace ludo {

namespace {

QQuaternion aboutZ(float degrees) {
    return QQuaternion::fromAxisAndAngle(0, 0, 1, degrees);
}

} // namespace

// Position 3 after two turns stands at (3 + 2) % 4 = 1, the top left. The second modulo keeps
// negative input within 0 to 3.
int BoardRotateManagerOffline::placeOfPosition(int position, int quarterTurns) {
    return ((position + quarterTurns) % 4 + 4) % 4;
}

void BoardRotateManagerOffline::start() {
    // The positions must be read before apply() moves the panels, or a turned layout would be
    // recorded as the default. A missing panel still adds an entry, so the indices stay in step
    // with panels.
    for (int position = 0; position < 4; ++position) {
        m_defaultPositions[position].clear();
        for (const auto& panel : panels[position])
            m_defaultPositions[position].push_back(panel ? panel->rectTransform()->anchoredPosition()
                                                         : QVector2D());
    }
    apply();
}

void BoardRotateManagerOffline::ClickOnRotateBtn() {
    s_quarterTurns = (s_quarterTurns + 1) % 4;
    apply();
}

void BoardRotateManagerOffline::apply() {
    const float degrees = -90.0f * float(s_quarterTurns);
    if (board)
        board->transform()->setLocalRotation(aboutZ(degrees));
    // Tokens are children of the board, so the opposite angle cancels its rotation and keeps them
    // upright.
    for (const auto& token : allPlayerTokens)
        if (token)
            token->transform()->setLocalRotation(aboutZ(-degrees));
    for (int position = 0; position < 4; ++position) {
        const int place = placeOfPosition(position, s_quarterTurns);
        // Panel i takes the recorded spot of panel i at the target place, so each position should
        // list its panels in the same order. A panel with no counterpart there stays where it is.
        for (std::size_t i = 0; i < panels[position].size(); ++i)
            if (engine::GameObject* panel = panels[position][i].get();
                panel && i < m_defaultPositions[place].size())
                panel->rectTransform()->setAnchoredPosition(m_defaultPositions[place][i]);
    }
}

void BoardRotateManagerOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("board", board);
    fields.refs("allPlayerTokens", allPlayerTokens);
    static const char* const keys[] = {"panels0", "panels1", "panels2", "panels3"};
    for (int position = 0; position < 4; ++position)
        fields.refs(keys[position], panels[position]);
    fields.value("quarterTurns", s_quarterTurns);
}

} // namespace ludo
