#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

#include <QColor>
#include <QString>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace rummy {

class ChaalTable;

// A seat's turn timer: a slider, a ring around the seat and a seconds text showing how long the player
// whose turn it is has left. The seconds come from the table (the server's timer event); the timer only shows
// them, colours the fill by what is left, ticks on the user's own turn, and tells the table when a turn it
// showed ends.
class ChaalSlider : public engine::Cloneable<ChaalSlider> {
public:
    static constexpr float totalSeconds = 30.0f;
    // Seconds before the timer shows: a game's first turn waits for the deal.
    static constexpr float firstTurnDelay = 5.0f;
    static constexpr float turnDelay = 1.0f;
    // The ticking starts on the user's turn at this many seconds left.
    static constexpr int tickingFrom = 15;

    // The fill for t seconds left: (30 - t) / 30, clamped to 0..1.
    static float sliderValue(int secondsLeft);
    // Green at 16 s or more, yellow from 6 to 15 s, red below 6 s.
    static QColor fillColour(int secondsLeft);

    void setTable(ChaalTable* table, engine::Component* owner);
    void startChaal();
    // Ends the turn: hides the timer and, when it was running, tells the table.
    void stopChaal();
    // A new game: stops without telling the table and forgets that it ran.
    void resetForNewGame();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> timertext;
    engine::Ref<engine::Image> sliderimage;
    // A filled radial image around the seat that runs down with the seconds, coloured as the fill.
    engine::Ref<engine::Image> ring;
    QString id;
    float totalTime = totalSeconds;
    int timer = 0;
    bool ischaal = false;
    // The timer was started in this game.
    bool start = false;
    bool begin = false;
    // A card back flies to the pile when this (opponent's) turn ends.
    bool animatedchaalovercard = false;
    bool showhelp = false;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine run();
    void updateTimer();
    void resetChaal(bool tellTable);
    void show(bool shown);
    ChaalTable* table() const;
    void stopTicking();

    engine::Ref<engine::Component> m_tableOwner;
    ChaalTable* m_table = nullptr;
    engine::RoutineHandle m_run;
    bool m_ticking = false;
};

} // namespace rummy
