// The computer's turn in Πλακωτό and Φεύγα: her play chosen by the engine
// among the legal ones and shown step by step as in Πόρτες, with her remarks
// on pins; and the end of a game of either, by a pinned mother or by the
// fifteenth checker borne off, whichever side's step brought it.
#include <algorithm>

#include "engine/variants/variant_move.h"
#include "game/game.h"
#include "persona/voice_lines.h"

namespace tavli {

void Game::PlayVariantComputerTurn() {
  report_.clear();
  const int chosen = DecideVariantPlay(state_, Side::Computer, state_.Die1, state_.Die2, *plays_,
                                       rng_, persona_.ChatterRate(), &report_);
  // The whole decision takes microseconds: the bar only shows it made.
  view_.thinkBar.maximum = view_.thinkBar.value = std::max(plays_->size(), 1);
  if (chosen < 0) {
    if (state_.ComputerOff == 0) NothingToPlay();
    return;
  }
  for (const Step& step : (*plays_)[chosen].Steps()) {
    // As in Πόρτες, a checker borne off is not shown on its way.
    if (step.to != kOffTheBoard) AnimateStep(step.from, step.to);
    const StepOutcome outcome = ApplyVariantStep(state_, Side::Computer, step);
    // A pin takes the place of a hit: one in five draws her remark.
    if (outcome.pinned && !outcome.pinnedMother && Draw(rng_, 5) == 2)
      HitRemark(state_.ThrowKind == 1);
    if (outcome.result.winner != 0) {
      EndVariantGame(outcome.result, outcome.pinnedMother);
      return;
    }
  }
}

// GamePhase already names the winner. A pinned mother is a double game
// whatever the borne-off counts.
void Game::EndVariantGame(const GameResult& result, bool motherPinned) {
  if (motherPinned) MotherPinnedRemark(persona_);
  EndOfGameBox(result.winner, result.kind);
  state_.Die1 = state_.Die2 = 0;
  ClearTable();
  ShowStatusLine();
  RecordGameEnd(result.winner, result.kind);
  DrawBoard();
  screen_.Refresh();
}

}  // namespace tavli
