#pragma once

#include "engine/computer_turn.h"

namespace tavli {

// The computer's whole decision after its throw, and its playing on the
// board: generation, scoring, selection, the chosen play, and bearing off
// with what the play leaves.
void PlayComputerMove(ComputerTurn& turn);

// The end of that turn: plays candidate SelectedMove when there is one, then
// bears off with the dice the play left if it brought the last checker home.
void PlaySelectedMove(ComputerTurn& turn);

// The same turn played by chance: any candidate of the generation as likely
// as any other, with no judgement. The measure of the computer's strength.
void PlayRandomMove(ComputerTurn& turn);

}  // namespace tavli
