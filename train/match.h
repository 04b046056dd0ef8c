// Matches between two skills on the same dice: each pair of games is played
// with one sequence of throws, the first skill taking the first throw in one
// game and the second skill in the other, so the luck of the dice falls to
// both alike (the duels of two evaluators in backgammon programs).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/form/form_network.h"
#include "engine/form/legal_positions.h"
#include "engine/variants/play_list.h"
#include "state/random.h"

namespace tavli {

class Skill {
 public:
  virtual ~Skill() = default;
  // Plays side's turn with the throw on state.
  virtual void PlayTurn(GameState& state, Side side, int die1, int die2) = 0;
};

// Velisa in form with the network.
class FormSkill : public Skill {
 public:
  explicit FormSkill(const FormNetwork& network) : network_(network) {}
  void PlayTurn(GameState& state, Side side, int die1, int die2) override;

 private:
  const FormNetwork& network_;
  LegalPositions positions_;
};

// The usual Velisa of Πλακωτό and Φεύγα, her choice among near-best plays
// drawn from the seed.
class UsualVariantSkill : public Skill {
 public:
  explicit UsualVariantSkill(std::uint64_t seed);
  void PlayTurn(GameState& state, Side side, int die1, int die2) override;

 private:
  Random rng_;
  std::unique_ptr<PlayList> plays_;
};

// The usual Velisa of Πόρτες, her choice among near-best plays drawn from
// the seed; the player's side is played on the mirrored board.
class UsualPortesSkill : public Skill {
 public:
  explicit UsualPortesSkill(std::uint64_t seed)
      : rng_(seed), table_(std::make_unique<MoveTable>()) {}
  void PlayTurn(GameState& state, Side side, int die1, int die2) override;

 private:
  Random rng_;
  std::unique_ptr<MoveTable> table_;
  QuietHost host_;
  std::string report_;
  ThinkBar thinkBar_;
  Evaluation evaluation_;
};

struct MatchResult {
  long games = 0;
  long firstPoints = 0;
  long secondPoints = 0;
  long firstWins = 0;
  long unfinished = 0;              // games stopped at the turn limit, scored as nothing
  std::vector<int> pairDifference;  // per pair, the first skill's points less the second's

  double PointsPerGame() const;        // the first skill's net points a game
  double PointsPerGameMargin() const;  // half the 95 % interval of it
  double PointsShare() const;          // the first skill's share of all points
  double PointsShareMargin() const;
};

MatchResult PlayMatch(Skill& first, Skill& second, Variant variant, long pairs, std::uint64_t seed);

// A match game that has not ended after this many turns is stopped.
inline constexpr int kMatchTurnLimit = 5000;

}  // namespace tavli
