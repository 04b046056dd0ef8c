// The legal plays of Πλακωτό and Φεύγα for either side, and the check the
// game makes of the player's clicks against them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/variants/dice_left.h"
#include "engine/variants/play_list.h"

namespace tavli {

// Lists in plays every legal play of side for the throw die1-die2 in the
// state's variant (fevga_plays.h, plakoto_plays.h): whole plays, each with
// the most steps the dice allow, one per position reached. Empty when nothing
// can be played: the turn passes.
// REQUIRES: state.GameVariant is Πλακωτό or Φεύγα; dice 1..6; the position
// sound (BrokenInvariant finds nothing).
void GenerateLegalPlays(const GameState& state, Side side, int die1, int die2, PlayList& plays);

struct PrefixVerdict {
  bool legal = false;                     // the steps, in their order, begin a legal play
  bool complete = false;                  // they are a whole legal play: the turn is over
  DiceLeft diceLeft;                      // when legal: the dice still to play after them
  std::array<std::int8_t, 4> diceUsed{};  // when legal: the die each step played
};

// Whether steps, in this order, begin some legal play of side for the throw
// die1-die2 from turnStart, the position before the first of them: the test
// of the player's clicks, step by step, so a click is accepted exactly when
// the steps clicked so far plus it begin a legal play. A bear-off is a step
// to kOffTheBoard; when it could be played with either die, the smaller die
// that still leads on to a legal play is taken. No steps: legal, and complete
// when nothing can be played. scratch is working storage only.
// REQUIRES: as GenerateLegalPlays.
PrefixVerdict CheckPlayPrefix(const GameState& turnStart, Side side, int die1, int die2,
                              std::span<const Step> steps, PlayList& scratch);

}  // namespace tavli
