#include "engine/legal_turn.h"

#include <algorithm>

namespace tavli {

namespace {

inline constexpr int kPlayerBarAt = kPoints;
inline constexpr int kComputerBarAt = kPoints + 1;
inline constexpr int kComputerOffAt = kPoints + 3;

std::int8_t& On(Tally& t, int point) { return t.n[point - 1]; }
int On(const Tally& t, int point) { return t.n[point - 1]; }

// Lands a computer checker on point, hitting a lone player checker there.
void Land(Tally& t, int point) {
  if (On(t, point) == 1) {
    On(t, point) = 0;
    ++t.n[kPlayerBarAt];
  }
  --On(t, point);
}

bool AllHome(const Tally& t) {
  if (t.n[kComputerBarAt] > 0) return false;
  for (int point = 7; point <= kPoints; ++point)
    if (On(t, point) < 0) return false;
  return true;
}

bool NoneAbove(const Tally& t, int point) {
  for (int p = point + 1; p <= 6; ++p)
    if (On(t, p) < 0) return false;
  return true;
}

// Plays one step with die from `from` on t when the rules allow it, and
// says where it went.
bool TryStep(Tally& t, int from, int die, LegalStep& step) {
  int to = from - die;
  if (from == kFromTheBar) {
    if (t.n[kComputerBarAt] <= 0 || On(t, to) >= 2) return false;
    --t.n[kComputerBarAt];
    Land(t, to);
  } else if (from < 1 || from > kPoints || t.n[kComputerBarAt] > 0) {
    return false;
  } else if (to >= 1) {
    if (On(t, from) >= 0 || On(t, to) >= 2) return false;
    ++On(t, from);
    Land(t, to);
  } else {
    // Off the board: all home, and a larger die only from the highest point.
    if (On(t, from) >= 0 || !AllHome(t) || (to < 0 && !NoneAbove(t, from))) return false;
    ++On(t, from);
    ++t.n[kComputerOffAt];
    to = kBorneOff;
  }
  step = {from, to, die};
  return true;
}

// Walks every order of the dice. Steps of doubles go from sources in falling
// order: any legal order of the same steps can be sorted so, since a step
// from a lower point never opens the way for one from a higher point.
class Search {
 public:
  // kCount only counts the most dice playable, and stops once all are.
  enum Purpose { kCount, kList };

  Search(const Tally& start, const DiceToPlay& dice, Purpose purpose)
      : listing_(purpose == kList), full_(dice.count) {
    order_ = dice.values;
    Visit(start, 0, kFromTheBar);
    if (full_ == 2 && order_[0] != order_[1]) {
      std::swap(order_[0], order_[1]);
      if (!done_) Visit(start, 0, kFromTheBar);
      if (listing_) KeepTheLargerDie(std::max(order_[0], order_[1]));
    }
  }

  std::vector<LegalPlay> plays;
  int Most() const { return most_; }

 private:
  void Visit(const Tally& t, int depth, int highest) {
    bool moved = false;
    if (depth < full_) {
      const int die = order_[depth];
      const int top = t.n[kComputerBarAt] > 0 ? kFromTheBar : std::min(highest, kPoints);
      const int bottom = t.n[kComputerBarAt] > 0 ? kFromTheBar : 1;
      for (int from = top; from >= bottom && !done_; --from) {
        Tally next = t;
        if (!TryStep(next, from, die, path_[depth])) continue;
        moved = true;
        Visit(next, depth + 1, OneValue() ? from : kFromTheBar);
      }
    }
    if (!moved) Record(t, depth);
  }

  void Record(const Tally& t, int depth) {
    if (depth < most_) return;
    if (depth > most_) {
      plays.clear();
      most_ = depth;
    }
    if (!listing_) {
      done_ = depth == full_;
      return;
    }
    LegalPlay& play = plays.emplace_back();
    play.after = t;
    play.stepCount = depth;
    std::copy_n(path_.begin(), depth, play.steps.begin());
  }

  bool OneValue() const { return full_ > 2 || (full_ == 2 && order_[0] == order_[1]); }

  // Only one die can be played: the larger one when it can.
  void KeepTheLargerDie(int larger) {
    if (most_ != 1) return;
    const auto larger_die = [&](const LegalPlay& p) { return p.steps[0].die == larger; };
    if (std::any_of(plays.begin(), plays.end(), larger_die))
      std::erase_if(plays, [&](const LegalPlay& p) { return !larger_die(p); });
  }

  bool listing_;
  std::array<int, 4> order_{};
  int full_;
  int most_ = -1;
  bool done_ = false;
  std::array<LegalStep, 4> path_{};
};

}  // namespace

Tally TallyOf(const GameState& state) {
  Tally t;
  for (int point = 1; point <= kPoints; ++point)
    On(t, point) = static_cast<std::int8_t>(PlayerTop(state, point) - ComputerTop(state, point));
  t.n[kPlayerBarAt] = static_cast<std::int8_t>(state.PlayerBar);
  t.n[kComputerBarAt] = static_cast<std::int8_t>(state.ComputerBar);
  t.n[kPoints + 2] = static_cast<std::int8_t>(state.PlayerOff);
  t.n[kComputerOffAt] = static_cast<std::int8_t>(state.ComputerOff);
  return t;
}

DiceToPlay DiceToPlay::Thrown(int die1, int die2) {
  if (die1 == die2) return {{die1, die1, die1, die1}, 4};
  return {{die1, die2, 0, 0}, 2};
}

DiceToPlay DiceToPlay::Without(int die) const {
  DiceToPlay rest;
  bool taken = false;
  for (int i = 0; i < count; ++i) {
    if (!taken && values[i] == die) {
      taken = true;
      continue;
    }
    rest.values[rest.count++] = values[i];
  }
  return rest;
}

bool PlayDie(Tally& t, int from, int die) {
  LegalStep step;
  return TryStep(t, from, die, step);
}

int MostDicePlayable(const Tally& t, const DiceToPlay& dice) {
  return Search(t, dice, Search::kCount).Most();
}

bool StepKeepsTheRules(const Tally& before, const Tally& after, const DiceToPlay& dice, int die) {
  const int most = MostDicePlayable(before, dice);
  if (1 + MostDicePlayable(after, dice.Without(die)) != most) return false;
  if (most != 1 || dice.count != 2 || dice.values[0] == dice.values[1]) return true;
  const int larger = std::max(dice.values[0], dice.values[1]);
  if (die == larger) return true;
  // The smaller die may end where the larger would, as when the last checker
  // comes off: then nobody can tell them apart.
  for (int from = kFromTheBar; from >= 1; --from) {
    Tally t = before;
    if (PlayDie(t, from, larger) && t == after) return true;
  }
  return MostDicePlayable(before, DiceToPlay{{larger}, 1}) == 0;
}

std::vector<LegalPlay> ListLegalPlays(const GameState& state, int die1, int die2) {
  return Search(TallyOf(state), DiceToPlay::Thrown(die1, die2), Search::kList).plays;
}

bool KeepsTheRules(const GameState& before, const GameState& after) {
  const Tally played = TallyOf(after);
  const std::vector<LegalPlay> plays = ListLegalPlays(before, before.Die1, before.Die2);
  return std::any_of(plays.begin(), plays.end(),
                     [&](const LegalPlay& play) { return play.after == played; });
}

bool EveryDiePlayable(const GameState& state, int die1, int die2) {
  const DiceToPlay dice = DiceToPlay::Thrown(die1, die2);
  return MostDicePlayable(TallyOf(state), dice) == dice.count;
}

}  // namespace tavli
