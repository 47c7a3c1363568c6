#pragma once

#include "engine/scene/Routine.h"

namespace slots {

class SlotBoardSearch;
struct BoardRequest;

// Runs a board search on game time: SlotBoardSearch::attemptsPerFrame attempts a frame, so a long search
// never holds up a frame. Await it from the spin's routine and read search.outcome() afterwards; the
// search must outlive the routine (the owning component holds both).
engine::Routine composeBoardOnGameTime(SlotBoardSearch& search, BoardRequest request);

} // namespace slots
