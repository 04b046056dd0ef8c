// Her decision, in every game: the engine judges on its own copy of the game
// and returns the play it chose, as her hand plays it; the game shows it and
// plays it step by step. Nothing here changes the game it is given.
#pragma once

#include <memory>
#include <string>

#include "engine/hand.h"
#include "state/game_state.h"
#include "state/random.h"

namespace tavli {

struct Decision {
  Hand hand;  // her play, in the order her hand plays it; nothing when she passes
  // The game as her play leaves it: the position, and the fields of her turn
  // that her Πόρτες judgement changes as it plays (ThrowKind, ComputerBearing).
  GameState after;
  bool nothingToPlay = false;  // she has nothing to play and nothing borne off: she says so
};

// How she plays this game: the persona's temperament and, in Πόρτες, her
// boldness, both drawn by the game.
struct PlayingStyle {
  i16 RandomStyle = 0;  // -1 for a game of Πόρτες played more aggressively
  int ChatterRate = 5;  // how often and how much her choice adds noise
};

class Judge {
 public:
  Judge();
  ~Judge();
  Judge(const Judge&) = delete;
  Judge& operator=(const Judge&) = delete;

  // Her play of side's throw (state's Die1 and Die2, ThrowKind set) in the
  // state's game. Her Πόρτες judgement plays for the computer's side; the
  // player's side it plays on the mirrored board. report, when given, is
  // replaced by the moves analyzer's text (CR LF line breaks).
  // REQUIRES: a game in play; the position sound; chatterRate >= 1.
  Decision Decide(const GameState& state, Side side, Random& rng, const PlayingStyle& style,
                  std::string* report = nullptr);

  // Any legal play of the throw, each position as likely as any other, with
  // no judgement at all: the measure of her strength.
  Decision ByChance(const GameState& state, Side side, Random& rng);

 private:
  struct Scratch;
  std::unique_ptr<Scratch> scratch_;  // large: kept off the stack, made once
};

}  // namespace tavli
