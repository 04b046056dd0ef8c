// The legal plays of Φεύγα: both sides run the same way round, half a board
// apart; no checker lands on a point holding any opposing checker; a second
// checker leaves the starting point only once the first has passed the
// opponent's starting point; no play leaves the mover holding all six points
// of its starting quarter, or six points in a row with no opposing checker
// ahead of them.
#pragma once

#include <span>

#include "engine/variants/dice_left.h"
#include "engine/variants/play_list.h"
#include "engine/variants/play_search.h"

namespace tavli {

// The plays of the dice from the mover's view (play_search.h): those with the
// most steps, one per position, beginning with prefix; returns the search's
// number of steps. legal_plays.h applies the larger-die rule and serves the
// game. REQUIRES: board.variant is Φεύγα; dice 1..6.
int ListFevgaPlays(const SideBoard& board, const DiceLeft& dice, std::span<const OwnStep> prefix,
                   PlayList& plays);

// The two rules on the position a play leaves, for the mover's points
// (occupied: bit k for own point k) and the opponent's checkers.
bool HoldsWholeStartingQuarter(PointMask occupied);
bool PrimesEveryOpposingChecker(PointMask occupied, const SideBoard& board);

}  // namespace tavli
