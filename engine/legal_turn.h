// The rules of Πόρτες for a whole throw of the computer, listed plainly:
// every order of the dice, doubles as four steps, the bar first, hits,
// bearing off, as many dice as can be played and the larger die when only
// one can. The candidate generation follows its own passes and patterns,
// which in a few positions miss a play the rules demand; this list is what
// the computer's turn is held to.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "state/game_state.h"

namespace tavli {

// The whole position as counts, in the order of the position text: points
// 1..24 (the player's checkers positive, the computer's negative), then the
// player's bar, the computer's bar, the player's and the computer's
// borne-off checkers.
struct Tally {
  std::array<std::int8_t, kPoints + 4> n{};
  bool operator==(const Tally&) const = default;
};
Tally TallyOf(const GameState& state);

inline constexpr int kFromTheBar = kPoints + 1;  // a step's source on the bar
inline constexpr int kBorneOff = 0;              // a step's destination off the board

struct LegalStep {
  int from = 0;
  int to = 0;
  int die = 0;
};

struct LegalPlay {
  Tally after;
  std::array<LegalStep, 4> steps{};
  int stepCount = 0;
};

// The dice a turn still has to play: one or two values, or up to four of
// one value on doubles.
struct DiceToPlay {
  std::array<int, 4> values{};
  int count = 0;
  static DiceToPlay Thrown(int die1, int die2);
  DiceToPlay Without(int die) const;  // one die of that value played
};

// Plays one step of the computer with die from point `from` (kFromTheBar for
// the bar) on t, when the rules allow it. Returns whether it did.
bool PlayDie(Tally& t, int from, int die);

// The most of the dice that can still be played from t, in any order.
int MostDicePlayable(const Tally& t, const DiceToPlay& dice);

// Whether the step with `die` that turned `before` into `after` still lets
// the turn play as many dice as the rules want: as many as can be played,
// and the larger of two dice when only one of them can.
bool StepKeepsTheRules(const Tally& before, const Tally& after, const DiceToPlay& dice, int die);

// Every legal play of the computer's throw die1-die2 from state, with the
// most steps the throw allows (none when nothing can be played: one empty
// play). The same position may be reached by several plays.
// REQUIRES: Πόρτες; dice 1..6; a sound position.
std::vector<LegalPlay> ListLegalPlays(const GameState& state, int die1, int die2);

// Whether the computer's turn from `before`, its throw in Die1 and Die2, to
// `after` is one of those plays.
bool KeepsTheRules(const GameState& before, const GameState& after);

// Whether every die of the throw can be played (four steps of doubles):
// stops at the first such play, so it is cheap where it is true.
bool EveryDiePlayable(const GameState& state, int die1, int die2);

}  // namespace tavli
