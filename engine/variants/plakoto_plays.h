// The legal plays of Πλακωτό: no hitting, a checker landing on a lone
// opposing checker pins it, a pinned checker cannot move, a point of two or
// more checkers of one side or held by a pinner is closed to the other side.
#pragma once

#include <span>

#include "engine/variants/dice_left.h"
#include "engine/variants/play_list.h"
#include "engine/variants/play_search.h"

namespace tavli {

// The plays of the dice from the mover's view (play_search.h): those with the
// most steps, one per position, beginning with prefix; returns the search's
// number of steps. legal_plays.h applies the larger-die rule and serves the
// game. REQUIRES: board.variant is Πλακωτό; dice 1..6.
int ListPlakotoPlays(const SideBoard& board, const DiceLeft& dice, std::span<const OwnStep> prefix,
                     PlayList& plays);

// Whether the play pins the opponent's mother, its last checker still on
// its starting point: that ends the game as a double win at once.
// REQUIRES: board is the mover's view before the play.
bool PinsTheMother(const SideBoard& board, const VariantPlay& play);

}  // namespace tavli
