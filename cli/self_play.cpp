#include "cli/self_play.h"

#include <ostream>

#include "engine/computer_move.h"
#include "engine/generation.h"
#include "engine/legal_turn.h"
#include "state/dice_rules.h"
#include "state/position_text.h"

namespace tavli {

namespace {
int ThrowTotal(Random& rng) { return Draw(rng, 6) + Draw(rng, 6); }

// The pips the computer still has to go: 25 for a checker on the bar.
int ComputerPips(const GameState& state) {
  int pips = 25 * state.ComputerBar;
  for (int point = 1; point <= kPoints; ++point) pips += point * ComputerTop(state, point);
  return pips;
}
}  // namespace

// Both throw until the totals differ; the higher total begins, and throws
// afresh for its first turn.
int SelfPlay::OpeningRoll() {
  while (true) {
    const int first = ThrowTotal(rng_);
    const int second = ThrowTotal(rng_);
    if (first != second) return first > second ? 0 : 1;
  }
}

bool SelfPlay::PlayTurn(GameState& board, int side) {
  GameState view = side == 0 ? board : Mirrored(board);
  view.GamePhase = kInPlay;
  view.ComputerBearing = sides_[side].ComputerBearing;
  view.Die1 = static_cast<i16>(Draw(rng_, 6));
  view.Die2 = static_cast<i16>(Draw(rng_, 6));
  ApplyBarDoublesRule(view);
  view.ThrowKind = view.Die1 == view.Die2 ? 2 : 1;
  const int die1 = view.Die1, die2 = view.Die2;
  const GameState before = view;
  const int pipsBefore = ComputerPips(view);
  if (transcript_) *transcript_ << PositionToText(view) << ' ' << die1 << ' ' << die2 << ' ';

  ClearMoveTable(scratch_.table, view);
  ComputerTurn turn = scratch_.TurnOn(view, rng_, sides_[side].RandomStyle);
  if (side == 1 && second_ == PlayerKind::Random)
    PlayRandomMove(turn);
  else
    PlayComputerMove(turn);
  sides_[side].ComputerBearing = view.ComputerBearing;
  lastTurn_ = {pipsBefore - ComputerPips(view), die1 == die2 ? 4 * die1 : die1 + die2,
               KeepsTheRules(before, view)};
  view.Die1 = view.Die2 = 0;

  if (transcript_) *transcript_ << PositionToText(view) << '\n';
  board = side == 0 ? view : Mirrored(view);
  return view.ComputerOff >= kCheckersPerSide;
}

bool SelfPlay::PlayGame(SelfPlayTally& tally) {
  GameState board = InitialPosition();
  for (Side& side : sides_)
    side = Side{0, static_cast<i16>(CInt(Int(4 * rng_.Rnd() + 1)) == 2 ? -1 : 0)};
  ++tally.games;
  int mover = OpeningRoll();
  for (long turn = 1;; ++turn) {
    ++tally.turns;
    const bool won = PlayTurn(board, mover);
    const auto where = [&] {
      return "game " + std::to_string(tally.games) + " turn " + std::to_string(turn) + ": ";
    };
    if (auto broken = BrokenInvariant(board)) {
      tally.failure = where() + *broken;
      return false;
    }
    if (lastTurn_.pipsMoved < 0 || lastTurn_.pipsMoved > lastTurn_.pipsThrown) {
      tally.failure = where() + std::to_string(lastTurn_.pipsMoved) + " pips played with " +
                      std::to_string(lastTurn_.pipsThrown) + " thrown";
      return false;
    }
    if (!lastTurn_.keptTheRules) {
      tally.failure = where() + "a play the rules do not allow";
      return false;
    }
    if (won) {
      ++(mover == 0 ? tally.firstWins : tally.secondWins);
      return true;
    }
    if (turn >= kTurnLimitPerGame) {
      tally.failure = where() + "the game has not ended";
      return false;
    }
    mover = 1 - mover;
  }
}

}  // namespace tavli
