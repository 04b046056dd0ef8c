#include "train/match.h"

#include <cmath>
#include <numeric>
#include <optional>

#include "engine/computer_move.h"
#include "engine/form/form_choice.h"
#include "engine/generation.h"
#include "engine/variants/apply_play.h"
#include "engine/variants/variant_move.h"
#include "state/position_text.h"
#include "train/seeded_dice.h"

namespace tavli {

namespace {

// The persona's temperament of an average game: how often her choice is noisy.
constexpr int kChatterRate = 5;
constexpr double kZ95 = 1.96;

struct Throw {
  int die1, die2;
};

// Plays one game; returns the points the first skill won (negative: lost),
// or nothing when it did not end.
std::optional<int> PlayGame(Skill& first, Skill& second, Variant variant,
                            const std::vector<Throw>& throws, bool firstBegins) {
  GameState state = InitialPosition(variant);
  state.GamePhase = kInPlay;
  // The first skill plays the computer's side.
  Side mover = firstBegins ? Side::Computer : Side::Player;
  for (int turn = 0; turn < kMatchTurnLimit; ++turn, mover = Opponent(mover)) {
    Skill& skill = mover == Side::Computer ? first : second;
    skill.PlayTurn(state, mover, throws[turn].die1, throws[turn].die2);
    const int won = PointsWonByLastMover(FormPositionOf(state, Opponent(mover)), variant);
    if (won > 0) return mover == Side::Computer ? won : -won;
  }
  return std::nullopt;
}

}  // namespace

void FormSkill::PlayTurn(GameState& state, Side side, int die1, int die2) {
  positions_.List(state, side, die1, die2);
  const int best = ChooseFormPosition(network_, positions_.AllAfter());
  if (best >= 0) positions_.Play(best, state);
}

UsualVariantSkill::UsualVariantSkill(std::uint64_t seed)
    : rng_(seed), plays_(std::make_unique<PlayList>()) {}

void UsualVariantSkill::PlayTurn(GameState& state, Side side, int die1, int die2) {
  const int chosen = DecideVariantPlay(state, side, die1, die2, *plays_, rng_, kChatterRate);
  if (chosen >= 0) ApplyVariantPlay(state, side, (*plays_)[chosen]);
}

void UsualPortesSkill::PlayTurn(GameState& state, Side side, int die1, int die2) {
  GameState view = side == Side::Computer ? state : Mirrored(state);
  view.Die1 = static_cast<i16>(die1);
  view.Die2 = static_cast<i16>(die2);
  view.ThrowKind = die1 == die2 ? 2 : 1;
  ClearMoveTable(*table_, view);
  report_.clear();
  thinkBar_ = ThinkBar{};
  ComputerTurn turn{view, *table_, rng_, host_, report_, thinkBar_, evaluation_};
  PlayComputerMove(turn);
  view.Die1 = view.Die2 = 0;
  state = side == Side::Computer ? view : Mirrored(view);
}

MatchResult PlayMatch(Skill& first, Skill& second, Variant variant, long pairs,
                      std::uint64_t seed) {
  MatchResult result;
  SeededDice dice(seed);
  std::vector<Throw> throws(kMatchTurnLimit);
  for (long pair = 0; pair < pairs; ++pair) {
    for (Throw& t : throws) t = {dice.Die(), dice.Die()};
    int difference = 0;
    for (bool firstBegins : {true, false}) {
      ++result.games;
      const std::optional<int> points = PlayGame(first, second, variant, throws, firstBegins);
      if (!points) {
        ++result.unfinished;
        continue;
      }
      difference += *points;
      if (*points > 0) {
        result.firstPoints += *points;
        ++result.firstWins;
      } else {
        result.secondPoints -= *points;
      }
    }
    result.pairDifference.push_back(difference);
  }
  return result;
}

double MatchResult::PointsPerGame() const {
  return static_cast<double>(firstPoints - secondPoints) / static_cast<double>(games);
}

double MatchResult::PointsPerGameMargin() const {
  const double n = static_cast<double>(pairDifference.size());
  if (n < 2) return 0;
  const double mean = std::accumulate(pairDifference.begin(), pairDifference.end(), 0.0) / n;
  double squares = 0;
  for (int d : pairDifference) squares += (d - mean) * (d - mean);
  // A pair's difference over its two games; a game's is half of it.
  return kZ95 * std::sqrt(squares / (n - 1)) / std::sqrt(n) / 2;
}

double MatchResult::PointsShare() const {
  return static_cast<double>(firstPoints) / static_cast<double>(firstPoints + secondPoints);
}

// With the total of points T taken as fixed, the share is 1/2 + (A - B) / 2T,
// so its margin is the points per game's scaled by games / 2T.
double MatchResult::PointsShareMargin() const {
  const double total = static_cast<double>(firstPoints + secondPoints);
  const double n = static_cast<double>(pairDifference.size());
  if (n < 2 || total == 0) return 0;
  return PointsPerGameMargin() * static_cast<double>(games) / total / 2;
}

}  // namespace tavli
