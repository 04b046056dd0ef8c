#pragma once

#include "engine/computer_turn.h"

namespace tavli {

// Plays candidate SelectedMove on the board: its hits first, then its steps.
// REQUIRES: table.SelectedMove > 0.
void ApplySelectedMove(ComputerTurn& turn);

}  // namespace tavli
