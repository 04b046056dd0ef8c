// The one check of the player's steps, in every game: a step is taken
// exactly when the steps of the turn so far and it begin a legal play of the
// turn's throw from the position the turn began in.
#include "game/game.h"

namespace tavli {

// Before the first step of the turn, the position and the dice are those of
// now: a throw, an undo that gave one back, or no dice at all.
PlayerTurn& Game::TurnSoFar() {
  PlayerTurn& turn = clicks_.turn;
  if (turn.count > 0) return turn;
  turn.start = state_;
  turn.die1 = state_.Die1;
  turn.die2 = state_.Die2;
  const bool thrown = turn.die1 > 0 && turn.die2 > 0;
  turn.left = thrown ? DiceLeft::OfThrow(turn.die1, turn.die2) : DiceLeft{};
  return turn;
}

PrefixVerdict Game::Verdict(std::span<const Step> steps) {
  const PlayerTurn& turn = TurnSoFar();
  return CheckPlayPrefix(turn.start, Side::Player, turn.die1, turn.die2, steps, *plays_);
}

// "I'm Done! Your Turn" is refused while a legal play goes on from the steps
// played, in every game (entering from the bar and bearing off included),
// and taken before a throw.
int Game::AnyMoveLeft() {
  const PlayerTurn& turn = TurnSoFar();
  if (turn.left.count == 0) return kStepAllowed;
  const PrefixVerdict verdict =
      Verdict(std::span(turn.steps.data(), static_cast<size_t>(turn.count)));
  if (verdict.complete) return kStepAllowed;
  screen_.ShowMessage({persona_.Text(155), persona_.Text(27)});
  screen_.Beep();
  return kStepRefused;
}

}  // namespace tavli
