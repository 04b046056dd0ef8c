#include "engine/variants/apply_play.h"

#include <cassert>

namespace tavli {

namespace {

i16& BorneOff(GameState& state, Side side) {
  return side == Side::Player ? state.PlayerOff : state.ComputerOff;
}
i16 BorneOff(const GameState& state, Side side) {
  return side == Side::Player ? state.PlayerOff : state.ComputerOff;
}

// Stacks have no gaps: the top checker is just below the first free slot.
int TopSlot(const GameState& state, int point) {
  const int free = FreeSlot(state, point);
  return free == 0 ? kSlots : free - 1;
}

bool MotherPinned(const GameState& state, Side side) {
  return PinnedCodeAt(state, StartingPoint(Variant::Plakoto, side)) == CellCode(side);
}

}  // namespace

GameResult VariantGameResult(const GameState& state) {
  for (Side side : {Side::Player, Side::Computer}) {
    const Side other = Opponent(side);
    if (state.GameVariant == Variant::Plakoto && MotherPinned(state, other))
      return {CellCode(side), 2};
    if (BorneOff(state, side) >= kCheckersPerSide)
      return {CellCode(side), static_cast<i16>(BorneOff(state, other) == 0 ? 2 : 1)};
  }
  return {};
}

StepOutcome ApplyVariantStep(GameState& state, Side side, Step step) {
  const i16 mine = CellCode(side);
  const i16 theirs = CellCode(Opponent(side));
  StepOutcome outcome;
  const int top = TopSlot(state, step.from);
  assert(top >= 1 && state.Board(top, step.from) == mine);
  state.Board(top, step.from) = kEmpty;
  outcome.freed = top == 2 && state.Board(1, step.from) == theirs;
  if (step.to == kOffTheBoard) {
    ++BorneOff(state, side);
    outcome.boreOff = true;
  } else {
    const int slot = FreeSlot(state, step.to);
    outcome.pinned = slot == 2 && state.Board(1, step.to) == theirs;
    outcome.pinnedMother =
        outcome.pinned && step.to == StartingPoint(Variant::Plakoto, Opponent(side));
    state.Board(slot, step.to) = mine;
  }
  outcome.result = VariantGameResult(state);
  if (outcome.result.winner != 0) state.GamePhase = outcome.result.winner;
  return outcome;
}

PlayOutcome ApplyVariantPlay(GameState& state, Side side, const VariantPlay& play) {
  PlayOutcome outcome;
  for (const Step& step : play.Steps()) {
    const StepOutcome done = ApplyVariantStep(state, side, step);
    ++outcome.stepsPlayed;
    outcome.pinsMade += done.pinned;
    outcome.pinsFreed += done.freed;
    outcome.borneOff += done.boreOff;
    outcome.result = done.result;
    if (done.result.winner != 0) break;
  }
  return outcome;
}

}  // namespace tavli
