#pragma once

namespace slotkit {

// Which jackpot a spin won.
enum class JackPotType { None = 0, Mini = 1, Maxi = 2, Mega = 3 };

// How a jackpot grows each spin: by a constant, or by a percentage of its start amount.
enum class JackPotIncType { Const = 0, Percent = 1 };

// How the winning lines are shown: all at once, one after another, or only their symbols.
enum class WinLineFlashing { All = 0, Sequenced = 1, None = 2 };

} // namespace slotkit
