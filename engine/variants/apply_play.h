// Playing steps of Πλακωτό and Φεύγα on the board, for the player's clicks
// and the computer's chosen play alike, and the end of a game.
#pragma once

#include "engine/variants/play_list.h"

namespace tavli {

struct GameResult {
  i16 winner = 0;  // 0 while the game goes on, else the winner's cell code (= its GamePhase)
  i16 kind = 0;    // 1 a single game, 2 a double
};

// The result the position shows: a side with all fifteen borne off has won,
// double when the loser has borne off none; in Πλακωτό a pinned mother (a
// checker pinned on its own side's starting point, which it never left) ends
// the game as a double win of the pinner.
GameResult VariantGameResult(const GameState& state);

struct StepOutcome {
  bool pinned = false;        // the checker landed on a lone opposing checker and pins it
  bool pinnedMother = false;  // that checker is the opponent's mother: the game is won
  bool freed = false;         // it was the last pinner on its point: the pinned checker is free
  bool boreOff = false;
  GameResult result;  // the game ended with this step
};

// Plays one step of side: the top checker of step.from goes onto step.to
// (over a lone opposing checker, pinning it) or to the side's borne-off count.
// When the step ends the game, GamePhase becomes the winner's.
// REQUIRES: the step is legal for side now (CheckPlayPrefix said so).
StepOutcome ApplyVariantStep(GameState& state, Side side, Step step);

struct PlayOutcome {
  int stepsPlayed = 0;  // all, unless a step ended the game
  int pinsMade = 0;
  int pinsFreed = 0;
  int borneOff = 0;
  GameResult result;
};

// Plays the steps of play in order, stopping at a step that ends the game.
// REQUIRES: play is one of GenerateLegalPlays's plays for side on state.
PlayOutcome ApplyVariantPlay(GameState& state, Side side, const VariantPlay& play);

}  // namespace tavli
