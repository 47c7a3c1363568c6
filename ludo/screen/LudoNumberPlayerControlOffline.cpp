/*
 * Turns plain numbers into what a player place shows: pips for a dice value, a fill and colour for
 * the turn ring, switched-on marks for missed turns. The three show methods don't depend on each
 * other and keep no state, so they can be called in any order and repeated. A reference that isn't
 * set is skipped rather than treated as an error.
 */
#include "ludo/screen/LudoNumberPlayerControlOffline.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>

namespace ludo {

namespace {

// Which of the seven pips (top-left, top-right, middle-left, centre, middle-right, bottom-left,
// bottom-right) a face shows.
constexpr std::array<std::array<bool, 7>, 7> Faces{{
    {false, false, false, false, false, false, false},
    {false, false, false, true, false, false, false},
    {true, false, false, false, false, false, true},
    {true, false, false, true, false, false, true},
    {true, true, false, false, false, true, true},
    {true, true, false, true, false, true, true},
    {true, true, true, false, true, true, true},
}};

constexpr float RedBelow = 0.3f;

} // namespace

void LudoNumberPlayerControlOffline::showDiceFace(int value) {
    // Any value outside 1 to 6 uses row 0, which has no pips, so a 9 or a -1 blanks the dice
    // instead of reading past the table.
    const auto& face = Faces[value >= 1 && value <= 6 ? value : 0];
    for (std::size_t pip = 0; pip < dicePips.size() && pip < face.size(); ++pip)
        if (dicePips[pip])
            dicePips[pip]->setActive(face[pip]);
}

void LudoNumberPlayerControlOffline::showRing(float fill) {
    if (!timeImage)
        return;
    // An empty ring is hidden altogether, so red is seen only above 0 and up to 0.3 inclusive:
    // 0.25 is red, 0.5 is green.
    timeImage->gameObject()->setActive(fill > 0.0f);
    timeImage->setFillAmount(fill);
    timeImage->setColor(fill <= RedBelow ? QColor(255, 0, 0) : QColor(0, 255, 0));
}

void LudoNumberPlayerControlOffline::showLives(int count) {
    // Marks light up from the front: with three marks and a count of 2, marks 0 and 1 show and
    // mark 2 hides.
    for (int mark = 0; mark < int(lives.size()); ++mark)
        if (lives[mark])
            lives[mark]->setActive(mark < count);
}

void LudoNumberPlayerControlOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("SeatIndex", SeatIndex);
    fields.ref("userName", userName);
    fields.ref("scoreText", scoreText);
    fields.ref("scoreBox", scoreBox);
    fields.ref("smallRoundImage", smallRoundImage);
    fields.ref("timeImage", timeImage);
    fields.ref("turnProfileBlink", turnProfileBlink);
    fields.ref("dice", dice);
    fields.refs("dicePips", dicePips);
    fields.ref("diceNumber", diceNumber);
    fields.ref("diceNumberText", diceNumberText);
    fields.ref("quorvalLogo", quorvalLogo);
    fields.refs("coockieMovementList", coockieMovementList);
    fields.refs("rings", rings);
    fields.refs("lives", lives);
    fields.ref("leaveTableImage", leaveTableImage);
}

} // namespace ludo
