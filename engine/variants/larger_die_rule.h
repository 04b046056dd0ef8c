#pragma once

#include <algorithm>

#include "engine/variants/dice_left.h"
#include "engine/variants/play_list.h"

namespace tavli {

// When only one die of an ordinary throw can be played, the larger one must
// be played when it can: the one-step plays of the smaller die go then.
inline void ApplyLargerDieRule(const DiceLeft& dice, PlayList& plays) {
  if (dice.Doubles() || dice.count != 2 || plays.StepsPerPlay() != 1) return;
  const int larger = dice.values[1];
  auto playsLarger = [&](const VariantPlay& play) { return play.dice[0] == larger; };
  if (std::any_of(plays.begin(), plays.end(), playsLarger)) plays.Keep(playsLarger);
}

}  // namespace tavli
