// Games of Πλακωτό and Φεύγα without the window: the computer's side against
// the same engine or against a player who picks any legal play as likely as
// any other, both through the one generator. After every turn the board must
// be sound and the pips the mover went, along its own route, must fit the
// throw: at most its sum, four times the die on doubles. Shared by
// `tavli-cli selfplay --variant` and the benchmarks.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "cli/player_kind.h"
#include "engine/variants/play_list.h"
#include "state/random.h"

namespace tavli {

struct VariantTally {
  long games = 0;
  long computerWins = 0;  // the engine's side, Side::Computer on the board
  long playerWins = 0;    // the other side: the engine again, or chance
  long doubleWins = 0;    // games won double, by either side
  long turns = 0;
  std::optional<std::string> failure;  // what broke, in which game and turn
};

class VariantSelfPlay {
 public:
  // transcript, when given, gets one line per turn: MOVER BEFORE D1 D2 AFTER,
  // the mover p or c and both positions in the compact form.
  VariantSelfPlay(Variant variant, PlayerKind player, Random& rng,
                  std::ostream* transcript = nullptr);

  // Plays one game into the tally. Returns false when a check failed;
  // tally.failure then says where.
  bool PlayGame(VariantTally& tally);

 private:
  // The mover's play of the throw, or -1 for none; the list holds it.
  int ChoosePlay(const GameState& state, Side mover, int die1, int die2);
  std::optional<std::string> CheckTurn(const GameState& before, const GameState& after, Side mover,
                                       int die1, int die2) const;

  Variant variant_;
  PlayerKind player_;
  Random& rng_;
  std::ostream* transcript_;
  std::unique_ptr<PlayList> plays_;  // large: kept off the stack, made once
};

// A game that has not ended after this many turns counts as broken.
inline constexpr long kVariantTurnLimit = 10000;

}  // namespace tavli
