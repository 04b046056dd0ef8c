#include "cli/self_play.h"

#include <ostream>

#include "engine/legal_plays.h"
#include "game/dice.h"
#include "state/position_text.h"

namespace tavli {

namespace {

// The persona's temperament of an average game: how often her choice adds noise.
constexpr int kAverageChatterRate = 5;

int ThrowTotal(Random& rng) { return Draw(rng, 6) + Draw(rng, 6); }

int PipsOf(const GameState& state, Side side) {
  return side == Side::Player ? PlayerPipCount(state) : ComputerPipCount(state);
}

int BarOf(const GameState& state, Side side) {
  return side == Side::Player ? state.PlayerBar : state.ComputerBar;
}

char Letter(Side side) { return side == Side::Player ? 'p' : 'c'; }

int Index(Side side) { return side == Side::Player ? 1 : 0; }

}  // namespace

SelfPlay::SelfPlay(Variant variant, PlayerKind second, Random& rng, std::ostream* transcript)
    : variant_(variant),
      second_(second),
      rng_(rng),
      transcript_(transcript),
      scratch_(std::make_unique<PlayList>()) {}

// Each side throws as the computer of its own view, so the rule for doubles
// on the bar reads its own bar and what its own last turn stored.
GameState SelfPlay::Throw(const GameState& board, Side mover) {
  GameState state = board;
  state.Die1 = static_cast<i16>(Draw(rng_, 6));
  state.Die2 = static_cast<i16>(Draw(rng_, 6));
  ApplyBarDoublesRule(state.Die1, state.Die2, BarOf(state, mover),
                      memory_[Index(mover)].ComputerBearing);
  state.ThrowKind = state.Die1 == state.Die2 ? 2 : 1;
  return state;
}

Decision SelfPlay::Decide(const GameState& thrown, Side mover) {
  Memory& memory = memory_[Index(mover)];
  Decision decision =
      mover == Side::Player && second_ == PlayerKind::Random
          ? judge_.ByChance(thrown, mover, rng_)
          : judge_.Decide(thrown, mover, rng_, {memory.RandomStyle, kAverageChatterRate});
  memory.ComputerBearing = decision.after.ComputerBearing;
  return decision;
}

std::optional<std::string> SelfPlay::CheckTurn(const GameState& before, const GameState& after,
                                               Side mover, int die1, int die2) {
  if (auto broken = BrokenInvariant(after)) return broken;
  const int moved = PipsOf(before, mover) - PipsOf(after, mover);
  const int thrown = die1 == die2 ? 4 * die1 : die1 + die2;
  if (moved < 0 || moved > thrown)
    return std::to_string(moved) + " pips played with " + std::to_string(die1) + "-" +
           std::to_string(die2);
  const int opponentBefore = PipsOf(before, Opponent(mover));
  const int opponentAfter = PipsOf(after, Opponent(mover));
  if (before.GameVariant == Variant::Portes ? opponentAfter < opponentBefore
                                            : opponentAfter != opponentBefore)
    return "the opponent's checkers moved";
  if (!KeepsTheRules(before, after, mover, die1, die2, *scratch_))
    return "a play the rules do not allow";
  return std::nullopt;
}

bool SelfPlay::PlayGame(SelfPlayTally& tally) {
  return PlayGameOf(variant_, std::nullopt, tally).has_value();
}

bool SelfPlay::PlayMatch(i16 target, SelfPlayTally& games, MatchTally& matches) {
  Match match = StartMatch(target);
  ++matches.matches;
  for (;;) {
    std::optional<Side> begins;
    if (match.begins != 0) begins = match.begins == kComputerWon ? Side::Computer : Side::Player;
    const std::optional<GameResult> result = PlayGameOf(match.inTurn, begins, games);
    if (!result) return false;
    if (const i16 winner = ScoreGame(match, result->winner, result->kind); winner != 0) {
      ++(winner == kComputerWon ? matches.firstWins : matches.secondWins);
      matches.firstPoints += match.computerPoints;
      matches.secondPoints += match.playerPoints;
      return true;
    }
  }
}

std::optional<GameResult> SelfPlay::PlayGameOf(Variant variant, std::optional<Side> begins,
                                               SelfPlayTally& tally) {
  GameState board = InitialPosition(variant);
  board.GamePhase = kInPlay;
  for (Memory& memory : memory_) memory = {};
  if (variant == Variant::Portes)
    for (Memory& memory : memory_) memory.RandomStyle = Draw(rng_, 4) == 2 ? -1 : 0;
  ++tally.games;
  // Both throw until the totals differ; the higher total begins, and throws afresh.
  int computerTotal = 0, playerTotal = 0;
  while (!begins && computerTotal == playerTotal) {
    computerTotal = ThrowTotal(rng_);
    playerTotal = ThrowTotal(rng_);
  }
  Side mover = begins ? *begins : computerTotal > playerTotal ? Side::Computer : Side::Player;
  for (long turn = 1;; ++turn, mover = Opponent(mover)) {
    ++tally.turns;
    const GameState thrown = Throw(board, mover);
    if (transcript_)
      *transcript_ << Letter(mover) << ' ' << PositionToText(board) << ' ' << thrown.Die1 << ' '
                   << thrown.Die2 << ' ';
    const GameState before = board;
    board = Decide(thrown, mover).after;
    board.Die1 = board.Die2 = 0;
    if (transcript_) *transcript_ << PositionToText(board) << '\n';

    const auto where = [&] {
      return "game " + std::to_string(tally.games) + " turn " + std::to_string(turn) + ": ";
    };
    if (auto failure = CheckTurn(before, board, mover, thrown.Die1, thrown.Die2)) {
      tally.failure = where() + *failure;
      return std::nullopt;
    }
    if (const GameResult result = GameResultOf(board); result.winner != 0) {
      ++(result.winner == kComputerChecker ? tally.firstWins : tally.secondWins);
      tally.doubleWins += result.kind == 2;
      return result;
    }
    if (turn >= kTurnLimitPerGame) {
      tally.failure = where() + "the game has not ended";
      return std::nullopt;
    }
  }
}

}  // namespace tavli
