#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <vector>

namespace engine {
class Text;
}

namespace rummy {

struct RummyGameData;

// How a table kind writes its result rows.
struct ResultStyle {
    // What every player but the winner reads: "Dropped" when he dropped, else "Looser"; or one of the two
    // for all of them.
    enum class Others { ByPacked, Dropped, Looser };
    Others others = Others::ByPacked;
    // The last column shows the player's running total (else "0").
    bool showsTotal = false;
};

// The result of a finished game: one row per player of the game ("RESULT_PENAL") with the name, the
// result, the score and the amount won, and the player's groups as a strip of cards; the wild card and
// the next game's countdown below.
class ResultPanel : public engine::Cloneable<ResultPanel> {
public:
    static constexpr int stripSlots = 19;
    static constexpr int hiddenHandBacks = 10;

    // Fills the rows from the finished game, whose flattened_user_cards the table has filled.
    void show(const RummyGameData& game, ResultStyle style = {});
    void hide();
    void setCountdown(const QString& text);
    // One box per column of the rows under header, named and placed as the rows' own ("Text0" to
    // "Text4", "Cards"), for the scene to caption as the column titles.
    static std::vector<engine::GameObject*> addColumnBoxes(engine::GameObject* header);

    // The content of the rows' list.
    engine::Ref<engine::GameObject> rows;
    engine::Ref<engine::GameObject> wildcard;
    engine::Ref<engine::Text> countdown;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::GameObject* addRow();
    static void addCard(engine::GameObject* strip, int slot, const QString& code, int wildRank);
};

} // namespace rummy
