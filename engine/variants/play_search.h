// The search behind both generators and the prefix check: every order of the
// dice, doubles as steps of one die, bearing off, and the plays that use the
// most dice. A variant brings its rules as a small policy (plakoto_plays.cpp,
// fevga_plays.cpp). Not for use outside those files and legal_plays.cpp.
//
// The search walks the mover's own numbering and changes one working copy of
// its checkers step by step. Steps of doubles are tried in the order of their
// sources, highest first: any legal order of the same steps can be sorted so
// (no step makes a later one illegal by moving from a lower point first), so
// nothing is lost and each position is met far fewer times. Φεύγα's
// first-checker rule is the exception: while it binds, a checker may leave the
// starting point after lower steps.
#pragma once

#include <algorithm>
#include <span>

#include "engine/variants/dice_left.h"
#include "engine/variants/play_list.h"

namespace tavli {

// A step in the mover's own numbering; to 0 bears off.
struct OwnStep {
  int from = 0;
  int to = 0;
};

// The mover's checkers as the search has moved them so far.
struct SearchWork {
  OwnCounts own{};
  PointMask occupied = 0;  // own points 1..24 with a checker of the mover
  int outside = 0;         // checkers on own 7..24: no bearing off while any is there
  int passed = 0;          // checkers on own 0..11 (Φεύγα's first-checker rule)
  int checkers = 0;        // all of the mover's, borne off included
  PlayKey key;
};

// What a variant's rules policy provides:
//   bool MayLeave(const SearchWork&, int s)  a checker of the mover on s may move
//   bool MayLand(int t)                      the mover may land on own point t
//   bool OrderFreeFromStart(const SearchWork&)  steps from own 24 may have to follow
//                                               lower ones in a play from here
//   bool Allows(const SearchWork&)           the position may end a play
template <typename Rules>
class PlaySearch {
 public:
  // prefix: steps every listed play must begin with, in that order.
  PlaySearch(const SideBoard& board, const Rules& rules, PlayList& out,
             std::span<const OwnStep> prefix = {})
      : rules_(rules), out_(out), prefix_(prefix) {
    for (int k = 0; k <= kPoints; ++k) Put(k, board.own[k]);
    work_.checkers = board.Checkers();
    boardPoint_[0] = kOffTheBoard;
    for (int k = 1; k <= kPoints; ++k) boardPoint_[k] = BoardPoint(board.variant, board.side, k);
  }

  // Lists in out the plays of the most steps that the dice allow (none when
  // no step can be played) and returns that number of steps; -1 when not even
  // standing still is allowed (a bad prefix, or a position the rules forbid).
  int Run(const DiceLeft& dice) {
    dice_ = dice;
    doubles_ = dice.Doubles();
    out_.StartOver(0);
    return Visit(0, kPoints);
  }

 private:
  int Visit(int depth, int highest) {
    int best = -1;
    for (int i = 0; i < dice_.count; ++i) {
      if (!FirstUnusedOfItsValue(i)) continue;
      used_ |= 1u << i;
      const int die = dice_.values[i];
      best =
          std::max(best, depth < static_cast<int>(prefix_.size()) ? PrefixStep(depth, die)
                                                                  : FreeSteps(depth, die, highest));
      used_ &= ~(1u << i);
    }
    if (best < 0 && depth >= static_cast<int>(prefix_.size()) && rules_.Allows(work_)) {
      Record(depth);
      best = depth;
    }
    return best;
  }

  bool FirstUnusedOfItsValue(int i) const {
    if (used_ & (1u << i)) return false;
    for (int j = 0; j < i; ++j)
      if (!(used_ & (1u << j)) && dice_.values[j] == dice_.values[i]) return false;
    return true;
  }

  int PrefixStep(int depth, int die) {
    const OwnStep want = prefix_[depth];
    const int to = want.from - die;
    if (want.from < 1 || want.from > kPoints || (want.to == 0 ? to > 0 : to != want.to)) return -1;
    return TryStep(depth, want.from, die, kPoints);
  }

  int FreeSteps(int depth, int die, int highest) {
    if (!doubles_) highest = kPoints;
    // Decided where the free steps begin: a step sorted below may be the one
    // that lets a later checker leave.
    if (depth == static_cast<int>(prefix_.size()))
      startOutOfOrder_ = rules_.OrderFreeFromStart(work_);
    int best = -1;
    if (highest < kPoints && startOutOfOrder_) best = TryStep(depth, kPoints, die, kPoints);
    for (int s = highest; s >= 1; --s) best = std::max(best, TryStep(depth, s, die, s));
    return best;
  }

  int TryStep(int depth, int s, int die, int nextHighest) {
    if (work_.own[s] == 0 || !rules_.MayLeave(work_, s)) return -1;
    const int t = s - die;
    if (t >= 1 ? !rules_.MayLand(t) : !MayBearOff(s, t)) return -1;
    const int to = std::max(t, 0);
    Move(s, to);
    path_[depth] = {s, to};
    pathDice_[depth] = die;
    const int best = Visit(depth + 1, nextHighest);
    Move(to, s);
    return best;
  }

  // All the mover's checkers are home; a larger die than the point needs
  // only when none stands farther (a pinned one included).
  bool MayBearOff(int s, int t) const {
    return work_.outside == 0 && (t == 0 || (work_.occupied >> (s + 1)) == 0);
  }

  // Puts n checkers on own point k (n < 0 takes them away).
  void Put(int k, int n) {
    work_.own[k] = static_cast<std::int8_t>(work_.own[k] + n);
    if (k >= 7) work_.outside += n;
    if (k <= 11) work_.passed += n;
    if (k == 0) return;
    if (work_.own[k] == 0)
      work_.occupied &= ~Bit(k);
    else
      work_.occupied |= Bit(k);
    const auto nibble = static_cast<std::uint64_t>(static_cast<std::int64_t>(n));
    if (k <= 16)
      work_.key.low += nibble << (4 * (k - 1));
    else
      work_.key.high += nibble << (4 * (k - 17));
  }

  void Move(int from, int to) {
    Put(from, -1);
    Put(to, 1);
  }

  void Record(int depth) {
    if (depth == 0 || depth < out_.StepsPerPlay()) return;
    if (depth > out_.StepsPerPlay()) out_.StartOver(depth);
    VariantPlay play;
    play.stepCount = depth;
    for (int i = 0; i < depth; ++i) {
      play.steps[i] = {static_cast<std::int8_t>(boardPoint_[path_[i].from]),
                       static_cast<std::int8_t>(boardPoint_[path_[i].to])};
      play.dice[i] = static_cast<std::int8_t>(pathDice_[i]);
    }
    play.after = work_.own;
    PlayKey key = work_.key;
    if (depth == 1 && !doubles_) key.high |= static_cast<std::uint64_t>(pathDice_[0]) << 40;
    out_.Add(key, play);
  }

  const Rules& rules_;
  PlayList& out_;
  std::span<const OwnStep> prefix_;
  std::array<int, kPoints + 1> boardPoint_{};
  SearchWork work_;
  DiceLeft dice_;
  bool doubles_ = false;
  bool startOutOfOrder_ = false;
  unsigned used_ = 0;
  std::array<OwnStep, 4> path_{};
  std::array<int, 4> pathDice_{};
};

}  // namespace tavli
