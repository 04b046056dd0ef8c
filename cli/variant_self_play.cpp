#include "cli/variant_self_play.h"

#include <ostream>

#include "engine/variants/apply_play.h"
#include "engine/variants/legal_plays.h"
#include "engine/variants/variant_move.h"
#include "state/position_text.h"

namespace tavli {

namespace {

// The persona's temperament of an average game: how often selection adds noise.
constexpr int kChatterRate = 5;

int ThrowTotal(Random& rng) { return Draw(rng, 6) + Draw(rng, 6); }

// The pips a side still has to go along its own route.
int Pips(const GameState& state, Side side) {
  const SideBoard board = SideBoardOf(state, side);
  int pips = 0;
  for (int k = 1; k <= kPoints; ++k) pips += k * board.own[k];
  return pips;
}

}  // namespace

VariantSelfPlay::VariantSelfPlay(Variant variant, PlayerKind player, Random& rng,
                                 std::ostream* transcript)
    : variant_(variant),
      player_(player),
      rng_(rng),
      transcript_(transcript),
      plays_(std::make_unique<PlayList>()) {}

int VariantSelfPlay::ChoosePlay(const GameState& state, Side mover, int die1, int die2) {
  if (mover == Side::Computer || player_ == PlayerKind::Engine)
    return DecideVariantPlay(state, mover, die1, die2, *plays_, rng_, kChatterRate);
  GenerateLegalPlays(state, mover, die1, die2, *plays_);
  return plays_->empty() ? -1 : Draw(rng_, plays_->size()) - 1;
}

std::optional<std::string> VariantSelfPlay::CheckTurn(const GameState& before,
                                                      const GameState& after, Side mover, int die1,
                                                      int die2) const {
  if (auto broken = BrokenInvariant(after)) return broken;
  const int moved = Pips(before, mover) - Pips(after, mover);
  const int thrown = die1 == die2 ? 4 * die1 : die1 + die2;
  if (moved < 0 || moved > thrown)
    return std::to_string(moved) + " pips played with " + std::to_string(die1) + "-" +
           std::to_string(die2);
  if (Pips(before, Opponent(mover)) != Pips(after, Opponent(mover)))
    return "the opponent's checkers moved";
  return std::nullopt;
}

bool VariantSelfPlay::PlayGame(VariantTally& tally) {
  GameState state = InitialPosition(variant_);
  state.GamePhase = kInPlay;
  ++tally.games;
  // Both throw until the totals differ; the higher total begins, and throws afresh.
  int computerTotal = 0, playerTotal = 0;
  while (computerTotal == playerTotal) {
    computerTotal = ThrowTotal(rng_);
    playerTotal = ThrowTotal(rng_);
  }
  Side mover = computerTotal > playerTotal ? Side::Computer : Side::Player;
  for (long turn = 1;; ++turn, mover = Opponent(mover)) {
    ++tally.turns;
    const int die1 = Draw(rng_, 6), die2 = Draw(rng_, 6);
    const GameState before = state;
    if (transcript_)
      *transcript_ << (mover == Side::Player ? 'p' : 'c') << ' ' << PositionToText(before) << ' '
                   << die1 << ' ' << die2 << ' ';
    const int chosen = ChoosePlay(state, mover, die1, die2);
    if (chosen >= 0) ApplyVariantPlay(state, mover, (*plays_)[chosen]);
    if (transcript_) *transcript_ << PositionToText(state) << '\n';

    const auto where = [&] {
      return "game " + std::to_string(tally.games) + " turn " + std::to_string(turn) + ": ";
    };
    if (auto failure = CheckTurn(before, state, mover, die1, die2)) {
      tally.failure = where() + *failure;
      return false;
    }
    if (const GameResult result = VariantGameResult(state); result.winner != 0) {
      ++(result.winner == kComputerChecker ? tally.computerWins : tally.playerWins);
      tally.doubleWins += result.kind == 2;
      return true;
    }
    if (turn >= kVariantTurnLimit) {
      tally.failure = where() + "the game has not ended";
      return false;
    }
  }
}

}  // namespace tavli
