#include "engine/form/form_position.h"

#include <utility>

namespace tavli {

FormPosition FormPositionOf(const GameState& state, Side toMove) {
  FormPosition position;
  const Side sides[2] = {toMove, Opponent(toMove)};
  for (int i = 0; i < 2; ++i) {
    const Side side = sides[i];
    const i16 code = CellCode(side);
    OwnStacks& own = position.checkers[i];
    for (int point = 1; point <= kPoints; ++point) {
      const int k = OwnPoint(state.GameVariant, side, point);
      own[k] = static_cast<std::int8_t>(CheckersOn(state, point, code));
      if (PinnedCodeAt(state, point) == code) position.pinned[i] |= 1u << k;
    }
    const bool player = side == Side::Player;
    own[0] = static_cast<std::int8_t>(player ? state.PlayerOff : state.ComputerOff);
    own[kOwnBar] = static_cast<std::int8_t>(player ? state.PlayerBar : state.ComputerBar);
  }
  return position;
}

FormPosition Swapped(const FormPosition& position) {
  FormPosition swapped = position;
  std::swap(swapped.checkers[0], swapped.checkers[1]);
  std::swap(swapped.pinned[0], swapped.pinned[1]);
  return swapped;
}

int PointsWonByLastMover(const FormPosition& position, Variant variant) {
  const OwnStacks& loser = position.checkers[0];
  if (variant == Variant::Plakoto && (position.pinned[0] & (1u << kPoints))) return 2;
  if (position.checkers[1][0] < kCheckersPerSide) return 0;
  return loser[0] == 0 ? 2 : 1;
}

}  // namespace tavli
