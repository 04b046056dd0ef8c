// Taking back the player's last turn with the computer's reply to it. The
// persona counts: warnings at the second and third undo, and the fourth ends
// the game.
#include "game/game.h"
#include "persona/resource_names.h"

namespace tavli {

// At the first click of a player's turn on a point. The dice part is taken
// by every throw of the player.
void Game::TakeUndoSnapshot() {
  undo_.UndoBoard = state_.Board;
  undo_.UndoPlayerBar = state_.PlayerBar;
  undo_.UndoComputerBar = state_.ComputerBar;
  undo_.UndoPlayerOff = state_.PlayerOff;
  undo_.UndoComputerOff = state_.ComputerOff;
  undo_.UndoThrowKind = state_.ThrowKind;
}

// Taken only between turns: after the computer has moved, before the player
// throws again.
void Game::Undo() {
  if (state_.GamePhase != kInPlay || undo_.UndoDie1 == 0 || undo_.UndoDie2 == 0) {
    persona_.Box(89, 90, Icon::Critical);
    return;
  }
  if (state_.Die1 != 0 || state_.Die2 != 0) {
    persona_.Box(112, 111, Icon::Critical);
    return;
  }
  ++undo_.UndoCount;
  if (undo_.UndoCount == 2) persona_.Box(113, 26, Icon::Critical);
  if (undo_.UndoCount == 3) persona_.Box(114, 26, Icon::Critical);
  if (undo_.UndoCount == 4) {
    if (persona_.Speaks()) {
      persona_.PlayVoice("oxipali.wav");
      persona_.Say(171);
    }
    persona_.PlayEffect(FarewellSound());
    persona_.Box(115, 26, Icon::Critical);
    state_.GamePhase = kNoGame;  // ends without a record
  }
  RestoreUndoSnapshot();
  DrawBoard();
  screen_.Refresh();
  state_.TurnFlag = 1;
  view_.boardDie1.picture = state_.Die1;
  view_.boardDie2.picture = state_.Die2;
  view_.throwDiePicture = kNoPicture;
}

// A snapshot taken before any throw has no throw kind; the restored dice
// give it, so the click handling never meets a kind other than 1 or 2.
void Game::RestoreUndoSnapshot() {
  state_.Board = undo_.UndoBoard;
  state_.PlayerBar = undo_.UndoPlayerBar;
  state_.ComputerBar = undo_.UndoComputerBar;
  state_.PlayerOff = undo_.UndoPlayerOff;
  state_.ComputerOff = undo_.UndoComputerOff;
  state_.Die1 = undo_.UndoDie1;
  state_.Die2 = undo_.UndoDie2;
  const bool kindKnown = undo_.UndoThrowKind == 1 || undo_.UndoThrowKind == 2;
  state_.ThrowKind = kindKnown ? undo_.UndoThrowKind : (state_.Die1 == state_.Die2 ? 2 : 1);
}

}  // namespace tavli
