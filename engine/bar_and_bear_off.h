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

// Steps for playing a whole legal play (legal_turn.h) instead of a listed one.
// A checker enters on point entry from the bar, hitting a lone player checker.
void EnterOnPoint(ComputerTurn& turn, int entry);
// One checker comes off with die, by the rules of bearing off; the win
// message when it is the fifteenth. Returns whether one came off.
bool BearOneOff(ComputerTurn& turn, int die);
// The game is over with the computer's win once all fifteen are off.
bool EndIfAllOff(ComputerTurn& turn);

}  // namespace tavli
