#pragma once

#include "engine/computer_turn.h"

namespace tavli {

// Gives every candidate of the table its score.
void ScoreAllMoves(ComputerTurn& turn);

}  // namespace tavli
