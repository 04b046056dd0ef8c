// The parts of the computer's throw that leave it no choice.
#pragma once

#include "engine/computer_turn.h"

namespace tavli {

// Enters checkers from the computer's bar, hitting where it can. Returns 1
// when nothing is left to list (a checker still waits, or both dice are used).
int EnterFromBar(ComputerTurn& turn);

// Bears off greedily while every computer checker is home. Returns 1 when no
// die value is left or the game is over.
int BearOffPlay(ComputerTurn& turn);

}  // namespace tavli
