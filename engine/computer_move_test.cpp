#include "engine/computer_move.h"

#include <gtest/gtest.h>

#include "engine/turn_fixture.h"

namespace tavli {
namespace {

// The computer's whole turn when its last outside checker comes home: the
// play it chooses, and the board after bearing off with what that play left.
// A shortened play bears off with its spare die even when damped below the
// bonus it was given; so does a one-step play after which the listing found
// no second step; a play that used both dice bears nothing off.
TEST(PlayComputerMoveTest, BearsOffOnlyWithTheDiceTheChosenPlayLeft) {
  struct Case {
    const char* position;
    int die1, die2;
    const char* play;
    const char* after;
  };
  const Case cases[] = {
      // Both shortened plays land alone before a strong board with a player
      // checker on the bar; 9>1 plays both dice.
      {"-8,0,-3,0,-3,0,0,0,-1,0,0,0,0,0,0,0,0,2,2,2,2,2,2,2,1,0,0,0", 5, 3, "9>1",
       "-9,0,-3,0,-3,0,0,0,0,0,0,0,0,0,0,0,0,2,2,2,2,2,2,2,1,0,0,0"},
      // 8>2 hits with the 6, damped; the 4 then bears off from point 4.
      {"-3,1,-5,-3,0,-3,0,-1,1,0,0,0,0,0,0,0,0,0,0,0,2,9,0,2,0,0,0,0", 6, 4, "8>2",
       "-3,-1,-5,-2,0,-3,0,0,1,0,0,0,0,0,0,0,0,0,0,0,2,9,0,2,1,0,0,1"},
      // Undamped: 9>4 with the 5, and the 3 bears off from point 3.
      {"-7,0,-3,0,-4,0,0,0,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,0,0,0,0", 5, 3, "9>4",
       "-7,0,-2,-1,-4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,0,0,0,1"},
      // No checker can move 5 inside the board once 8>2 is played, and
      // LastCheckerHome needs two steps: the 5 bears off from point 2.
      {"-13,-1,0,0,0,0,0,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,0,0,0,0", 6, 5, "8>2",
       "-13,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,0,0,0,1"},
  };
  for (const Case& c : cases) {
    TurnFixture f("");
    f.state = PositionFromText(c.position).value();
    f.state.GamePhase = kInPlay;
    f.state.Die1 = static_cast<i16>(c.die1);
    f.state.Die2 = static_cast<i16>(c.die2);
    f.state.ThrowKind = 1;
    PlayComputerMove(f.turn);

    EXPECT_EQ(f.Steps(f.table.SelectedMove), c.play) << c.position;
    EXPECT_EQ(PositionToText(f.state), c.after) << c.position;
  }
}

}  // namespace
}  // namespace tavli
