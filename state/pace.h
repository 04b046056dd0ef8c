// The short waits that pace the game. Only their feel matters; the scripted
// screen of the tests takes no time over them.
#pragma once

#include <chrono>

namespace tavli {

using std::chrono::milliseconds;

// Before the computer's throw, once, twice or three times.
inline constexpr milliseconds kThrowPauseUnit{10};
// Between setting up a new game and the opening roll.
inline constexpr milliseconds kOpeningPause{80};
// While a computer step shows its marks, when no sound paces it.
inline constexpr milliseconds kMarkPause{60};
// While the player drinks instant coffee or wine.
inline constexpr milliseconds kDrinkPause{40};

}  // namespace tavli
