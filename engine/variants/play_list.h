// The legal plays of one throw in Πλακωτό or Φεύγα, each a whole turn's
// steps. Plays that lead to the same position are merged into one, so the
// list holds one play per reachable position. Fixed capacity: the hot path
// never touches the heap.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/variants/side_board.h"

namespace tavli {

// One checker's step in board points; `to` is kOffTheBoard for a bear-off.
struct Step {
  std::int8_t from = 0;
  std::int8_t to = 0;
  bool operator==(const Step&) const = default;
};

struct VariantPlay {
  std::array<Step, 4> steps{};
  std::array<std::int8_t, 4> dice{};  // the die each step plays
  int stepCount = 0;
  OwnCounts after{};        // the mover's checkers on its own points after the play
  PointMask mine = 0;       // the own points 1..24 where it stands after the play
  PointMask twoOrMore = 0;  // those with two or more of its checkers
  int score = 0;

  std::span<const Step> Steps() const { return {steps.data(), static_cast<size_t>(stepCount)}; }
};

// Four die steps of doubles shared among fifteen checkers: C(18, 4) ways,
// and no more positions than ways.
inline constexpr int kPlayCapacity = 3060;

// Tells positions apart: the mover's checkers on own points 1..24, four bits
// each, and for a one-step play the die it used (the larger-die rule may keep
// one and drop the other).
struct PlayKey {
  std::uint64_t low = 0;   // own points 1..16
  std::uint64_t high = 0;  // own points 17..24, then the die
  bool operator==(const PlayKey&) const = default;
};

class PlayList {
 public:
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const VariantPlay& operator[](int i) const { return plays_[i]; }
  VariantPlay& operator[](int i) { return plays_[i]; }
  const VariantPlay* begin() const { return plays_.data(); }
  const VariantPlay* end() const { return plays_.data() + count_; }
  VariantPlay* begin() { return plays_.data(); }
  VariantPlay* end() { return plays_.data() + count_; }

  // Every legal play has this many steps; 0 when nothing can be played.
  int StepsPerPlay() const { return stepsPerPlay_; }

  // For the generators. Empties the list for plays of the given length.
  void StartOver(int stepsPerPlay);
  // The slot for a new play of this key, for the caller to fill; nullptr when
  // a play with the key is listed already.
  // REQUIRES: the play has StepsPerPlay() steps; no Keep since StartOver.
  VariantPlay* Add(const PlayKey& key);
  // Keeps only the plays for which keep(play) holds, in their order.
  template <typename Predicate>
  void Keep(Predicate keep);

 private:
  static constexpr int kIndexSize = 8192;  // a power of two, well above the capacity

  std::array<VariantPlay, kPlayCapacity> plays_;
  std::array<PlayKey, kPlayCapacity> keys_;
  // By hashed key: the play in the low 16 bits, the list's use in the high
  // ones; an entry of an earlier use is free, so starting over clears nothing.
  std::array<std::uint32_t, kIndexSize> index_{};
  std::uint32_t use_ = 0;
  int count_ = 0;
  int stepsPerPlay_ = 0;
};

template <typename Predicate>
void PlayList::Keep(Predicate keep) {
  int kept = 0;
  for (int i = 0; i < count_; ++i)
    if (keep(plays_[i])) plays_[kept++] = plays_[i];
  count_ = kept;
}

}  // namespace tavli
