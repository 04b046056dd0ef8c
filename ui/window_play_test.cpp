// Games played through the real window: clicks on the checker images, the
// dice and the cups, and the menu commands, with the drawn table compared to
// the game's board.
#include <QAction>
#include <random>

#include "ui/bottom_strip.h"
#include "ui/clickable_label.h"
#include "ui/pages.h"
#include "ui/window_fixture.h"

namespace tavli {
namespace {

using WindowPlayTest = WindowFixture;

void ClickThrowDie(MainWindow& window) { QTest::mouseClick(window.Strip().ThrowDie(), Qt::LeftButton); }

TEST_F(WindowPlayTest, NewGameDrawsTheOpeningPositionAndADieToThrow) {
  Trigger("NewGame");
  ASSERT_EQ(State().GamePhase, kInPlay);
  ExpectTableShowsBoard();
  EXPECT_FALSE(Window().Start().isVisible());
}

TEST_F(WindowPlayTest, ClicksOnCheckersPlayTheTurnAndTheTableFollows) {
  Trigger("NewGame");
  for (int turn = 0; turn < 20 && State().GamePhase == kInPlay; ++turn) {
    ClickThrowDie(Window());
    ExpectTableShowsBoard();
    // Pick the player's highest stack and try each destination the dice give.
    for (int image = 0; image < kBoardImages && State().TurnFlag == 1; image += 5) {
      const int point = PointOfImage(image);
      if (State().Board(1, point) != kPlayerChecker) continue;
      ClickImage(image);
      ExpectTableShowsBoard();
      const int target = point + State().Die1;
      if (target <= kPoints) ClickImage(ImageOf(1, target));
      ExpectTableShowsBoard();
      if (std::optional<std::string> broken = BrokenInvariant(State())) FAIL() << *broken;
    }
    if (State().TurnFlag == 1) Trigger("Command2");
    ExpectTableShowsBoard();
  }
}

// Tens of thousands of random clicks and commands over many games: nothing
// crashes, the board keeps its invariants and the table shows the board.
TEST_F(WindowPlayTest, RandomClicksAndCommandsKeepTheBoardWhole) {
  std::mt19937 random(20261213);
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  answers_.clear();
  const char* commands[] = {"NewGame", "Mazefta", "Command2", "Ca1", "Ca2", "Ca3", "Ca5", "NoCafe",
                            "Hxos",    "Gvo",     "Skase",    "MLev1", "MLev4", "MLev2", "BSke", "Znou"};
  int games = 0;
  for (int step = 0; step < 30000; ++step) {
    // Questions get a random answer.
    while (answers_.size() < 4) answers_.push_back(below(2) ? Answer::Yes : Answer::No);
    const int kind = below(100);
    if (kind < 2 || State().GamePhase != kInPlay) {
      if (State().GamePhase != kInPlay) ++games;
      Trigger("NewGame");
    } else if (kind < 12) {
      Trigger(commands[below(std::size(commands))]);
    } else if (kind < 30) {
      ClickThrowDie(Window());
    } else if (kind < 33) {
      QTest::mouseClick(&Table(), Qt::LeftButton, {}, Table().PlayerDrinkRect().center());
    } else if (kind < 35) {
      QTest::mouseClick(&Table(), Qt::LeftButton, {}, Table().PersonaCupRect().center());
    } else {
      const Qt::MouseButton button = below(4) == 0 ? Qt::RightButton : Qt::LeftButton;
      const Qt::KeyboardModifiers modifiers = below(10) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
      ClickImage(below(kImages), button, modifiers);
    }
    if (std::optional<std::string> broken = BrokenInvariant(State())) FAIL() << "step " << step << ": " << *broken;
    ExpectTableShowsBoard();
    if (HasFatalFailure()) FAIL() << "step " << step;
    if (asked_.size() > 1000) asked_.clear();
  }
  EXPECT_GT(games, 10);
}

}  // namespace
}  // namespace tavli
