#pragma once

#include "core/build/UiFactory.h"

#include <QString>
#include <QStringList>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace roundtables {

class CardReveal;
class RoundTableManager;

// The parts every timed-round table scene has, built onto its controller: the player's bar with the back
// control and the switches, the timer, the chips, the seats, the crowd, the banner, the deck and dealing
// slots, the card objects and the history strip. A table's own scene adds its betting areas.
class RoundTableBuilder {
public:
    RoundTableBuilder(const core::UiFactory& ui, engine::GameObject* canvas, RoundTableManager* table)
        : m_ui(ui), m_canvas(canvas), m_table(table) {}

    void playerBar();
    // The seconds on a disc (unless the scene draws its own), and before them the phase they count.
    void timer(bool disc = true);
    void chips(const QList<int>& values);
    void seats(int count);
    void crowd();
    void banner();
    void cards(int slots);
    // Only the card pictures, for a table that shows its draw in fixed places.
    void cardFaces();
    // The card pictures and the face-down places of a drawn hand, in the draw's order, turned up to the
    // round's cards at each round's end.
    void revealedHand(const QStringList& placeNames);
    void history(int entries, const QStringList& optionColours);
    // A betting area for option code (in the game's option order): a button with its title and, with
    // totals, the labels of the table's and the player's stakes on it.
    void area(const QString& name, const QString& code, bool totals = true);
    void historyPanel(const QStringList& optionNames);
    // The felt goes under the table, every button plays the click; the overlays go last so they draw over
    // the table.
    void finish();

private:
    void felt();
    // Names an amount: a caption at the left of its row, the amount in the rest, where the row is wide
    // enough for both.
    void nameAmount(engine::Text* amount, const QString& text) const;
    engine::Button* button(engine::GameObject* parent, const QString& name,
                           std::function<void()> onClick) const;

    const core::UiFactory& m_ui;
    engine::GameObject* m_canvas;
    RoundTableManager* m_table;
};

} // namespace roundtables
