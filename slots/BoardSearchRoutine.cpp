#include "slots/BoardSearchRoutine.h"

#include "engine/scene/RoutineWaits.h"
#include "slots/SlotBoardSearch.h"

namespace slots {

engine::Routine composeBoardOnGameTime(SlotBoardSearch& search, BoardRequest request) {
    search.start(request);
    while (!search.finished()) {
        co_await engine::WaitForNextFrame();
        search.runAttempts(SlotBoardSearch::attemptsPerFrame);
    }
}

} // namespace slots
