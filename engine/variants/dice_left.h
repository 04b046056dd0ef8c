// The dice of a throw still to be played in Πλακωτό or Φεύγα.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavli {

struct DiceLeft {
  std::array<std::int8_t, 4> values{};  // ascending; all equal for doubles
  int count = 0;

  // Doubles are four steps of the die. REQUIRES: dice 1..6.
  static DiceLeft OfThrow(int die1, int die2) {
    const auto low = static_cast<std::int8_t>(std::min(die1, die2));
    const auto high = static_cast<std::int8_t>(std::max(die1, die2));
    if (low == high) return {{low, low, low, low}, 4};
    return {{low, high, 0, 0}, 2};
  }

  bool Doubles() const { return count >= 2 && values[0] == values[count - 1]; }
  int Total() const {
    int total = 0;
    for (int i = 0; i < count; ++i) total += values[i];
    return total;
  }
  bool operator==(const DiceLeft&) const = default;
};

}  // namespace tavli
