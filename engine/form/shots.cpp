#include "engine/form/shots.h"

namespace tavli {

namespace {

// Masks in the attacker's own numbering: bit k for own point k, 25 the bar.
constexpr std::uint32_t kBoard = 0x1FFFFFE;

struct Targets {
  std::uint32_t sources = 0;  // points a checker of the attacker may leave
  std::uint32_t targets = 0;  // lone, free checkers of the other side
  std::uint32_t open = 0;     // points the attacker may step over
};

bool Lands(const Targets& t, int die1, int die2) {
  if (die1 != die2) {
    const std::uint32_t first = t.sources >> die1, second = t.sources >> die2;
    if ((first | second) & t.targets) return true;
    return (((first & t.open) >> die2) | ((second & t.open) >> die1)) & t.targets;
  }
  std::uint32_t reached = t.sources;
  for (int step = 0; step < 4; ++step) {
    reached = (reached >> die1) & kBoard;
    if (reached & t.targets) return true;
    reached &= t.open;
  }
  return false;
}

}  // namespace

int ThrowsThatLand(const FormPosition& position, int attacker, bool motherOnly) {
  const OwnStacks& mine = position.checkers[attacker];
  const OwnStacks& theirs = position.checkers[1 - attacker];
  const std::uint32_t minePinned = position.pinned[attacker];
  const std::uint32_t theirsPinned = position.pinned[1 - attacker];
  Targets t;
  t.open = kBoard;
  for (int k = 1; k <= kPoints; ++k) {
    if (mine[k] > static_cast<int>((minePinned >> k) & 1)) t.sources |= 1u << k;
    // The other side's own point 25 - k lies under the attacker's own point k.
    const int q = kPoints + 1 - k;
    const bool pinnedThere = (theirsPinned >> q) & 1;
    if (theirs[q] == 1 && !pinnedThere && (!motherOnly || q == kPoints)) t.targets |= 1u << k;
    if (theirs[q] >= 2 || ((minePinned >> k) & 1)) t.open &= ~(1u << k);
  }
  if (mine[kOwnBar] > 0) t.sources = 1u << kOwnBar;
  if (t.targets == 0) return 0;
  int throws = 0;
  for (int die1 = 1; die1 <= 6; ++die1)
    for (int die2 = 1; die2 <= 6; ++die2) throws += Lands(t, die1, die2);
  return throws;
}

}  // namespace tavli
