#pragma once

#include "engine/computer_turn.h"
#include "engine/legal_turn.h"

namespace tavli {

// The computer's whole decision after its throw, and its playing on the
// board: generation, scoring, selection, the chosen play, and bearing off
// with what the play leaves. Where that plan would leave a die unplayed that
// the rules want played, or play the smaller die where only the larger may
// be, the legal play nearest to it is played instead, with a "By The Rules"
// line in the report.
void PlayComputerMove(ComputerTurn& turn);

// Plays a whole legal play on the board, step by step as the plan's steps
// are shown, ending the game when the fifteenth checker is off.
void PlayLegalPlay(ComputerTurn& turn, const LegalPlay& play);

// The end of that turn: plays candidate SelectedMove when there is one, then
// bears off with the dice the play left if it brought the last checker home.
void PlaySelectedMove(ComputerTurn& turn);

// The same turn played by chance: any legal play as likely as any other,
// with no judgement. The measure of the computer's strength.
void PlayRandomMove(ComputerTurn& turn);

}  // namespace tavli
