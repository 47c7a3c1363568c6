#include "slots/BoardSearchRoutine.h"

#include "engine/RoutineWaits.h"
#include "slots/SlotBoardSearch.h"

Routine composeBoardOnGameTime(SlotBoardSearch& search, BoardRequest request) {
    search.start(request);
    while (!search.finished()) {
        co_await WaitForNextFrame();
        search.runAttempts(SlotBoardSearch::attemptsPerFrame);
    }
}
