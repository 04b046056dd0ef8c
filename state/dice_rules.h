#pragma once

#include "state/game_state.h"

namespace tavli {

// Doubles thrown while the computer waits on the bar (and is not bearing
// off) are played as an ordinary throw: the first die drops by one, and a
// first die of 1 becomes 3. So 6-6 is played as 5-6 and 1-1 as 3-1. The rule
// holds for either side's throw.
inline void ApplyBarDoublesRule(GameState& state) {
  if (state.Die1 != state.Die2 || state.ComputerBar <= 0 || state.ComputerBearing != 0) return;
  if (state.Die1 > 1) --state.Die1;
  if (state.Die1 == 1) state.Die1 = 3;
}

}  // namespace tavli
