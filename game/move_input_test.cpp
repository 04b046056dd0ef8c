#include <gtest/gtest.h>

#include "game/game_fixture.h"

namespace tavli {
namespace {

using MoveInput = GameFixture;

TEST_F(MoveInput, WithoutAGameAClickOnlyAsksToStartOne) {
  Click(1);
  EXPECT_EQ(Boxes(), std::vector<std::string>{English(101)});
  EXPECT_EQ(Clicks().ClickStage, 0);
}

TEST_F(MoveInput, EveryImageOfAPointPicksThatPoint) {
  GameProbe::PlayerToMove(game, "p 1:2 24:1; c 6:2; dice 3-2");
  game.HandleBoardClick(1, 119);  // the fifth image of point 1
  EXPECT_EQ(Clicks().pending.FR1, 1);
  game.HandleBoardClick(1, 4);  // the fifth image of point 24
  EXPECT_EQ(Clicks().pending.TO1, 24);
}

TEST_F(MoveInput, AStepOnALoneComputerCheckerHitsIt) {
  GameProbe::PlayerToMove(game, "p 1:2; c 4:1 24:1; dice 3-2");
  Click(1);
  Click(4);
  EXPECT_EQ(State().Board(1, 4), kPlayerChecker);
  EXPECT_EQ(State().ComputerBar, 1);
  EXPECT_EQ(State().TurnStats[2], 1);
  EXPECT_EQ(State().Die1, 0);
  EXPECT_EQ(State().Die2, 2);
  EXPECT_EQ(Clicks().ClickStage, 2);
}

TEST_F(MoveInput, ARefusedStepGoesBackToItsStart) {
  GameProbe::PlayerToMove(game, "p 1:2; c 4:2 24:1; dice 3-2");
  Click(1);
  Click(4);
  EXPECT_EQ(screen.messageLine, English(7));
  EXPECT_EQ(Clicks().ClickStage, 0);
  EXPECT_EQ(State().Die1, 3);
}

TEST_F(MoveInput, DoublesArePlayedAsTwoPairs) {
  GameProbe::PlayerToMove(game, "p 1:4; c 3:2; dice 4-4");
  Step(1, 5);
  Step(1, 5);
  // The first pair marks no die; the second is played as an ordinary throw.
  EXPECT_EQ(State().ThrowKind, 1);
  EXPECT_EQ(State().Die1, 4);
  EXPECT_EQ(State().Die2, 4);
  EXPECT_EQ(State().TurnStats[0], 1);
  EXPECT_EQ(State().TurnFlag, 1);
  EXPECT_EQ(Clicks().ClickStage, 0);

  Step(1, 5);
  EXPECT_EQ(State().Die1, 0);
  Step(1, 5);
  EXPECT_EQ(PlayerTop(State(), 5), 4);
  EXPECT_GT(GameProbe::Record(game).ComputerPips, 0) << "the computer has thrown";
  EXPECT_EQ(State().TurnStats[0], 0);
  EXPECT_EQ(State().Die1 + State().Die2, 0);
}

TEST_F(MoveInput, AfterTheFirstPairOfDoublesAStrokeOfBothDiceEndsTheTurn) {
  GameProbe::PlayerToMove(game, "p 1:4; c 3:2; dice 4-4");
  Step(1, 5);
  Step(1, 5);
  Step(1, 9);
  EXPECT_EQ(State().Board(1, 9), kPlayerChecker);
  EXPECT_GT(GameProbe::Record(game).ComputerPips, 0) << "the computer has thrown";
  EXPECT_EQ(Clicks().ClickStage, 0);
}

TEST_F(MoveInput, ARightClickOnAnEntryPointEntersFromTheBar) {
  GameProbe::PlayerToMove(game, "p 19:5; c 24:2; bar 1 0; dice 3-2");
  RightClick(3);
  EXPECT_EQ(State().PlayerBar, 0);
  EXPECT_EQ(State().Board(1, 3), kPlayerChecker);
  EXPECT_EQ(State().Die1, 0);
  EXPECT_EQ(State().Die2, 2);
  EXPECT_EQ(Clicks().ClickStage, 2);
}

TEST_F(MoveInput, ARightClickOnTheHomeBoardBearsOff) {
  GameProbe::PlayerToMove(game, "p 22:1 23:4; c 3:2; dice 3-1");
  RightClick(22);
  EXPECT_EQ(State().PlayerOff, 1);
  EXPECT_EQ(State().Board(1, 22), kEmpty);
  EXPECT_EQ(State().Die1, 0);
  EXPECT_EQ(State().Die2, 1);
}

TEST_F(MoveInput, BearingOffWithALargerDieMarksNeitherDie) {
  GameProbe::PlayerToMove(game, "p 22:1 23:4; c 3:2; dice 5-1");
  RightClick(22);
  EXPECT_EQ(State().PlayerOff, 1);
  EXPECT_EQ(State().Die1, 5);
  EXPECT_EQ(State().Die2, 1);
}

TEST_F(MoveInput, ARightClickElsewhereIsOnlyForEnteringAndBearingOff) {
  GameProbe::PlayerToMove(game, "p 10:2 22:1; c 3:2; dice 3-1");
  RightClick(10);
  EXPECT_EQ(Boxes(), std::vector<std::string>{English(136)});
  EXPECT_EQ(Clicks().ClickStage, 0);
  EXPECT_EQ(State().PlayerOff, 0);
}

TEST_F(MoveInput, AThrowThatCannotEnterPassesTheTurnWithText11) {
  GameProbe::PlayerToMove(game, "p 19:5; c 1:2 2:2 3:2 4:2 5:2 6:2; bar 1 0; dice 0-0");
  game.ClickDie();
  EXPECT_TRUE(Showed(11));
  EXPECT_EQ(State().PlayerBar, 1);
  EXPECT_EQ(State().TurnFlag, 1);
  EXPECT_EQ(State().Die1 + State().Die2, 0);
  EXPECT_GT(GameProbe::Record(game).ComputerPips, 0) << "the computer has thrown";
}

TEST_F(MoveInput, AfterOneEntryAClosedSecondEntryPassesTheTurnWithText12) {
  GameProbe::PlayerToMove(game, "p 19:5; c 5:2; bar 2 0; dice 6-5");
  RightClick(6);
  EXPECT_EQ(State().Die1, 0);
  Click(19);
  EXPECT_TRUE(Showed(12));
  EXPECT_EQ(State().PlayerBar, 1);
  EXPECT_EQ(State().Board(1, 6), kPlayerChecker);
  EXPECT_GT(GameProbe::Record(game).ComputerPips, 0) << "the computer has thrown";
}

struct Win {
  const char* position;
  i16 kind;
};

TEST_F(MoveInput, ThePlayersWinIsLoggedDoubleWhenTheComputerBoreOffNone) {
  for (const Win& win : {Win{"p 24:1; c 6:15; off 14 0; dice 2-1", 2},
                         Win{"p 24:1; c 6:14; off 14 1; dice 2-1", 1}}) {
    SCOPED_TRACE(win.position);
    screen.Clear();
    GameProbe::PlayerToMove(game, win.position);
    RightClick(24);
    EXPECT_EQ(Boxes(), std::vector<std::string>{English(3)});
    EXPECT_EQ(screen.messages[0].title, English(87));
    EXPECT_EQ(State().GamePhase, kPlayerWon);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back().Winner, 1);
    EXPECT_EQ(Log().back().Kind, win.kind);

    Click(12);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{English(3), English(3)}));
    EXPECT_EQ(State().GamePhase, kNoGame);
  }
  EXPECT_EQ(Log().size(), 2u);
}

}  // namespace
}  // namespace tavli
