// How the window numbers its 150 checker images, which is what a click on the
// board reports: five images a point, then the player's tray and the
// computer's.
#pragma once

#include "state/game_state.h"

namespace tavli::checker_image {

inline constexpr int kLastOnPoints = 119;
inline constexpr int kFirstPlayerTray = 120;
inline constexpr int kLastPlayerTray = 134;
inline constexpr int kLast = 149;  // 135..149 the computer's tray

// 0..59 the lower half from point 24 down to 13, 60..119 the upper half from
// point 12 down to 1. REQUIRES: 0 <= image <= kLastOnPoints.
inline int PointOf(int image) { return image < 60 ? kPoints - image / 5 : 12 - (image - 60) / 5; }

// The first of the point's five images. REQUIRES: 1 <= point <= 24.
inline int OfPoint(int point) {
  return point >= 13 ? 5 * (kPoints - point) : 60 + 5 * (12 - point);
}

}  // namespace tavli::checker_image
