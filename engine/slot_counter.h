// The slot the next candidate takes, shared by the ordinary and the doubles
// listing. The think bar follows it.
#pragma once

#include "engine/computer_turn.h"

namespace tavli {

class SlotCounter {
 public:
  explicit SlotCounter(ThinkBar& thinkBar) : thinkBar_(thinkBar) {}

  int Next() const { return n_; }
  // Once a generation has used kSlotLimit slots nothing more is written; the
  // candidates stored so far are kept.
  bool Full() const { return n_ > kSlotLimit; }

  void Advance() {
    ++n_;
    thinkBar_.value = n_;
  }

 private:
  ThinkBar& thinkBar_;
  int n_ = 1;
};

}  // namespace tavli
