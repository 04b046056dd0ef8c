// What the engine asks of the game around it while it plays the computer's
// turn. The game implements it with the screen, the persona and the log; the
// command-line tool and the benchmarks use QuietHost.
#pragma once

namespace tavli {

class EngineHost {
 public:
  virtual ~EngineHost() = default;
  // Shows one step of the computer before the board changes; from 0 is the bar.
  virtual void AnimateStep(int from, int to) = 0;
  // The one-in-five chance of a remark on hitting the player came up.
  // withLine: an ordinary throw, where the remark also shows its text.
  virtual void HitRemark(bool withLine) = 0;
  // The fifteenth computer checker has just come off: the win message.
  virtual void AnnounceComputerWin() = 0;
  // The game is over with the computer's win (GamePhase is already 2):
  // record it, update the message line and the board.
  virtual void ComputerWonGame() = 0;
  // Nothing to play and nothing borne off yet: tell the player, count the pass.
  virtual void NothingToPlay() = 0;
};

class QuietHost : public EngineHost {
 public:
  void AnimateStep(int, int) override {}
  void HitRemark(bool) override {}
  void AnnounceComputerWin() override {}
  void ComputerWonGame() override {}
  void NothingToPlay() override {}
};

}  // namespace tavli
