// A position as the side to move sees it, the one thing the learned
// evaluation reads. Each side's checkers are counted along its own route
// (state/variant.h): own point 24 is where it starts, 1..6 its home quarter,
// 0 its borne-off checkers, and 25 its bar in Πόρτες. Seeing both sides in
// their own numbering makes the position after a play, seen by the opponent,
// just the two sides swapped.
#pragma once

#include <array>
#include <cstdint>

#include "state/game_state.h"

namespace tavli {

inline constexpr int kOwnBar = kPoints + 1;

// Checkers on own points 0 (borne off) to 24, and on the bar.
using OwnStacks = std::array<std::int8_t, kOwnBar + 1>;

struct FormPosition {
  // [0] the side to move, [1] the other.
  std::array<OwnStacks, 2> checkers{};
  // The own points where a side's checker lies pinned (Πλακωτό), bit k for own point k.
  std::array<std::uint32_t, 2> pinned{};

  bool operator==(const FormPosition&) const = default;
};

// The position of state with toMove to play.
FormPosition FormPositionOf(const GameState& state, Side toMove);

// The other side to move on the same board.
FormPosition Swapped(const FormPosition& position);

// What a finished game is worth to the side that has just moved, the side
// not to move: 0 while the game goes on, 1 a single win, 2 a double (the
// loser has borne off nothing, or in Πλακωτό its mother lies pinned). The
// side to move cannot have won: only a play ends a game.
int PointsWonByLastMover(const FormPosition& position, Variant variant);

}  // namespace tavli
