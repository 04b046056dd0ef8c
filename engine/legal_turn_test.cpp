#include "engine/legal_turn.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state/position_text.h"

namespace tavli {
namespace {

std::string StepsOf(const LegalPlay& play) {
  std::string text;
  for (int i = 0; i < play.stepCount; ++i) {
    if (!text.empty()) text += ' ';
    text += std::to_string(play.steps[i].from) + ">" + std::to_string(play.steps[i].to);
  }
  return text;
}

// The rules, case by case: how many dice a throw must play, and a play the
// list must hold and one it must not (steps from 25 enter from the bar,
// steps to 0 bear off).
TEST(LegalTurn, ListsThePlaysOfTheMostDiceAndTheLargerDie) {
  struct Case {
    const char* what;
    const char* position;
    int die1, die2;
    int steps;
    const char* holds;
    const char* lacks;
  };
  const Case cases[] = {
      {"the opening 6-5 runs a back checker",
       "2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,5,0,0,0,0,-2,0,0,0,0", 6, 5, 2, "24>18 18>13", ""},
      {"the bar first: entering with the 5 lets the 1 play too",
       "0,-4,-6,1,0,0,1,0,0,0,0,0,0,0,2,1,2,0,5,0,0,0,3,0,0,1,0,4", 1, 5, 2, "25>20 3>2", "25>24"},
      {"only one die plays: the larger",
       "-2,-7,-4,0,0,-1,1,0,0,0,0,1,0,2,0,0,0,0,3,3,5,0,0,-1,0,0,0,0", 3, 4, 1, "6>2", "6>3"},
      {"moving inside home first plays both",
       "-5,2,-3,0,0,-7,0,0,0,0,1,0,0,0,0,0,0,0,0,2,0,1,4,5,0,0,0,0", 1, 4, 2, "6>5 5>1", "1>0"},
      {"a larger die bears off only from the highest point",
       "-13,-1,0,0,0,0,0,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,0,0,0,0", 6, 5, 2, "8>2 2>0",
       "8>3 1>0"},
      {"doubles play four steps where the patterns may not",
       "0,-3,0,-2,-3,-3,0,0,-1,-1,-2,0,0,0,1,0,0,1,3,2,2,0,0,6,0,0,0,0", 6, 6, 4,
       "11>5 11>5 10>4 9>3", ""},
      {"two on the bar with doubles: enter both, then play on",
       "-2,0,-3,-3,1,-3,0,0,0,0,0,0,0,1,0,0,2,0,6,4,1,0,0,0,0,2,0,2", 3, 3, 4,
       "25>22 25>22 6>3 6>3", ""},
      {"a closed entry point: nothing to play",
       "-14,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,2,2,2,2,0,1,5,0", 5, 5, 0, "", ""},
  };
  for (const Case& c : cases) {
    const auto state = PositionFromText(c.position);
    ASSERT_TRUE(state) << c.what;
    const std::vector<LegalPlay> plays = ListLegalPlays(*state, c.die1, c.die2);
    ASSERT_FALSE(plays.empty()) << c.what;
    std::vector<std::string> listed;
    for (const LegalPlay& play : plays) {
      EXPECT_EQ(play.stepCount, c.steps) << c.what;
      listed.push_back(StepsOf(play));
    }
    const auto has = [&](const std::string& steps) {
      return std::find(listed.begin(), listed.end(), steps) != listed.end();
    };
    EXPECT_TRUE(has(c.holds)) << c.what << ": " << c.holds;
    if (*c.lacks) {
      EXPECT_FALSE(has(c.lacks)) << c.what << ": " << c.lacks;
    }
    EXPECT_EQ(EveryDiePlayable(*state, c.die1, c.die2), c.steps == (c.die1 == c.die2 ? 4 : 2))
        << c.what;
  }
}

TEST(LegalTurn, AHitGoesToTheBarAndAllOffEndsThePlay) {
  const auto hit = PositionFromText("2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,4,0,0,1,0,-2,0,0,0,0");
  ASSERT_TRUE(hit);
  bool sawHit = false;
  for (const LegalPlay& play : ListLegalPlays(*hit, 1, 2))
    if (StepsOf(play) == "24>22 22>21")
      sawHit = play.after.n[24] == 1 && play.after.n[21] == 0 && play.after.n[20] == -1;
  EXPECT_TRUE(sawHit);

  const auto last = PositionFromText("-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,0,0,0,14");
  ASSERT_TRUE(last);
  const std::vector<LegalPlay> plays = ListLegalPlays(*last, 4, 4);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(StepsOf(plays[0]), "1>0");
  EXPECT_EQ(plays[0].after.n[27], 15);
}

}  // namespace
}  // namespace tavli
