#include "engine/side_board.h"

#include <numeric>

namespace tavli {

int SideBoard::Checkers() const { return std::accumulate(own.begin(), own.end(), 0); }

SideBoard SideBoardOf(const GameState& state, Side side) {
  SideBoard board;
  board.variant = state.GameVariant;
  board.side = side;
  const i16 mine = CellCode(side);
  const i16 theirs = CellCode(Opponent(side));
  for (int point = 1; point <= kPoints; ++point) {
    const int k = OwnPoint(state.GameVariant, side, point);
    board.own[k] = static_cast<std::int8_t>(CheckersOn(state, point, mine));
    board.opp[k] = static_cast<std::int8_t>(CheckersOn(state, point, theirs));
    const i16 pinned = PinnedCodeAt(state, point);
    if (pinned == mine) board.moverPinned |= Bit(k);
    if (pinned == theirs) board.opponentPinned |= Bit(k);
  }
  const bool player = side == Side::Player;
  board.own[0] = static_cast<std::int8_t>(player ? state.PlayerOff : state.ComputerOff);
  board.opp[0] = static_cast<std::int8_t>(player ? state.ComputerOff : state.PlayerOff);
  board.own[kOwnBar] = static_cast<std::int8_t>(player ? state.PlayerBar : state.ComputerBar);
  board.opp[kOwnBar] = static_cast<std::int8_t>(player ? state.ComputerBar : state.PlayerBar);
  return board;
}

PointMask InOpponentNumbering(Variant variant, PointMask mask) {
  if (variant == Variant::Fevga) {
    // Own 1..12 are the opponent's 13..24 and own 13..24 its 1..12.
    constexpr PointMask kLowHalf = 0x1FFE;
    return ((mask & kLowHalf) << 12) | ((mask >> 12) & kLowHalf);
  }
  PointMask mirrored = 0;
  for (int k = 1; k <= kPoints; ++k)
    if (mask & Bit(k)) mirrored |= Bit(25 - k);
  return mirrored;
}

}  // namespace tavli
