#pragma once

namespace core {
class UiFactory;
}

namespace ludo {

class LudoNumberGsNewOffline;

// Gives every token of screen's places its away popups (CoockieMovementOffline), hidden.
void buildAwayPopups(const core::UiFactory& ui, LudoNumberGsNewOffline* screen);

} // namespace ludo
