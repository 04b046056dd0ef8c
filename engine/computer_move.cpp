#include "engine/computer_move.h"

#include "engine/apply_move.h"
#include "engine/bar_and_bear_off.h"
#include "engine/generation.h"
#include "engine/scoring.h"
#include "engine/selection.h"

namespace tavli {

void PlayComputerMove(ComputerTurn& turn) {
  turn.state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(turn.state));
  GenerateComputerMoves(turn);
  ScoreAllMoves(turn);
  SelectMove(turn);
  PlaySelectedMove(turn);
}

void PlayRandomMove(ComputerTurn& turn) {
  MoveTable& table = turn.table;
  turn.state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(turn.state));
  GenerateComputerMoves(turn);
  int candidates = 0;
  for (int c = 1; c < table.MoveCount; ++c) candidates += table.IsCandidate(c);
  for (int c = 1, pick = candidates > 0 ? Draw(turn.rng, candidates) : 0; pick > 0; ++c)
    if (table.IsCandidate(c) && --pick == 0) table.SelectedMove = static_cast<i16>(c);
  PlaySelectedMove(turn);
}

void PlaySelectedMove(ComputerTurn& turn) {
  GameState& state = turn.state;
  MoveTable& table = turn.table;
  if (table.SelectedMove > 0) {
    ApplySelectedMove(turn);
    state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(state));
  }
  // The chosen play brought the last checker home with dice still to play.
  if (state.ComputerBearing == 1 && table.BearOffStage >= 1 && table.BearOffStage <= 3) {
    state.ThrowKind = 1;
    BearOffPlay(turn);
  }
}

}  // namespace tavli
