// The computer against itself: the second side is played by the same engine
// on the mirrored board, with fair dice, the opening roll and the doubles
// rule of every throw; or against chance, the second side picking any of
// the engine's candidates. After every turn the board must be sound and the
// mover's pips fit its throw. Shared by `tavli-cli selfplay` and the benchmarks.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/player_kind.h"
#include "cli/turn_scratch.h"
#include "state/random.h"

namespace tavli {

struct SelfPlayTally {
  long games = 0;
  long firstWins = 0;   // the side the board shows as the computer
  long secondWins = 0;  // the side played on the mirrored board
  long turns = 0;
  std::optional<std::string> failure;  // the broken invariant and its turn
};

// A game that has not ended after this many turns counts as broken.
inline constexpr long kTurnLimitPerGame = 10000;

class SelfPlay {
 public:
  // transcript, when given, gets one line per turn: BEFORE D1 D2 AFTER, both
  // positions in the mover's view (the mover as the computer, moving down).
  explicit SelfPlay(Random& rng, std::ostream* transcript = nullptr,
                    PlayerKind second = PlayerKind::Engine)
      : rng_(rng), transcript_(transcript), second_(second) {}

  // Plays one game into the tally. Returns false when an invariant broke;
  // tally.failure then says where.
  bool PlayGame(SelfPlayTally& tally);

 private:
  int OpeningRoll();
  // Plays one turn of side (0 first, 1 second) on the board; true when that
  // side has borne off its last checker.
  bool PlayTurn(GameState& board, int side);

  Random& rng_;
  std::ostream* transcript_;
  PlayerKind second_;
  TurnScratch scratch_;
  struct Side {
    i16 ComputerBearing = 0;  // as it last stored it
    i16 RandomStyle = 0;
  };
  Side sides_[2];
  // The mover's last turn never goes more pips than its throw, and is a
  // play the rules allow.
  struct {
    int pipsMoved = 0;
    int pipsThrown = 0;
    bool keptTheRules = true;
  } lastTurn_;
};

}  // namespace tavli
